#pragma once

#include <functional>
#include <vector>

#include "engine/ui/PointerHandler.h"

namespace Engine {

// Calls the callbacks of every entry whose kind matches a pointer event on its object.
class PointerEventTrigger : public PointerHandler {
public:
    using Callback = std::function<void(const PointerEventData&)>;
    struct Entry {
        PointerEventKind kind;
        std::vector<Callback> callbacks;
    };

    std::vector<Entry>& GetEntries() { return entries; }
    const std::vector<Entry>& GetEntries() const { return entries; }

    void OnPointerEvent(PointerEventKind kind, const PointerEventData& data) override;

private:
    std::vector<Entry> entries;
};

}  // namespace Engine
