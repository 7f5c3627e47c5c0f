// The world host's developer panel and switches, and a car's own tuning
// export and import.
#include "engine/device/Application.h"
#include "engine/device/Clipboard.h"
#include "engine/device/Preferences.h"
#include "engine/log/Log.h"
#include "engine/object/GameObject.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "game/core/GameManager.h"
#include "game/core/GameTypes.h"
#include "game/core/GameWorld.h"
#include "game/debug/DebugGameManagerPanel.h"
#include "game/debug/DebugVehicleTuning.h"
#include "game/ui/MyButton.h"
#include "game/vehicles/CarView.h"
#include "support/EngineHarness.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// Down and up follow each other with no frame between, which is enough for MyButton to count a
// click.
void Press(game::MyButton* button) {
    PointerEventData event;
    button->OnPointerDown(event);
    button->OnPointerUp(event);
}

// A world host that never starts: its object is made inactive first.
game::GameManager* IdleHost() {
    GameObject* object = GameObject::Create("Host");
    object->SetActive(false);
    return object->AddComponent<game::GameManager>();
}

} // namespace

TEST(DebugPanels, TheHostPanelHidesItselfAndShowsTheResolutionItWouldUse) {
    test::EngineHarness harness;
    harness.GetRuntime().GetDevice().Display().OnResize(1080, 2400);
    GameObject* object = GameObject::Create("Debug panel");
    // Kept inactive until its references are set, because the panel hides its root as soon as the
    // object is activated.
    object->SetActive(false);
    auto* panel = object->AddComponent<game::DebugGameManagerPanel>();
    panel->root = GameObject::Create("Panel root");
    panel->txtResolutionLabel = GameObject::Create("Label")->AddComponent<Label>();
    object->SetActive(true);
    EXPECT_FALSE(panel->root->ActiveSelf());
    EXPECT_FALSE(panel->IsEnabled());

    panel->ApplyResolutionScale(0.5f);
    // Half of 1080x2400 is 540x1200, but the label reports a width of 640: the width is raised to
    // a minimum while the height stays at 1200. The render scale itself remains 0.5.
    EXPECT_EQ(panel->txtResolutionLabel->Text(), "Resolution Scale: 50%  (approx 640x1200)");
    EXPECT_FLOAT_EQ(Application::RenderScale(), 0.5f);

    Label* perf = panel->txtResolutionLabel.Get();
    // The flag means "disabled", so true reads as [OFF] and false as [ON].
    game::DebugGameManagerPanel::UpdatePerfLabel(perf, "Shadows", true);
    EXPECT_EQ(perf->Text(), "Shadows [OFF]");
    game::DebugGameManagerPanel::UpdatePerfLabel(perf, "Shadows", false);
    EXPECT_EQ(perf->Text(), "Shadows [ON]");
}

TEST(DebugPanels, SwitchButtonsFlipTheirSwitchAndSayWhichWay) {
    test::EngineHarness harness;
    game::GameWorld* world = game::GameWorld::GetOrMake();
    game::GameManager* host = IdleHost();
    GameObject* container = GameObject::Create("Switches");

    // The button keeps no state of its own that the test can see: it asks the first function for
    // the flag and hands the flipped value to the second. The flag forces shadows off, so false is
    // labelled [ON].
    game::MyButton* shadows = host->AddHardDisableButton(
        &container->GetTransform(), "Shadows", [world] { return world->DebugForceDisableShadows; },
        [world](bool value) { world->DebugForceDisableShadows = value; });
    ASSERT_NE(shadows, nullptr);
    EXPECT_EQ(shadows->GetGameObject().GetName(), "Btn_Shadows");
    auto* label = shadows->GetComponentInChildren<Label>(true);
    EXPECT_EQ(label->Text(), "Shadows [ON]");
    Press(shadows);
    EXPECT_TRUE(world->DebugForceDisableShadows);
    EXPECT_EQ(label->Text(), "Shadows [OFF]");
    // A switched-off feature is marked by a reddish button as well as by the label.
    EXPECT_EQ(shadows->GetComponent<Image>()->GetColor(), Color(0.5f, 0.2f, 0.2f, 0.95f));
    Press(shadows);
    EXPECT_FALSE(world->DebugForceDisableShadows);

    EXPECT_EQ(game::GameManager::DebugWorldSwitches().size(), 8u);
    // Each entry names a member of the world by pointer, read here with ->*. All must be false,
    // including the shadow flag that the two presses have flipped and restored.
    for (const auto& entry : game::GameManager::DebugWorldSwitches()) EXPECT_FALSE(world->*entry.flag) << entry.name;

    // Before the controllers exist a controller switch does nothing.
    game::MyButton* controllerButton = host->AddHardDisableButton(&container->GetTransform(), "Unused",
                                                                  [] { return false; }, [](bool) {});
    // The button is real, so an unchanged label shows that the call stopped before flipping
    // anything.
    host->ToggleControllerFromDebug(0, controllerButton);
    EXPECT_EQ(controllerButton->GetComponentInChildren<Label>(true)->Text(), "Unused [ON]");
    // An index on either side of the list gives an empty name instead of reading outside it.
    EXPECT_EQ(host->GetControllerName(-1), "");
    EXPECT_EQ(host->GetControllerName(10), "");
    EXPECT_FALSE(host->IsStreamingEnabledForDebug()); // no streaming component
}

TEST(DebugPanels, TheResolutionSliderKeepsItsPreferenceInRange) {
    test::EngineHarness harness;
    // Stored before the slider is built, so the slider starts from an out-of-range preference: 7
    // is cut to its upper end, 2.
    Preferences::SetFloat("Debug_ResolutionScale", 7.0f);
    Slider* slider = IdleHost()->AddResolutionScaleSlider(&GameObject::Create("Switches")->GetTransform());
    EXPECT_FLOAT_EQ(slider->MinValue(), 0.01f);
    EXPECT_FLOAT_EQ(slider->Value(), 2.0f);
    // One change of the slider must reach both the stored preference and the live render scale.
    slider->SetValue(0.75f);
    EXPECT_FLOAT_EQ(Preferences::GetFloat("Debug_ResolutionScale"), 0.75f);
    EXPECT_FLOAT_EQ(Application::RenderScale(), 0.75f);
    // A search limited to position 0 is a prefix test. The size after "approx" depends on the
    // display, which this test does not set.
    EXPECT_EQ(slider->GetComponentInChildren<Label>(true)->Text().rfind("Resolution Scale: 75%  (approx ", 0), 0u);
}

TEST(DebugPanels, ACarExportsAndImportsItsOwnTuning) {
    test::EngineHarness harness;
    LogCapture log;
    GameObject* object = GameObject::Create("Car");
    object->AddComponent<Rigidbody>()->SetMass(1300);
    auto* car = object->AddComponent<game::CarView>();

    car->ContextExportDebugVehicleSettingsToJson();
    EXPECT_TRUE(log.Has(LogLevel::Warning, "ContextExportDebugVehicleSettingsToJson: VehicleController is missing."));
    // The missing controller is what the first export complained about; from here on the same call
    // succeeds.
    car->carController = object->AddComponent<vehicle::VehicleController>();

    car->ContextExportDebugVehicleSettingsToJson();
    EXPECT_TRUE(log.Has(LogLevel::Info, "Debug tuning JSON exported from car into 'debugExportJson' and system clipboard."));
    EXPECT_EQ(Clipboard::GetText(), car->debugExportJson);
    // A whole number is written without a decimal part, so 1300 appears as it is.
    EXPECT_NE(car->debugExportJson.find("\"vehicleMass\": 1300"), std::string::npos);

    // One refused import: the text, and the level and beginning of the message it must log.
    struct Case {
        const char* text;
        LogLevel level;
        const char* message;
    };
    // Blank text, valid JSON that holds nothing, and JSON cut off in the middle each have their
    // own message. The capture keeps earlier entries, so distinct messages are what stop one case
    // from passing on another's log line.
    const Case cases[] = {
        {"  ", LogLevel::Warning, "ContextImportDebugVehicleSettingsFromJson: 'debugImportJson' is empty – paste JSON first."},
        {"null", LogLevel::Warning, "ContextImportDebugVehicleSettingsFromJson: Parsed JSON is null / invalid."},
        {"{\"vehicleMass\": ", LogLevel::Error, "ContextImportDebugVehicleSettingsFromJson: Failed to parse JSON. "},
    };
    for (const Case& c : cases) {
        car->debugImportJson = c.text;
        car->ContextImportDebugVehicleSettingsFromJson();
        EXPECT_TRUE(log.Has(c.level, c.message)) << c.text;
        // Checked after each case, so a refused import that still touched the car shows at once.
        EXPECT_FLOAT_EQ(car->GetVehicleRigidbody()->Mass(), 1300.0f);
    }
    car->debugImportJson = "{\"vehicleMass\": 1650}";
    car->ContextImportDebugVehicleSettingsFromJson();
    EXPECT_TRUE(log.Has(LogLevel::Info, "Debug tuning JSON imported to car from 'debugImportJson'."));
    EXPECT_FLOAT_EQ(car->GetVehicleRigidbody()->Mass(), 1650.0f);
}
