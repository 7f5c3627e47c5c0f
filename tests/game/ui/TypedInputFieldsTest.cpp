/*
 * Checks how the float, int and text fields clean what is typed into an InputField and what value
 * they read back. The tests act through two moments: a text change, which applies the upper bound
 * at once, and the end of the edit, which applies the lower bound and the default. The checks
 * within a test share one field, so bounds and defaults set early hold for later lines.
 */
#include "engine/object/GameObject.h"
#include "engine/ui/InputField.h"
#include "game/ui/TypedInputFields.h"
#include "support/EngineHarness.h"

#include <gtest/gtest.h>

using game::InputFieldFloat;
using game::InputFieldInt;
using game::InputFieldString;

namespace {

// The InputField is added before T, and one frame passes before the return, because the tests use
// field->inputField straight away.
template <class T>
T* MakeField(engine::test::EngineHarness& harness) {
    engine::GameObject* object = engine::GameObject::Create("Field");
    object->AddComponent<engine::InputField>();
    T* field = object->AddComponent<T>();
    harness.Step();
    return field;
}

// Typing a whole text: one change, then the end of the edit when asked.
void Type(engine::InputField& input, const std::string& text, bool end) {
    input.SetText(text);
    // Passes the text as the change left it, which may already differ from what was typed.
    if (end) input.OnEndEdit().Invoke(input.Text());
}

} // namespace

TEST(TypedInputFields, AFloatFieldCleansBoundsAndReads) {
    engine::test::EngineHarness harness;
    InputFieldFloat* field = MakeField<InputFieldFloat>(harness);
    engine::InputField& input = *field->inputField;
    EXPECT_EQ(input.Text(), "0");
    Type(input, "150", false);
    EXPECT_EQ(input.Text(), "100") << "the upper bound holds while typing";
    Type(input, "-3", false);
    EXPECT_EQ(input.Text(), "-3") << "the lower bound waits for the end of the edit";
    Type(input, "-3", true);
    EXPECT_EQ(input.Text(), "0");
    Type(input, "12,5", true);
    // A comma is accepted as the decimal sign and is kept in the text.
    EXPECT_EQ(input.Text(), "12,5");
    EXPECT_FLOAT_EQ(field->GetCurrentValue(), 12.5f);
    Type(input, "1.2.3", true);
    // Two points survive the clean-up but do not form a number, so the value reads as 0.
    EXPECT_EQ(input.Text(), "1.2.3");
    EXPECT_FLOAT_EQ(field->GetCurrentValue(), 0.0f);
    field->SetDefaultValue(7.25f);
    Type(input, "abc", true);
    EXPECT_EQ(input.Text(), "7.25");
    field->SetValue(3.14159f);
    EXPECT_EQ(input.Text(), "3.14");
    // With the bounds crossed, 30 is raised to 50 and then cut to 10, so the maximum must be
    // applied last.
    field->minValue = 50;
    field->maxValue = 10;
    field->SetValue(30);
    EXPECT_EQ(input.Text(), "10") << "crossed bounds: the maximum wins";
    // At most two decimals with no trailing zeros; a tiny negative becomes "0" and not "-0".
    const std::pair<float, const char*> formats[] = {{2.0f, "2"}, {2.5f, "2.5"}, {0.006f, "0.01"}, {-0.001f, "0"}, {1234.5f, "1234.5"}};
    for (const auto& [value, text] : formats) EXPECT_EQ(InputFieldFloat::Format(value), text);
}

TEST(TypedInputFields, AnIntFieldKeepsDigitsAndItsBounds) {
    engine::test::EngineHarness harness;
    InputFieldInt* field = MakeField<InputFieldInt>(harness);
    field->minValue = 5;
    engine::InputField& input = *field->inputField;
    Type(input, "250", false);
    EXPECT_EQ(input.Text(), "100");
    Type(input, "3", true);
    EXPECT_EQ(input.Text(), "5");
    Type(input, "x", true);
    // The default is not bounded: 0 shows although the minimum is 5.
    EXPECT_EQ(input.Text(), "0") << "an empty clean-up shows the default";
    Type(input, "99999999999", true);
    EXPECT_EQ(input.Text(), "99999999999") << "too long for 32 bits: left as typed";
    EXPECT_EQ(field->GetCurrentValue(), 0);
    Type(input, " 42 ", true);
    EXPECT_EQ(field->GetCurrentValue(), 42);
}

TEST(TypedInputFields, ATextFieldFiltersByItsSets) {
    engine::test::EngineHarness harness;
    InputFieldString* field = MakeField<InputFieldString>(harness);
    engine::InputField& input = *field->inputField;
    field->SetValue("Ab9!@$ #~|\\\"\xd0\x96(z)");
    EXPECT_EQ(input.Text(), "Ab9!@$(z)");
    // An empty allowed set lets everything through, so the disallowed set alone filters: x, y and
    // z go, while spaces and the non-ASCII letter stay.
    field->allowedCharacters.clear();
    field->disallowedCharacters = "xyz";
    field->SetValue("xylophone zebra \xd0\x96");
    EXPECT_EQ(input.Text(), "lophone ebra \xd0\x96");
    field->allowedCharacters = InputFieldString::DefaultAllowed;
    field->disallowedCharacters.clear();
    field->SetDefaultValue("a b");
    EXPECT_EQ(input.Text(), "a b") << "the default is shown as given";
    Type(input, "a b", true);
    // The same text that was shown as a default loses its space once it is typed.
    EXPECT_EQ(input.Text(), "ab");
}
