#pragma once

#include "engine/core/Object.h"
#include "engine/scene/Transform.h"
#include "game/components/SpriteAssets.h"
#include "game/items/base/BaseItem.h"

namespace Game::Component {

// A baby's one-piece tops (script type 163). Lying about it shows folded, as the icon of its tops id; while
// held, and while it hangs on a hanger, it shows unfolded, drawn from the baby's tops record. Dropped on a
// baby's body it dresses the baby and leaves the scene.
class BabyClothingItem : public BaseItem {
public:
    enum class State { Fold = 0, Unfold = 1 };

    void Init(ArchivePtr archive) override;
    // An unfolded garment in a finger is never taken into a hand.
    void OnZoneEnter(Engine::BoxCollider2D* collider) override;
    // Unfolds unless it carries something.
    void TouchDown(const TouchEventData& touch) override;
    void ResetState() override;
    void TouchUp(const TouchEventData& touch) override;
    // A baby's body it touches, else the base rule.
    void CheckColls() override;
    bool CanPlaceOnItem(const BaseItem* platform) const override;
    bool CanAttatchItem(const BaseItem* item) const override;
    bool CanPlaceItem(const BaseItem* item) const override;
    // The logo is written for the record's sake; it is not read back for this kind.
    void PackData(Json& object) override;

    // The folded icon stands on the item's origin.
    void SetFoldSprite(int id);
    void SetState(State value);
    // Drawn the first time it unfolds.
    void InitBody();
    // Packed away it stays hidden; on a hanger it unfolds, anywhere else it folds.
    void CheckState();

    State state = State::Fold;
    Engine::Ref<Engine::Transform> body;
    int topsIconId = 0;
    bool isInitBody = false;
    Engine::Ref<BasicScript::Component::SpriteAssets> spriteAssets;
    Engine::Ref<Engine::Transform> icon;

private:
    bool CarriesChild() const;
    bool DressesABaby();
};

}  // namespace Game::Component
