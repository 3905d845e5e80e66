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

// What the clothes lying about share: folded they show one icon of their sprite list, unfolded (held, or on a
// hanger) the small garment under the model's "Body", drawn from the characters' own records the first time it is
// needed. Also the walk of a released garment over the body parts it touches.
class GarmentLook {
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

    // The model's "Body" and "Icon", and the list the folded icons come from.
    void Find(const BaseItem& item, BasicScript::Component::SpriteAssets* assets);
    // The icon named by the decimal id, standing on the item's origin; none when the list lacks it.
    void SetFoldSprite(int id);
    // Unfolding draws the body once first and switches the item's platforms off; folding switches them on. With
    // shapes the item's collider takes the shape of the new state.
    void SetState(BaseItem& item, State value, const std::function<void()>& initBody, const CollShapes* shapes);
    // Unfolded while it hangs on a hanger, else folded.
    static State StateByParent(const BaseItem& item);

    // The renderer on the node at the path below the body; null when absent.
    Engine::SpriteRenderer* RendererAt(const std::string& path) const;
    // Puts the node at the path below the body at its local z; with withXY also at local x, y 0.
    void SetDepth(const std::string& path, float z, bool withXY) const;
    // The clothing sprite of the name at (x, y); an empty name leaves the piece bare where it is.
    static void ChangeSprite(Engine::SpriteRenderer* renderer, const std::string& name, float x, float y);
    // The same for the renderer on the node at the path below the body.
    void DrawPiece(const std::string& path, const std::string& name, float x, float y) const;
    // The front, the back and the upper left sleeve of a top; each of the other three sleeve pieces (left lower,
    // right upper, right lower) when its switch is on.
    void DrawTops(const Main::Model::TopsData& row, const std::array<bool, 3>& drawn) const;

    // A garment carrying an item is neither unfolded nor worn, and takes nothing more.
    static bool CarriesChild(const BaseItem& item);
    // While dragged and unfolded it passes hands by, so it is never taken into one.
    bool IgnoresZone(const BaseItem& item, const Engine::BoxCollider2D* collider) const;
    // Unfolded or carrying an item it holds nothing.
    bool RefusesItems(const BaseItem& item) const;
    // Carrying an item it does not go on a hanger.
    static bool RefusesPlatform(const BaseItem& item, const BaseItem* platform);

    // The released garment's zone contacts in order: the first zone of the types whose owner has the script type
    // and whom dress dresses ends the walk. False when nobody was dressed.
    static bool DressFirst(BaseItem& garment, std::initializer_list<ZoneType> zones, int ownerScriptType,
                           const std::function<bool(BaseItem& owner)>& dress);

    State state = State::Fold;
    Engine::Ref<Engine::Transform> body;
    int topsIconId = 0;
    bool isInitBody = false;
    Engine::Ref<BasicScript::Component::SpriteAssets> spriteAssets;
    Engine::Ref<Engine::Transform> icon;

private:
    static void Reshape(BaseItem& item, const CollShape& shape);
};

}  // namespace Game::Component
