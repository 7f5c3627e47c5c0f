#include "engine/ui/ColorPicker.h"
#include "engine/ui/UiTestSupport.h"
#include "support/EngineHarness.h"

#include <gtest/gtest.h>

#include <vector>

using namespace engine;
using engine::test::Pointer;
using engine::test::UiBuilder;

namespace {

void ExpectColor(Color actual, Color expected) {
    EXPECT_NEAR(actual.r, expected.r, 0.01f);
    EXPECT_NEAR(actual.g, expected.g, 0.01f);
    EXPECT_NEAR(actual.b, expected.b, 0.01f);
}

} // namespace

TEST(ColorPicker, PicksHueAcrossAndTheModesChannelUpAndKeepsTheOther) {
    test::EngineHarness harness;
    Canvas* canvas = UiBuilder::MakeCanvas();
    Image* field = UiBuilder::MakeImage(*canvas, "Field", {}, {400, 200});
    auto* picker = field->GetGameObject().AddComponent<ColorPicker>();
    RectTransform* handle = UiBuilder::MakeElement(*field, "Handle", {}, {20, 20});
    picker->SetField(field);
    picker->SetHandleRect(handle);
    std::vector<Color> changes;
    picker->OnColorChanged().Subscribe([&](Color c) { changes.push_back(c); });

    // A half-dark red: value 0.5 is kept while hue and saturation are picked.
    picker->SetColor({0.5f, 0.0f, 0.0f, 1.0f});
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_NEAR(handle->AnchorMin().x, 0.0f, 1e-4f);
    EXPECT_NEAR(handle->AnchorMin().y, 1.0f, 1e-4f);
    ExpectColor(picker->ColorAt(1.0f / 3.0f, 1.0f), {0.0f, 0.5f, 0.0f, 1.0f});
    ExpectColor(picker->ColorAt(0.5f, 0.0f), {0.5f, 0.5f, 0.5f, 1.0f});
    // In hue-value mode the saturation stays and value runs up the field.
    picker->SetMode(ColorPickerMode::HueValue);
    EXPECT_NEAR(handle->AnchorMin().y, 0.5f, 1e-4f);
    ExpectColor(picker->ColorAt(2.0f / 3.0f, 1.0f), {0.0f, 0.0f, 1.0f, 1.0f});

    // A press at the field's right end and top picks the hue there; a grey
    // keeps the hue the handle had.
    Pointer finger{harness};
    finger.Down({840, 460});
    ASSERT_EQ(changes.size(), 2u);
    ExpectColor(changes.back(), {1.0f, 0.0f, 0.0f, 1.0f});
    finger.MoveTo({640, 360});
    ExpectColor(changes.back(), Color::HSVToRGB(0.5f, 1.0f, 0.5f));
    finger.Up();
    picker->SetColor({0.3f, 0.3f, 0.3f, 1.0f});
    EXPECT_NEAR(handle->AnchorMin().x, 0.5f, 0.01f);

    picker->SetInteractable(false);
    finger.Tap({440, 300});
    EXPECT_EQ(changes.size(), 4u);
}
