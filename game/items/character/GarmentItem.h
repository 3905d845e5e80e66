#pragma once

#include <array>
#include <functional>
#include <initializer_list>
#include <string>

#include "engine/core/Object.h"
#include "engine/math/Vector.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Transform.h"
#include "game/components/SpriteAssets.h"
#include "game/items/base/BaseItem.h"
#include "game/items/base/ItemComponentTrigger.h"
#include "game/main/model/TopsData.h"

namespace Game::Component {

class CharacterItem;

// What the clothes lying about share: folded they show one icon of their sprite list, unfolded (held, or on a
// hanger) the small garment under the model's "Body", drawn from the characters' own records the first time it is
// needed. Released on the right body part of a character, they ask it to change; the kinds say whom and how.
class GarmentItem : public BaseItem {
public:
    enum class State { Fold = 0, Unfold = 1 };
    // The item's own collider in one state.
    struct CollShape {
        Engine::Vector2 offset;
        Engine::Vector2 size;
    };
    struct CollShapes {
        CollShape fold;
        CollShape unfold;
    };
    using ZoneType = ItemComponentTrigger::Type;

    void Init(ArchivePtr archive) override;
    // While dragged and unfolded it passes hands by, so it is never taken into one.
    void OnZoneEnter(Engine::BoxCollider2D* collider) override;
    // Unfolds unless it carries something.
    void TouchDown(const TouchEventData& touch) override;
    void ResetState() override;
    void TouchUp(const TouchEventData& touch) override;
    // Dresses the first character that takes it, else the base rule.
    void CheckColls() override;
    // Carrying an item it does not go on a hanger.
    bool CanPlaceOnItem(const BaseItem* platform) const override;
    // A garment carrying an item takes nothing more.
    bool CanAttatchItem(const BaseItem* item) const override;
    // Unfolded or carrying an item it holds nothing.
    bool CanPlaceItem(const BaseItem* item) const override;
    // The archive reads the logo back only for adult garments, so the other kinds always come back with logo 0.
    void PackData(Json& object) override;

    // The icon named by the decimal id, standing on the item's origin; none when the list lacks it.
    void SetFoldSprite(int id);
    // Unfolding draws the body once first and switches the item's platforms off; folding switches them on. Kinds
    // with collider shapes take the shape of the new state.
    void SetState(State value);
    // The unfolded garment.
    virtual void InitBody() = 0;
    // Shown or hidden as its attachment wants; then, unless hidden for good, unfolded on a hanger and folded
    // elsewhere.
    void CheckState();

    // The clothing sprite of the name at (x, y); an empty name leaves the piece bare where it is.
    static void ChangeSprite(Engine::SpriteRenderer* renderer, const std::string& name, float x, float y);
    // The renderer on the node at the path below the root; null when either is absent.
    static Engine::SpriteRenderer* RendererBelow(const Engine::Transform* root, const std::string& path);
    // The released garment's zone contacts in order: the first zone of the types whose character owner has the
    // script type and whom dress dresses ends the walk. False when nobody was dressed.
    static bool DressFirst(BaseItem& garment, std::initializer_list<ZoneType> zones, int ownerScriptType,
                           const std::function<bool(CharacterItem& owner)>& dress);

    State state = State::Fold;
    Engine::Ref<Engine::Transform> body;
    int topsIconId = 0;
    bool isInitBody = false;
    Engine::Ref<BasicScript::Component::SpriteAssets> spriteAssets;
    Engine::Ref<Engine::Transform> icon;

protected:
    // Where the folded icons are kept: on the model.
    virtual BasicScript::Component::SpriteAssets* FindSpriteAssets() const;
    // The id of the folded icon: the tops id.
    virtual int FoldSpriteId() const;
    // The collider per state; none keeps the item's own.
    virtual const CollShapes* Shapes() const;
    // Shows or hides the garment by its attachment; false when it stays hidden as it is. Shown as it is by default.
    virtual bool ShowByAttachment();
    // Dresses a character the released garment touches; false when nobody takes it.
    virtual bool DressCharacter() = 0;

    // The renderer on the node at the path below the body; null when absent.
    Engine::SpriteRenderer* RendererAt(const std::string& path) const;
    // Puts the node at the path below the body at its local z; with withXY also at local x, y 0.
    void SetDepth(const std::string& path, float z, bool withXY) const;
    // The clothing sprite of the name at (x, y) for the renderer on the node at the path below the body.
    void DrawPiece(const std::string& path, const std::string& name, float x, float y) const;
    // The front, the back and the upper left sleeve of a top; each of the other three sleeve pieces (left lower,
    // right upper, right lower) when its switch is on.
    void DrawTops(const Main::Model::TopsData& row, const std::array<bool, 3>& drawn) const;

private:
    State StateByParent() const;
    void Reshape(const CollShape& shape);
};

}  // namespace Game::Component
