#pragma once

#include <cstddef>
#include <cstdint>
#include <typeinfo>
#include <vector>

namespace Engine {

// Which per-frame hooks a component class has beyond the empty ones, so each pass walks only the
// components that do work in it. A class nobody told about has them all.
struct FrameHooks {
    bool tick = true;
    bool lateTick = true;
    bool fixedTick = true;
};

// What one concrete component class is: for every list of classes asked about (by id), the
// first of them that the concrete class is or derives from. Each answer is worked out once, on
// the first lookup, so later lookups by exact or by base class are an index into a small table.
class ComponentType {
public:
    // A small id per class list that lookups name, given out on first use.
    template <typename List>
    static size_t IdOf() {
        static const size_t id = nextId++;
        return id;
    }

    // The record of a concrete class; the same one for every component of that class.
    static const ComponentType& Of(const std::type_info& concrete);
    static void SetHooks(const std::type_info& concrete, FrameHooks hooks);
    FrameHooks Hooks() const { return hooks; }

    // The position in the list, or NONE. Learn asks the object itself (dynamic casts) the first time.
    template <typename Learn>
    int Which(size_t listId, Learn learn) const {
        if (listId >= answers.size()) answers.resize(listId + 1, UNKNOWN);
        if (answers[listId] == UNKNOWN) answers[listId] = static_cast<int8_t>(learn());
        return answers[listId];
    }

    static constexpr int NONE = -1;

private:
    static constexpr int8_t UNKNOWN = -2;

    static ComponentType& Record(const std::type_info& concrete);

    static inline size_t nextId = 0;
    mutable std::vector<int8_t> answers;
    FrameHooks hooks;
};

}  // namespace Engine
