#include "engine/scene/ComponentType.h"

#include <memory>
#include <unordered_map>

namespace Engine {

const ComponentType& ComponentType::Of(const std::type_info& concrete) {
    // By address, which needs no name compare; were a class's type_info ever duplicated, its two records
    // would only learn the same answers twice.
    static std::unordered_map<const std::type_info*, std::unique_ptr<ComponentType>> types;
    std::unique_ptr<ComponentType>& type = types[&concrete];
    if (!type) type = std::make_unique<ComponentType>();
    return *type;
}

}  // namespace Engine
