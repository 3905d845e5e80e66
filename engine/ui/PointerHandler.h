#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/PointerEventData.h"

namespace Engine {

// A component that takes pointer events. The object hit by a pointer, or its
// nearest ancestor holding an enabled handler, is the event's target; every
// active handler on the target receives the event.
class PointerHandler : public Component {
public:
    virtual void OnPointerEvent(PointerEventKind kind, const PointerEventData& data) = 0;

protected:
    PointerHandler() = default;
    PointerHandler(const PointerHandler& other) = default;
};

}  // namespace Engine
