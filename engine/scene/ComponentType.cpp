#include "engine/scene/ComponentType.h"

#include <memory>
#include <typeindex>
#include <unordered_map>

namespace Engine {

const ComponentType& ComponentType::Of(const std::type_info& concrete) {
    static std::unordered_map<std::type_index, std::unique_ptr<ComponentType>> types;
    std::unique_ptr<ComponentType>& type = types[std::type_index(concrete)];
    if (!type) type = std::make_unique<ComponentType>();
    return *type;
}

}  // namespace Engine
