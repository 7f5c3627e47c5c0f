#pragma once

#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiCall.h"

#include <vector>

namespace engine {

// A selectable with a full-click event: raised when a press and its release
// land on the button (no drag between), while it is active, enabled and
// interactable. The scene's bound calls ("onClick") run after the event's
// subscribers.
class Button : public Selectable {
public:
    Event<>& OnClick() { return onClick; }

    uint32_t HandledPointerEvents() const override;
    void OnPointerClick(PointerEventData& data) override;

    template <class V>
    void Fields(V& v) {
        Selectable::Fields(v);
        v.Field("onClick", onClickCalls);
    }

private:
    Event<> onClick;
    std::vector<UiCall> onClickCalls;
};

} // namespace engine
