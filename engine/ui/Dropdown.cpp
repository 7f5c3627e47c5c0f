/*
 * Keeps an index into a list of texts and builds a temporary row object per text while the list is
 * open. Show copies the row, and a click on a copy leads back through SetValue and Hide. The
 * copies held in items also serve as the open flag, so Hide must empty that list. Changes to the
 * options or the value end in RefreshShownValue, which keeps the caption in step.
 */
#include "engine/ui/Dropdown.h"

#include "engine/object/GameObject.h"

#include <algorithm>

namespace engine {

int Dropdown::Clamped(int index) const {
    return options.empty() ? 0 : std::clamp(index, 0, static_cast<int>(options.size()) - 1);
}

void Dropdown::Set(int index, bool notify) {
    const int v = Clamped(index);
    const bool changed = v != value;
    // Stored before the event, so a listener that asks for Value sees the new index. Choosing the
    // current index again raises nothing.
    value = v;
    RefreshShownValue();
    if (changed && notify) onValueChanged.Invoke(value);
}

void Dropdown::SetOptions(std::vector<std::string> texts) {
    options = std::move(texts);
    // The index survives when it still fits: 5 with three new options becomes 2. No event is
    // raised for this.
    value = Clamped(value);
    RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
    options.insert(options.end(), texts.begin(), texts.end());
    RefreshShownValue();
}

void Dropdown::ClearOptions() {
    options.clear();
    value = 0;
    RefreshShownValue();
}

void Dropdown::SetCaptionText(Label* label) {
    captionText = label;
    RefreshShownValue();
}

void Dropdown::SetTemplate(RectTransform* list, RectTransform* row) {
    listTemplate = list;
    item = row;
}

void Dropdown::RefreshShownValue() {
    // With no options the value is 0 but has no text, so the caption is emptied.
    if (Label* caption = captionText.Get())
        caption->SetText(value >= 0 && value < static_cast<int>(options.size()) ? options[value] : std::string());
}

uint32_t Dropdown::HandledPointerEvents() const { return Selectable::HandledPointerEvents() | PointerEventKind::Click; }

void Dropdown::OnPointerClick(PointerEventData& /*data*/) {
    if (!IsActiveAndEnabled() || !IsInteractable()) return;
    if (IsExpanded())
        Hide();
    else
        Show();
}

void Dropdown::Show() {
    // Removes the rows of an earlier call, so showing twice rebuilds the list instead of doubling
    // it.
    Hide();
    RectTransform* list = listTemplate.Get();
    RectTransform* source = item.Get();
    if (!list || !source || !source->GetTransform().Parent()) return;
    list->GetGameObject().SetActive(true);
    // The source row is only a pattern and stays hidden; this is why the copies are activated one
    // by one.
    source->GetGameObject().SetActive(false);
    Ref<Dropdown> self(this);
    for (size_t i = 0; i < options.size(); ++i) {
        GameObject* copy = Object::Instantiate(source->GetGameObject(), source->GetTransform().Parent());
        copy->SetName("Item " + std::to_string(i) + ": " + options[i]);
        copy->SetActive(true);
        if (Label* label = copy->GetComponentInChildren<Label>(true)) label->SetText(options[i]);
        Button* button = copy->GetComponent<Button>();
        if (!button) button = copy->AddComponent<Button>();
        const int index = static_cast<int>(i);
        // Captures a Ref and the index by value, since the click comes long after this loop and
        // the dropdown may be gone by then.
        button->OnClick().Subscribe([self, index] {
            if (!self) return;
            self->SetValue(index);
            self->Hide();
        });
        items.emplace_back(copy);
    }
}

void Dropdown::Hide() {
    for (const Ref<GameObject>& copy : items) {
        if (copy) {
            // Switched off first, so hiding the row does not depend on when Destroy takes effect.
            copy->SetActive(false);
            Object::Destroy(copy.Get());
        }
    }
    items.clear();
    if (RectTransform* list = listTemplate.Get()) list->GetGameObject().SetActive(false);
}

void Dropdown::Awake() {
    Selectable::Awake();
    // A loaded value may lie outside the loaded options.
    value = Clamped(value);
    RefreshShownValue();
}

void Dropdown::OnDisable() {
    Selectable::OnDisable();
    if (IsExpanded()) Hide();
}

} // namespace engine
