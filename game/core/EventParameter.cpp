/*
 * Stores the parameter as a variant within a variant: the outer one tells nothing, single value
 * and array apart, the inner one holds the value's type.
 */
#include "game/core/EventParameter.h"

#include <utility>

namespace Game::Core {

EventParameter::EventParameter() = default;

EventParameter::EventParameter(bool value) : content(Value(value)) {}

EventParameter::EventParameter(std::int32_t value) : content(Value(value)) {}

EventParameter::EventParameter(std::uint32_t value) : content(Value(value)) {}

EventParameter::EventParameter(float value) : content(Value(value)) {}

// An empty vector still makes an array: IsNone is false although Count is 0.
EventParameter EventParameter::Array(std::vector<Value> values) {
    EventParameter parameter;
    parameter.content = std::move(values);
    return parameter;
}

bool EventParameter::IsNone() const { return std::holds_alternative<std::monostate>(content); }

bool EventParameter::AsBool() const { return std::get<bool>(Single()); }

// No conversion between types: a parameter built from a uint32 throws here, even if its value
// would fit.
std::int32_t EventParameter::AsInt() const { return std::get<std::int32_t>(Single()); }

std::uint32_t EventParameter::AsUInt() const { return std::get<std::uint32_t>(Single()); }

float EventParameter::AsFloat() const { return std::get<float>(Single()); }

std::size_t EventParameter::Count() const {
    const auto* values = std::get_if<std::vector<Value>>(&content);
    return values == nullptr ? 0 : values->size();
}

// Boxes the element through the constructor of its own type, so an int32 element is read back with
// AsInt. Throws bad_variant_access when the parameter is not an array.
EventParameter EventParameter::At(std::size_t index) const {
    const Value& value = std::get<std::vector<Value>>(content).at(index);
    return std::visit([](auto element) { return EventParameter(element); }, value);
}

const EventParameter::Value& EventParameter::Single() const { return std::get<Value>(content); }

}  // namespace Game::Core
