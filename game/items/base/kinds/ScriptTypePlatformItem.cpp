/*
 * Accepts an item when its script type, written as a decimal number, equals one of the
 * comma-separated entries in the kind's script parameters. Init splits the list and logs doubtful
 * entries; CanPlaceItem only searches it and does not ask the base.
 */
#include "game/items/base/kinds/ScriptTypePlatformItem.h"

#include <algorithm>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Text.h"

namespace Game::Component {

// Entries are compared as written, so one that is no plain decimal number (" 256") never matches.
void ScriptTypePlatformItem::Init(ArchivePtr archive) {
    BaseItem::Init(std::move(archive));
    const std::string& params = itemData().scriptParams;
    types = params.empty() ? std::vector<std::string>{} : Engine::Split(params, ',');
    if (types.empty()) Engine::Log::Error("item kind " + itemData().id + ": no script types listed, it takes nothing");
    for (const std::string& type : types) {
        const auto number = Engine::ParseNumber<int>(type);
        // Writing the number back also catches entries spelled differently, such as "007" for 7.
        // They are logged but stay in the list.
        if (!number || std::to_string(*number) != type) {
            Engine::Log::Error("item kind " + itemData().id + ": \"" + type + "\" is no script type, it matches none");
        }
    }
}

bool ScriptTypePlatformItem::CanPlaceItem(const BaseItem* item) const {
    // An item without archive data is refused before its script type is asked for.
    if (!item || !item->archiveData) return false;
    return std::ranges::find(types, std::to_string(item->GetScriptType())) != types.end();
}

}  // namespace Game::Component
