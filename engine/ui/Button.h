#pragma once

#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"

namespace engine {

// A selectable with a full-click event: raised when a press and its release
// land on the button (no drag between), while it is active, enabled and
// interactable.
class Button : public Selectable {
public:
    Event<>& OnClick() { return onClick; }

    uint32_t HandledPointerEvents() const override;
    void OnPointerClick(PointerEventData& data) override;

    template <class V>
    void Fields(V& v) {
        Selectable::Fields(v);
    }

private:
    Event<> onClick;
};

} // namespace engine
