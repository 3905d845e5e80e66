#pragma once

#include <vector>

namespace Engine {
class Transform;
}  // namespace Engine

namespace Game::Component {

enum class DepthType { Front = 0, Ahead = 1, Behind = 2, Back = 3 };

// One node of the tree that orders items front to back. Each node keeps the
// depth its subtree needs in front and behind, so a whole subtree fits
// between its neighbours. The lists hold no ownership.
class DepthSystem {
public:
    // What a node needs of its item: the height it is ordered by and the
    // hooks that place its masks after a sort.
    class Item {
    public:
        virtual ~Item() = default;
        virtual float GetRecordY() const = 0;
        virtual void UpdateFrontDepth() = 0;
        virtual void UpdateBackDepth() = 0;
    };

    DepthSystem(Item* item, Engine::Transform* transform, float thickness);
    // A layer root without item.
    explicit DepthSystem(Engine::Transform* transform);
    DepthSystem(const DepthSystem&) = delete;
    DepthSystem& operator=(const DepthSystem&) = delete;
    // Leaves its parent and lets its children go, so no node keeps a link to it.
    ~DepthSystem();

    void AddChildNode(DepthSystem* node, DepthType type, bool forceFront);
    void RemoveChildNode(DepthSystem* node);
    void RemoveFromParent();

    void SetBaseNode(DepthSystem* root);
    void SetChildNode(const std::vector<DepthSystem*>& list, DepthSystem* root);

    float GetThickness() const;
    void AddThickness(DepthSystem* node, float value);
    void MinusThickness(DepthSystem* node, float value);

    void SortBaseNode();
    void SortSelf(bool needUpdatePosition);
    void Sort(bool needUpdatePosition, float startDepth);
    void SortChild(std::vector<DepthSystem*>& list);
    void UpdateInsideDepth(DepthSystem* node);

    Item* item = nullptr;
    Engine::Transform* transform = nullptr;
    DepthSystem* parentNode = nullptr;
    DepthSystem* baseNode = nullptr;
    std::vector<DepthSystem*> aheadNodes;
    std::vector<DepthSystem*> behindNodes;
    std::vector<DepthSystem*> frontNodes;
    std::vector<DepthSystem*> backNodes;
    DepthType depthType = DepthType::Behind;
    bool isForceFront = false;
    int frontForceFrontAmount = 0;
    float depth = 0;
    float thickness = 0;
    float frontThickness = 0;
    float backThickness = 0;

private:
    std::vector<DepthSystem*>& ListOf(DepthType type);
    void InsertFrontNode(DepthSystem* node, bool forceFront);
    bool IsInSubtreeOf(const DepthSystem* node) const;
    float OffsetFromParent() const;
    void PlaceSelf(bool needUpdatePosition, float startDepth);
    static float WorldZ(const DepthSystem* node);
    static float RecordY(const DepthSystem* node);
};

}  // namespace Game::Component
