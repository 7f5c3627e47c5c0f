#pragma once

#include "engine/ui/PointerHandler.h"
#include "engine/ui/UiCall.h"

#include <vector>

namespace engine {

// Calls bound in a scene file to pointer events of the element: each entry
// names an event (a PointerEventKind value: 1 down, 2 up, 4 click, 16 begin
// drag, 32 drag, 64 end drag) and the calls it makes, in order.
class EventTrigger : public PointerHandler {
public:
    struct Entry {
        PointerEventKind event = PointerEventKind::Down;
        std::vector<UiCall> calls;

        template <class V>
        void Fields(V& v) {
            v.Field("event", event);
            v.Field("calls", calls);
        }
    };

    std::vector<Entry>& Entries() { return entries; }

    uint32_t HandledPointerEvents() const override;
    void OnPointerDown(PointerEventData&) override { Run(PointerEventKind::Down); }
    void OnPointerUp(PointerEventData&) override { Run(PointerEventKind::Up); }
    void OnPointerClick(PointerEventData&) override { Run(PointerEventKind::Click); }
    void OnBeginDrag(PointerEventData&) override { Run(PointerEventKind::BeginDrag); }
    void OnDrag(PointerEventData&) override { Run(PointerEventKind::Drag); }
    void OnEndDrag(PointerEventData&) override { Run(PointerEventKind::EndDrag); }

    template <class V>
    void Fields(V& v) {
        v.Field("entries", entries);
    }

private:
    void Run(PointerEventKind kind) const;

    std::vector<Entry> entries;
};

} // namespace engine
