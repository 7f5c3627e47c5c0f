/*
 * Turns a pointer click into the button's event and bound calls.
 */
#include "engine/ui/Button.h"

namespace engine {

uint32_t Button::HandledPointerEvents() const { return Selectable::HandledPointerEvents() | PointerEventKind::Click; }

void Button::OnPointerClick(PointerEventData& /*data*/) {
    if (!IsActiveAndEnabled() || !IsInteractable()) return;
    onClick.Invoke();
    // The loop runs over a copy, so a call that changes onClickCalls can't invalidate it.
    const std::vector<UiCall> calls = onClickCalls;
    for (const UiCall& call : calls) call.Invoke();
}

} // namespace engine
