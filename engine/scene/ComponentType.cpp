#include "engine/scene/ComponentType.h"

#include <memory>
#include <unordered_map>

namespace Engine {

const ComponentType& ComponentType::Of(const std::type_info& concrete) { return Record(concrete); }

void ComponentType::SetHooks(const std::type_info& concrete, FrameHooks hooks) { Record(concrete).hooks = hooks; }

ComponentType& ComponentType::Record(const std::type_info& concrete) {
    // By address, which needs no name compare; were a class's type_info ever duplicated, its two records
    // would only learn the same answers twice, and the one never told its hooks would run them all.
    static std::unordered_map<const std::type_info*, std::unique_ptr<ComponentType>> types;
    std::unique_ptr<ComponentType>& type = types[&concrete];
    if (!type) type = std::make_unique<ComponentType>();
    return *type;
}

}  // namespace Engine
