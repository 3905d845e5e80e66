#include "engine/ui/PointerEventTrigger.h"

namespace Engine {

void PointerEventTrigger::OnPointerEvent(PointerEventKind kind, const PointerEventData& data) {
    // A callback may add entries; the event goes to the ones present when it came.
    std::vector<Callback> matching;
    for (const Entry& entry : entries) {
        if (entry.kind == kind) matching.insert(matching.end(), entry.callbacks.begin(), entry.callbacks.end());
    }
    for (const Callback& callback : matching) {
        if (callback) callback(data);
    }
}

}  // namespace Engine
