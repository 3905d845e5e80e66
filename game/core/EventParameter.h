#pragma once

#include <cstddef>
#include <cstdint>
#include <variant>
#include <vector>

namespace Game::Core {

// The parameter of an event: nothing, one boxed value or an array of them.
// Reading a value as another type than it holds throws std::bad_variant_access,
// and At past the end throws std::out_of_range: both are faults of the caller.
class EventParameter {
public:
    using Value = std::variant<bool, std::int32_t, std::uint32_t, float>;

    EventParameter();
    // Explicit so that a string literal never turns silently into a bool.
    explicit EventParameter(bool value);
    explicit EventParameter(std::int32_t value);
    explicit EventParameter(std::uint32_t value);
    explicit EventParameter(float value);

    static EventParameter Array(std::vector<Value> values);

    bool IsNone() const;
    bool AsBool() const;
    std::int32_t AsInt() const;
    std::uint32_t AsUInt() const;
    float AsFloat() const;

    // Number of array elements; 0 when the parameter is not an array.
    std::size_t Count() const;
    EventParameter At(std::size_t index) const;

private:
    const Value& Single() const;

    std::variant<std::monostate, Value, std::vector<Value>> content;
};

}  // namespace Game::Core
