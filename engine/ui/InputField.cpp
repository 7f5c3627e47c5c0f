/*
 * Edits a copy of the text while focused and passes it through SetText, which cuts it to the
 * limit, updates label and placeholder and raises the event. Selection starts and ends the edit; a
 * closing key and disabling end it too, and the focused flag makes an edit raise end-edit once.
 */
#include "engine/ui/InputField.h"

#include "engine/input/Input.h"
#include "engine/object/StoreSystems.h"
#include "engine/object/GameObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiSystem.h"

namespace engine {

namespace {
bool IsContinuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

size_t CharacterCount(const std::string& s) {
    size_t n = 0;
    for (char c : s) n += IsContinuation(c) ? 0 : 1;
    return n;
}
} // namespace

std::string InputField::Limited(std::string value) const {
    if (characterLimit <= 0 || CharacterCount(value) <= static_cast<size_t>(characterLimit)) return value;
    // With a limit of 2, "a", a two-byte "é" and "b" are cut at byte index 3, the lead byte of the
    // third character, so no character is split.
    size_t count = 0;
    for (size_t i = 0; i < value.size(); ++i) {
        if (!IsContinuation(value[i]) && count++ == static_cast<size_t>(characterLimit)) {
            value.resize(i);
            break;
        }
    }
    return value;
}

void InputField::SetText(std::string value) {
    value = Limited(std::move(value));
    // Compared after the cut, so typing at the limit raises nothing.
    if (value == text) return;
    text = std::move(value);
    Show();
    // A copy, because a handler may replace text during the call.
    const std::string raised = text;
    onValueChanged.Invoke(raised);
}

void InputField::SetTextWithoutNotify(std::string value) {
    text = Limited(std::move(value));
    Show();
}

void InputField::Show() {
    if (Label* label = textComponent.Get()) label->SetText(text);
    if (Graphic* hint = placeholder.Get()) hint->SetEnabled(text.empty());
}

void InputField::ActivateInputField() {
    if (!IsInteractable()) return;
    focused = true;
}

void InputField::DeactivateInputField() {
    if (!focused) return;
    focused = false;
    const std::string raised = text;
    onEndEdit.Invoke(raised);
}

void InputField::Awake() {
    Selectable::Awake();
    // Fields visits text directly, so the limit is applied here.
    text = Limited(text);
    Show();
}

void InputField::Update() {
    Selectable::Update();
    if (!focused) return;
    const InputState& input = Input::State();
    std::string edited = text;
    if (!input.InputString().empty()) edited += input.InputString();
    if (input.GetKeyDown(Key::Backspace) && !edited.empty()) {
        // Steps back over continuation bytes to remove a whole UTF-8 character.
        size_t end = edited.size() - 1;
        while (end > 0 && IsContinuation(edited[end])) --end;
        edited.resize(end);
    }
    SetText(std::move(edited));
    if (input.GetKeyDown(Key::Return) || input.GetKeyDown(Key::Escape)) {
        // Ended first, so an OnDeselect from clearing the selection finds nothing to end.
        DeactivateInputField();
        UiSystem* ui = SystemOf<UiSystem>(*this);
        if (ui && ui->Events().Selected() == &GetGameObject()) ui->Events().SetSelected(nullptr);
    }
}

void InputField::OnDisable() {
    Selectable::OnDisable();
    DeactivateInputField();
}

} // namespace engine
