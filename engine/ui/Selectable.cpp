/*
 * Keeps a control's pressed state and shows it, with its interactable state, as a tint on the
 * target graphic. Pointer events and setters refresh the tint at once, and Update repeats it each
 * frame.
 */
#include "engine/ui/Selectable.h"

#include "engine/object/GameObject.h"
#include "engine/ui/ElementGroup.h"
#include "engine/object/StoreSystems.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiSystem.h"

namespace engine {

void Selectable::SetInteractable(bool value) {
    const bool changed = interactable != value;
    interactable = value;
    UpdateTint();
    if (changed) OnInteractableChanged();
}

bool Selectable::IsInteractable() const {
    return interactable && ElementGroup::EffectAt(GetGameObject()).interactable;
}

void Selectable::SetTargetGraphic(Graphic* graphic) {
    targetGraphic = graphic;
    UpdateTint();
}

uint32_t Selectable::HandledPointerEvents() const { return PointerEventKind::Down | PointerEventKind::Up; }

void Selectable::OnPointerDown(PointerEventData& /*data*/) {
    if (!IsInteractable()) return;
    pressed = true;
    if (UiSystem* ui = SystemOf<UiSystem>(*this)) ui->Events().SetSelected(&GetGameObject());
    UpdateTint();
}

// Not gated by IsInteractable, so a control switched off while held still lets go.
void Selectable::OnPointerUp(PointerEventData& /*data*/) {
    pressed = false;
    UpdateTint();
}

void Selectable::Awake() {
    if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
}

void Selectable::OnEnable() { UpdateTint(); }

void Selectable::OnDisable() {
    pressed = false;
    UpdateTint();
}

// Enclosing groups can change their switch, and the colour setters only store, without calling
// UpdateTint; this picks both up.
void Selectable::Update() { UpdateTint(); }

void Selectable::UpdateTint() {
    Graphic* graphic = targetGraphic.Get();
    if (!graphic) return;
    // Disabled wins over pressed.
    graphic->SetTint(!IsInteractable() ? disabledColor : (pressed ? pressedColor : normalColor));
}

} // namespace engine
