#include "engine/ui/Button.h"

namespace engine {

uint32_t Button::HandledPointerEvents() const { return Selectable::HandledPointerEvents() | PointerEventKind::Click; }

void Button::OnPointerClick(PointerEventData& /*data*/) {
    if (!IsActiveAndEnabled() || !IsInteractable()) return;
    onClick.Invoke();
}

} // namespace engine
