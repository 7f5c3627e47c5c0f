#include "engine/ui/EventTrigger.h"

namespace engine {

uint32_t EventTrigger::HandledPointerEvents() const {
    uint32_t mask = 0;
    for (const Entry& entry : entries) mask |= static_cast<uint32_t>(entry.event);
    return mask;
}

void EventTrigger::Run(PointerEventKind kind) const {
    // A call may change the entries: run a copy.
    const std::vector<Entry> snapshot = entries;
    for (const Entry& entry : snapshot) {
        if (entry.event != kind) continue;
        for (const UiCall& call : entry.calls) call.Invoke();
    }
}

} // namespace engine
