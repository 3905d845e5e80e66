/*
 * Gives the item kinds a common way to make and change items through the scene and to show effects
 * over them. Create looks the kind id up itself, while ChangeInto passes its id straight to the
 * scene, so a caller that wants an unknown id logged calls KnownKind first.
 */
#include "game/items/base/kinds/ItemMaker.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/core/const/EffectConst.h"
#include "game/core/const/PathConst.h"
#include "game/main/model/SceneModel.h"
#include "game/main/view/Scene.h"
#include "game/managers/EffectManager.h"

namespace Game::Component {

namespace {

// Added to the point given: a burst at (1, 2, 0) shows at (1, 2.4, -0.0004).
constexpr Engine::Vector3 EFFECT_OFFSET{0, 0.4f, -0.0004f};

void Show(const std::string& effect, Engine::Vector3 at, float lifeTime) {
    Manager::EffectManager::Instance()->ShowEffect(Const::PathConst::EFFECT + effect, at + EFFECT_OFFSET, lifeTime);
}

}  // namespace

bool ItemMaker::KnownKind(const BaseItem& maker, const std::string& id) {
    if (Main::Model::SceneModel::Instance()->GetItemData(id)) return true;
    Engine::Log::Error("item kind " + id + " that " + maker.itemData().id + " makes does not exist, nothing is made");
    return false;
}

BaseItem* ItemMaker::Create(const BaseItem& maker, const std::string& id, Engine::Vector2 at) {
    if (!KnownKind(maker, id)) return nullptr;
    return Main::View::Scene::Instance()->CreateItem(id, at, Main::View::Scene::LAYER_SCENE);
}

bool ItemMaker::ChangeInto(BaseItem& item, const std::string& id) {
    // Taken first: once changed, the old item is on its way out.
    const Engine::Vector3 position = item.GetPosition();
    BaseItem* changed = Main::View::Scene::Instance()->ChangeItem(&item, id);
    // Nothing has been dropped or sorted yet when the scene gives no item back.
    if (!changed) return false;
    changed->DropDown(position, true);
    changed->depthSystem->SortBaseNode();
    return true;
}

const std::string& ItemMaker::RandomOf(const std::vector<std::string>& ids) {
    // The upper bound is left out, so three ids give index 0, 1 or 2. The result refers into the
    // caller's list and must not outlive it.
    return ids[static_cast<size_t>(Engine::Random::Main().RangeExclusive(0, static_cast<int>(ids.size())))];
}

void ItemMaker::ShowBurst(const std::string& effect, Engine::Vector3 at) {
    Show(effect, at, BURST_EFFECT_TIME);
    Show(Const::EffectConst::BLINK_1, at, BLINK_EFFECT_TIME);
}

}  // namespace Game::Component
