#pragma once

#include "engine/object/Component.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/PointerEventKind.h"

#include <cstdint>

namespace engine {

// A component that takes pointer events. The event system walks up from the
// element under the pointer to the first object with an enabled handler for
// the event and calls every such handler on that object.
class PointerHandler : public Component {
public:
    // The events this component takes (bits of PointerEventKind).
    virtual uint32_t HandledPointerEvents() const = 0;

    virtual void OnPointerDown(PointerEventData& /*data*/) {}
    virtual void OnPointerUp(PointerEventData& /*data*/) {}
    virtual void OnPointerClick(PointerEventData& /*data*/) {}
    virtual void OnInitializePotentialDrag(PointerEventData& /*data*/) {}
    virtual void OnBeginDrag(PointerEventData& /*data*/) {}
    virtual void OnDrag(PointerEventData& /*data*/) {}
    virtual void OnEndDrag(PointerEventData& /*data*/) {}

    template <class V>
    void Fields(V& /*v*/) {}
};

} // namespace engine
