#pragma once

#include "engine/core/Event.h"
#include "engine/object/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

#include <string>
#include <vector>

namespace engine {

// A choice among text options: its value is the index of the chosen one,
// shown in the caption. A click opens the list: the template object is
// activated and its item (a child of the template) is copied once per
// option, each copy's first label showing the option; clicking a copy chooses
// it and closes the list. Changing the value through SetValue raises the
// change event.
class Dropdown : public Selectable {
public:
    const std::vector<std::string>& Options() const { return options; }
    void SetOptions(std::vector<std::string> texts);
    void AddOptions(const std::vector<std::string>& texts);
    void ClearOptions();

    int Value() const { return value; }
    // Kept within the options (0 without any).
    void SetValue(int index) { Set(index, true); }
    void SetValueWithoutNotify(int index) { Set(index, false); }
    void RefreshShownValue();
    Event<int>& OnValueChanged() { return onValueChanged; }

    Label* CaptionText() const { return captionText.Get(); }
    void SetCaptionText(Label* label);
    // The list shown while open, and the row inside it copied per option.
    void SetTemplate(RectTransform* list, RectTransform* row);

    void Show();
    void Hide();
    bool IsExpanded() const { return !items.empty(); }

    uint32_t HandledPointerEvents() const override;
    void OnPointerClick(PointerEventData& data) override;
    void Awake() override;
    void OnDisable() override;

    template <class V>
    void Fields(V& v) {
        Selectable::Fields(v);
        v.Field("captionText", captionText);
        v.Field("template", listTemplate);
        v.Field("item", item);
        v.Field("options", options);
        v.Field("value", value);
    }

private:
    void Set(int index, bool notify);
    int Clamped(int index) const;

    Ref<Label> captionText;
    Ref<RectTransform> listTemplate;
    Ref<RectTransform> item;
    std::vector<std::string> options;
    int value = 0;
    Event<int> onValueChanged;
    std::vector<Ref<GameObject>> items;
};

} // namespace engine
