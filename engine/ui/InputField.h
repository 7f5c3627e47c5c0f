#pragma once

#include "engine/core/Event.h"
#include "engine/object/Ref.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Label.h"
#include "engine/ui/Selectable.h"

#include <string>

namespace engine {

// A line of text the player types. Pressing it selects it and starts
// editing: typed text is appended (up to the character limit, 0 for none),
// Backspace removes the last character, Return or Escape, or selecting
// something else, ends the edit. The text shows in the text label; the
// placeholder shows while the text is empty. Every change of the text through
// typing or SetText raises the value-changed event (again when a handler
// replaces the text with another one); the end of an edit raises end-edit.
class InputField : public Selectable {
public:
    const std::string& Text() const { return text; }
    void SetText(std::string value);
    void SetTextWithoutNotify(std::string value);
    int CharacterLimit() const { return characterLimit; }
    void SetCharacterLimit(int limit) { characterLimit = limit; }

    Event<const std::string&>& OnValueChanged() { return onValueChanged; }
    Event<const std::string&>& OnEndEdit() { return onEndEdit; }

    bool IsFocused() const { return focused; }
    void ActivateInputField();
    // Ends the edit (raising end-edit) when editing.
    void DeactivateInputField();

    void OnSelect() override { ActivateInputField(); }
    void OnDeselect() override { DeactivateInputField(); }
    void Awake() override;
    void Update() override;
    void OnDisable() override;

    template <class V>
    void Fields(V& v) {
        Selectable::Fields(v);
        v.Field("textComponent", textComponent);
        v.Field("placeholder", placeholder);
        v.Field("text", text);
        v.Field("characterLimit", characterLimit);
    }

private:
    void Show();
    // Cuts the text to the limit (whole characters).
    std::string Limited(std::string value) const;

    Ref<Label> textComponent;
    Ref<Graphic> placeholder;
    std::string text;
    int characterLimit = 0;
    bool focused = false;
    Event<const std::string&> onValueChanged;
    Event<const std::string&> onEndEdit;
};

} // namespace engine
