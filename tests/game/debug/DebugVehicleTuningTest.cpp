// The developer tuning panel: the record's JSON, the car's values through the
// panel's inputs, export and import through the clipboard, the level grants,
// the position reset, and the switches that keep all of it off in play.
#include "engine/device/Clipboard.h"
#include "engine/log/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Object.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/serial/JsonSerializer.h"
#include "game/core/GameManager.h"
#include "game/core/GameTypes.h"
#include "game/core/GameWorld.h"
#include "game/data/GameData.h"
#include "game/data/PlayerConfig.h"
#include "game/debug/DebugVehiclePanelComponents.h"
#include "game/ground/GroundPaint.h"
#include "game/debug/DebugVehicleTuning.h"
#include "game/hud/UIController.h"
#include "game/ui/DashboardUIComponents.h"
#include "game/vehicles/CarView.h"
#include "support/EngineHarness.h"
#include "tools/worldgen/DebugPanelScene.h"
#include "tools/worldgen/HudScene.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

using namespace engine;
using game::DebugVehiclePanelComponents;
using game::DebugVehicleSettingsData;
using game::DebugVehicleTuning;

namespace {

// Every number of a record, by member name, for whole-record comparisons.
struct Flatten {
    // Kept as a list of pairs and not a map, so the order of the members is compared too.
    std::vector<std::pair<std::string, float>> values;
    // A record's Fields calls Field once for each member, and the member's type picks the
    // overload.
    void Field(const char* name, float& v) { values.emplace_back(name, v); }
    void Field(const char* name, int32_t& v) { values.emplace_back(name, static_cast<float>(v)); }
    // A list becomes one entry for each element, such as "gearRatios[0]" and "gearRatios[1]", so
    // lists of different length also give a different number of entries.
    void Field(const char* name, std::vector<float>& list) {
        for (size_t i = 0; i < list.size(); ++i) values.emplace_back(name + std::string("[") + std::to_string(i) + "]", list[i]);
    }
};

// Takes a copy because Fields hands out writable references, which a const record could not give.
std::vector<std::pair<std::string, float>> Values(DebugVehicleSettingsData data) {
    Flatten f;
    data.Fields(f);
    return f.values;
}

// A record whose every value differs from its default and lies inside the
// limits the car applies.
DebugVehicleSettingsData Tuned() {
    DebugVehicleSettingsData d;
    d.engineMaxPower = 95.5f;
    d.engineIdleRPM = 850;
    d.revLimiterRPM = 5200;
    d.finalDriveRatio = 4.3f;
    // One reverse ratio, neutral at zero, then four forward ratios; the gear counts checked later
    // follow from these signs.
    d.gearRatios = {-3.1f, 0.0f, 3.9f, 2.2f, 1.3f, 0.9f};
    // The shift points fit the limits set by the other speeds: 4300 is below 99% of the 5200
    // limiter, which is 5148, and 2100 is above 1.1 times the 850 idle, which is 935. Values
    // outside would be changed by the car and break the comparisons.
    d.upshiftRPM = 4300;
    d.downshiftRPM = 2100;
    d.transmissionInertia = 0.07f;
    d.inclineEffectCoeff = 2.5f;
    d.maxSteerAngle = 31;
    d.steerRateLimitDegPerSec = 140;
    d.brakeMaxTorque = 5200;
    d.brakeOffThrottleIntensity = 0.3f;
    d.brakeActuationTime = 0.25f;
    d.vehicleMass = 2100;
    d.fuelCapacity = 80;
    // Must stay at or below the capacity of 80, or the car would cut it.
    d.fuelAmount = 44;
    d.fuelConsumptionMultiplier = 1.7f;
    d.wheelSpringForce = 42000;
    d.wheelSpringLength = 0.35f;
    d.wheelDamperRate = 3600;
    d.wheelLoadRating = 5200;
    d.wheelLateralGrip = 1.1f;
    d.wheelLongitudinalGrip = 0.9f;
    d.wheelRollingResistance = 0.02f;
    d.wheelMass = 35;
    d.speedLimit = 60;
    d.speedLimitUnits = 2;
    // The mud members get rising values, 0.123 for the first, 0.136 for the second and so on, so
    // two members swapped on the way through JSON or the car would show.
    float v = 0.11f;
    // A visitor that writes instead of reading. It holds the running value by reference and
    // changes only members whose name starts with "mud", which leaves the values set by hand above
    // alone.
    struct Bump {
        float& v;
        void Field(const char* name, float& f) {
            if (std::string(name).rfind("mud", 0) == 0) f = (v += 0.013f);
        }
        // Nothing to do for integers and lists, but both overloads are needed because Fields calls
        // them for members of those types.
        void Field(const char*, int32_t&) {}
        void Field(const char*, std::vector<float>&) {}
    } bump{v};
    d.Fields(bump);
    return d;
}

void PressButton(game::MyButton* button) {
    PointerEventData event;
    button->OnPointerDown(event);
    button->OnPointerUp(event);
}

// A world with the tuning panel, a dashboard that refers to it, one car with four wheels, and a
// HUD controller joining them. The harness is declared first and the HUD last, so the HUD is
// destroyed while the harness still exists. The raw pointers are shortcuts and own nothing.
struct TuningFixture {
    test::EngineHarness harness;
    game::GameWorld* world = nullptr;
    DebugVehiclePanelComponents* panel = nullptr;
    game::DashboardUIComponents* ui = nullptr;
    game::CarView* car = nullptr;
    vehicle::VehicleController* vehicle = nullptr;
    Rigidbody* body = nullptr;
    std::unique_ptr<game::UIController> hud;

    TuningFixture() {
        // The scene JSON names its components by type, so the game's types are registered before
        // it is loaded.
        game::RegisterGameTypes();
        world = game::GameWorld::GetOrMake();
        world->playerConfig = std::make_shared<game::PlayerConfig>();
        // Five entries make level 5 the highest a grant can reach.
        world->playerConfig->ExperienceLevelTable = {100, 200, 300, 400, 500};
        world->currentGameData = std::make_shared<game::GameData>();

        worldgen::DebugPanelScene::Ids ids;
        nlohmann::ordered_json canvas = {{"name", "Canvas"},
                                         {"id", 1},
                                         {"components", {{{"type", "Canvas"}}}},
                                         {"children", {worldgen::DebugPanelScene::Build(10, ids)}}};
        harness.DefineSceneJson("DebugPanel", nlohmann::ordered_json{{"objects", {canvas}}}.dump());
        harness.LoadScene("DebugPanel");
        panel = Object::FindObjectOfType<DebugVehiclePanelComponents>(true);

        GameObject* dashboard = GameObject::Create("Dashboard");
        dashboard->SetActive(false); // only its references are used
        ui = dashboard->AddComponent<game::DashboardUIComponents>();
        // The HUD controller is given only the dashboard, so this reference is its way to the
        // panel.
        ui->debugVehiclePanelComponents = panel;

        GameObject* object = GameObject::Create("Car");
        body = object->AddComponent<Rigidbody>();
        // Keeps the car where a test puts it while frames are stepped.
        body->SetUseGravity(false);
        // Known starting mass; a test that leaves the mass input blank expects to find 1200 again.
        body->SetMass(1200);
        vehicle = object->AddComponent<vehicle::VehicleController>();
        vehicle->wheels.resize(4);
        vehicle->Rebuild();
        car = object->AddComponent<game::CarView>();
        car->carController = vehicle;
        // Exports, imports and applies act on the car the world names here, not on the one the
        // fixture holds.
        world->currentCarView = car;

        hud = std::make_unique<game::UIController>(ui, nullptr, nullptr);
        hud->Initialize();
        // Binds the panel's buttons. Without this call they exist but pressing them has no effect.
        hud->InitDebugVehiclePanel();
    }
    // Disposes while the panel and the harness are still alive, since members are destroyed only
    // after this body.
    ~TuningFixture() { hud->Dispose(); }

    // Dereferences without a check, so the car must have its vehicle controller; without one
    // BuildFromCar returns nothing.
    DebugVehicleSettingsData CarRecord() const { return *DebugVehicleTuning::BuildFromCar(*car); }
    std::string Status() const { return panel->txt_JsonStatus->Text(); }
    void Press(game::MyButton* button) { PressButton(button); }
};

// Compares names, order and values. The tolerance is relative above 1 and absolute below: with
// 1e-4, 42000 may be off by 4.2 and 0.02 by 0.0001. The default of zero demands exact equality.
void ExpectSameValues(const DebugVehicleSettingsData& a, const DebugVehicleSettingsData& b, float tolerance = 0.0f) {
    const auto va = Values(a), vb = Values(b);
    // Must stop here on a mismatch, because the loop indexes both lists by the length of the
    // first.
    ASSERT_EQ(va.size(), vb.size());
    for (size_t i = 0; i < va.size(); ++i) {
        EXPECT_EQ(va[i].first, vb[i].first);
        EXPECT_NEAR(va[i].second, vb[i].second, tolerance * std::max(1.0f, std::abs(va[i].second))) << va[i].first;
    }
}

} // namespace

TEST(DebugVehicleTuning, JsonCarriesEveryValueInOrderAndMissingMembersKeepDefaults) {
    const DebugVehicleSettingsData tuned = Tuned();
    const std::string json = DebugVehicleTuning::ToJson(tuned);
    engine::Result<DebugVehicleSettingsData> back = DebugVehicleTuning::FromJson(json);
    ASSERT_TRUE(back) << back.Error();
    // No tolerance: the JSON has to carry enough digits to restore every float exactly.
    ExpectSameValues(back.Value(), tuned);

    // The ordered variant keeps members as they stand in the text. The plain one sorts them by
    // name, and the first and last checks below would then say nothing about the writer.
    const nlohmann::ordered_json parsed = nlohmann::ordered_json::parse(json);
    ASSERT_EQ(parsed.size(), 56u);
    EXPECT_EQ(parsed.begin().key(), "engineMaxPower");
    EXPECT_EQ((--parsed.end()).key(), "mudSplashCooldown");
    EXPECT_TRUE(parsed["gearRatios"].is_array());
    // The unit is a choice from a list, so it must not be written as a decimal number.
    EXPECT_TRUE(parsed["speedLimitUnits"].is_number_integer());
    EXPECT_NE(json.find("\n    \"engineIdleRPM\""), std::string::npos) << "pretty-printed";

    engine::Result<DebugVehicleSettingsData> partial = DebugVehicleTuning::FromJson(R"({"vehicleMass": 1800})");
    ASSERT_TRUE(partial);
    DebugVehicleSettingsData expected;
    expected.vehicleMass = 1800;
    ExpectSameValues(partial.Value(), expected);
    // A negative amount stands for "not given", which lets an import without fuel keep what the
    // car has in its tank.
    EXPECT_EQ(partial.Value().fuelAmount, -1.0f);
}

TEST(DebugVehicleTuning, ACarTakesARecordAndGivesItBack) {
    TuningFixture f;
    const DebugVehicleSettingsData tuned = Tuned();
    // Writes the whole record into the car; CarRecord then builds a new one from the car's parts,
    // so a value lost or misplaced in either direction fails the comparison.
    ASSERT_TRUE(DebugVehicleTuning::ApplyToCar(*f.car, tuned));
    DebugVehicleSettingsData expected = tuned;
    // The vehicle package has neither: a car keeps the record's defaults.
    expected.transmissionInertia = DebugVehicleSettingsData{}.transmissionInertia;
    expected.inclineEffectCoeff = DebugVehicleSettingsData{}.inclineEffectCoeff;
    // A small tolerance is allowed here, unlike for plain JSON, because the values pass through
    // the car's own parts.
    ExpectSameValues(f.CarRecord(), expected, 1e-4f);
    // Counted by sign: -3.1 is the one reverse gear, 3.9, 2.2, 1.3 and 0.9 are the four forward
    // gears, and the neutral 0 is in neither count.
    EXPECT_EQ(f.vehicle->powertrain.transmission.ReverseGearCount(), 1);
    EXPECT_EQ(f.vehicle->powertrain.transmission.ForwardGearCount(), 4);
    // There is no separate switch in the record: a limit above zero, here 60, turns the limiter
    // on.
    EXPECT_TRUE(f.vehicle->speedLimiter.enabled);
    // The record has a single value for all wheels, so each of the four must have received it.
    for (const vehicle::Wheel& wheel : f.vehicle->wheels) {
        EXPECT_EQ(wheel.springRate, 42000.0f);
        EXPECT_EQ(wheel.damperRebound, 3600.0f);
    }

    // Without a vehicle controller there is no record and nothing is applied.
    GameObject* bare = GameObject::Create("Bare");
    auto* plain = bare->AddComponent<game::CarView>();
    EXPECT_FALSE(DebugVehicleTuning::BuildFromCar(*plain));
    EXPECT_FALSE(DebugVehicleTuning::ApplyToCar(*plain, tuned));
}

TEST(DebugVehicleTuning, ARecordIsKeptWithinTheLimits) {
    TuningFixture f;
    f.vehicle->fuel.amount = 50;
    DebugVehicleSettingsData d;
    // Idle may be at most half the limiter, so with 4000 below it 3000 becomes 2000.
    d.engineIdleRPM = 3000;
    d.revLimiterRPM = 4000;
    // Cut to 99% of the limiter: 0.99 x 4000 = 3960.
    d.upshiftRPM = 9000;
    // Raised to 1.1 times the idle. It is the limited idle that counts, 1.1 x 2000 = 2200, and not
    // the requested one, which would give 3300; the idle therefore has to be limited first.
    d.downshiftRPM = 100;
    d.maxSteerAngle = 120;
    d.fuelCapacity = 30; // no fuelAmount: the car's 50 l, kept within the new tank
    // Zero means no limit and switches the limiter off.
    d.speedLimit = 0;
    // Not a unit the car accepts, so the car keeps its present one.
    d.speedLimitUnits = 3;
    d.mudMinTorqueMultiplier = 0.9f;
    // Starts opposite to the expected result, so that the check proves the record switched it off;
    // the miles per hour below likewise show that the unit was left alone.
    f.vehicle->speedLimiter.enabled = true;
    f.vehicle->speedLimiter.units = vehicle::SpeedUnits::MilesPerHour;
    ASSERT_TRUE(DebugVehicleTuning::ApplyToCar(*f.car, d));
    const auto& engine = f.vehicle->powertrain.engine;
    EXPECT_FLOAT_EQ(engine.idleRpm, 2000.0f);
    EXPECT_FLOAT_EQ(engine.limiterRpm, 4000.0f);
    EXPECT_FLOAT_EQ(f.vehicle->powertrain.transmission.upshiftRpm, 3960.0f);
    EXPECT_FLOAT_EQ(f.vehicle->powertrain.transmission.downshiftRpm, 2200.0f);
    EXPECT_FLOAT_EQ(f.vehicle->steering.maxSteerAngle, 90.0f);
    EXPECT_FLOAT_EQ(f.vehicle->fuel.amount, 30.0f);
    EXPECT_FALSE(f.vehicle->speedLimiter.enabled);
    EXPECT_EQ(f.vehicle->speedLimiter.units, vehicle::SpeedUnits::MilesPerHour);
    EXPECT_FLOAT_EQ(f.car->mudSettings.minTorqueMultiplier, 0.5f);
}

TEST(DebugVehicleTuning, ExportAndImportGoThroughTheClipboardAndTheFields) {
    TuningFixture f;
    ASSERT_TRUE(DebugVehicleTuning::ApplyToCar(*f.car, Tuned()));
    // Taken from the car and not from Tuned(), as the car does not hold every member of the
    // record.
    const DebugVehicleSettingsData before = f.CarRecord();
    f.Press(f.panel->btn_ExportJson.Get());
    EXPECT_EQ(f.Status(), DebugVehicleTuning::StatusExported);
    // A copy, because the clipboard is overwritten further down.
    const std::string exported = Clipboard::GetText();
    EXPECT_EQ(f.panel->input_ExportJson->Text(), exported);

    // The car changes; importing the exported text from the field restores it.
    ASSERT_TRUE(DebugVehicleTuning::ApplyToCar(*f.car, DebugVehicleSettingsData{}));
    // With the clipboard empty, the import can only have used the field.
    Clipboard::SetText("");
    f.panel->input_ImportJson->SetText(exported);
    f.Press(f.panel->btn_ImportJson.Get());
    EXPECT_EQ(f.Status(), DebugVehicleTuning::StatusImported);
    ExpectSameValues(f.CarRecord(), before, 1e-4f);
    // The inputs show the imported values again.
    EXPECT_EQ(f.panel->input_VehicleMass->Text(), "2100");
    // The list is written with a comma and a space between ratios, a form that the panel's own
    // parser can read back.
    EXPECT_EQ(f.panel->input_GearRatios->Text(), "-3.1, 0, 3.9, 2.2, 1.3, 0.9");

    // A one-character field gives way to JSON on the clipboard.
    Clipboard::SetText(R"({"vehicleMass": 1750, "fuelAmount": 5})");
    // Too short to be a record, so it is taken as a stray keystroke and the clipboard is used
    // instead.
    f.panel->input_ImportJson->SetText("x");
    f.Press(f.panel->btn_ImportJson.Get());
    EXPECT_EQ(f.Status(), DebugVehicleTuning::StatusImported);
    EXPECT_FLOAT_EQ(f.body->Mass(), 1750.0f);
    // Here the amount is given, so it replaces the car's own. The other missing members fall back
    // to the record's defaults.
    EXPECT_FLOAT_EQ(f.vehicle->fuel.amount, 5.0f);

    // Nothing in the field nor on the clipboard.
    Clipboard::SetText("  ");
    // Blanks and line breaks count as empty, in the field as well as on the clipboard.
    f.panel->input_ImportJson->SetText(" \n");
    f.Press(f.panel->btn_ImportJson.Get());
    EXPECT_EQ(f.Status(), DebugVehicleTuning::StatusNothingToImport);
}

TEST(DebugVehicleTuning, AMalformedImportIsRefusedAndChangesNothing) {
    TuningFixture f;
    ASSERT_TRUE(DebugVehicleTuning::ApplyToCar(*f.car, Tuned()));
    // The whole record as text, so one comparison covers every value an import could have touched.
    const std::string before = DebugVehicleTuning::ToJson(f.CarRecord());
    struct Case {
        const char* text;
        const char* status; // the status begins with this
        const char* names;  // and names this
    };
    // Apart from "null", each text begins with a good mass of 900. If values were applied while
    // reading, the car would already have that mass when the bad part is met; reading must finish
    // before anything is applied. The last one has a fraction where a whole number is needed.
    const Case cases[] = {
        {R"({"vehicleMass": 900,)", "Ошибка: ", ""},
        {"null", "Ошибка разбора JSON.", ""},
        {R"({"vehicleMass": 900, "engineMaxPower": "fast"})", "Ошибка: ", "engineMaxPower"},
        {R"({"vehicleMass": 900, "gearRatios": [3.1, null]})", "Ошибка: ", "gearRatios"},
        {R"({"vehicleMass": 900, "brakeMaxTorque": null})", "Ошибка: ", "brakeMaxTorque"},
        {R"({"vehicleMass": 900, "speedLimitUnits": 1.5})", "Ошибка: ", "speedLimitUnits"},
    };
    // Keeps the clipboard from standing in for a refused field.
    Clipboard::SetText("");
    for (const Case& c : cases) {
        f.panel->input_ImportJson->SetText(c.text);
        f.Press(f.panel->btn_ImportJson.Get());
        EXPECT_EQ(f.Status().rfind(c.status, 0), 0u) << c.text << " -> " << f.Status();
        // An empty name is found in any text, so the first two cases make no demand here.
        EXPECT_NE(f.Status().find(c.names), std::string::npos) << f.Status();
        EXPECT_EQ(DebugVehicleTuning::ToJson(f.CarRecord()), before) << c.text;
    }

    // With no car, an import says so instead of reporting success.
    f.world->currentCarView = nullptr;
    f.panel->input_ImportJson->SetText(R"({"vehicleMass": 900})");
    f.Press(f.panel->btn_ImportJson.Get());
    EXPECT_EQ(f.Status(), DebugVehicleTuning::StatusNoCar);
    f.Press(f.panel->btn_ExportJson.Get());
    EXPECT_EQ(f.Status(), DebugVehicleTuning::StatusNoCar);
}

TEST(DebugVehicleTuning, TheInputsWriteBackWhatTheyHold) {
    TuningFixture f;
    // References into the car, so each check below reads what the last Apply left there.
    auto& engine = f.vehicle->powertrain.engine;
    auto& gearbox = f.vehicle->powertrain.transmission;
    f.hud->ToggleDebugVehiclePanel(); // opens and fills from the car
    ASSERT_TRUE(f.panel->root->ActiveSelf());
    EXPECT_EQ(f.panel->input_EngineIdleRPM->Text(), "800");
    // The car has no mud model here, so the panel reports no surface and leaves the fields of the
    // surface empty instead of showing made-up numbers.
    EXPECT_EQ(f.panel->txt_MudStatus->Text(), DebugVehicleTuning::MudStatusNoSurface);
    EXPECT_EQ(f.panel->input_MudSplashBaseSize->Text(), "");

    // Commas, semicolons and runs of spaces all separate ratios, so this gives four numbers.
    f.panel->input_GearRatios->SetText("-3.2, 0;3.8  2.1");
    f.panel->input_RevLimiterRPM->SetText("5000");
    // Judged against the limiter entered in the same Apply: half of 5000 is 2500.
    f.panel->input_EngineIdleRPM->SetText("3000"); // above half the new limiter
    f.panel->input_VehicleMass->SetText("  ");     // blank: unchanged
    f.panel->input_BrakeMaxTorque->SetText("1,5"); // no group separators: unchanged
    // Spaces around the number, a plus sign and an exponent are all accepted: this is 45.
    f.panel->input_MaxSteerAngle->SetText(" +4.5e1 ");
    f.panel->input_WheelDamperRate->SetText("NaN"); // would slip past the limits: unchanged
    // A number below the allowed range is not ignored like unreadable text; it is raised to the
    // lowest value, 0.
    f.panel->input_MudSlipBuildRate->SetText("-2");
    f.panel->input_FuelCapacity->SetText("20"); // the 60 l in the tank are cut to 20
    // Read before the press, since afterwards the old values could no longer be told from the new.
    const float brakes = f.vehicle->brakes.maxTorque;
    const float damper = f.vehicle->wheels[0].damperBump;
    f.Press(f.panel->btn_Apply.Get());
    EXPECT_EQ(gearbox.Gears(), (std::vector<float>{-3.2f, 0.0f, 3.8f, 2.1f}));
    EXPECT_EQ(gearbox.ReverseGearCount(), 1);
    EXPECT_EQ(gearbox.ForwardGearCount(), 2);
    EXPECT_FLOAT_EQ(engine.limiterRpm, 5000.0f);
    EXPECT_FLOAT_EQ(engine.idleRpm, 2500.0f);
    EXPECT_FLOAT_EQ(f.body->Mass(), 1200.0f);
    EXPECT_FLOAT_EQ(f.vehicle->brakes.maxTorque, brakes);
    EXPECT_FLOAT_EQ(f.vehicle->steering.maxSteerAngle, 45.0f);
    // Wheel 3 can be compared with the value from wheel 0 because all wheels start alike.
    EXPECT_FLOAT_EQ(f.vehicle->wheels[3].damperBump, damper);
    EXPECT_FLOAT_EQ(f.car->mudSettings.slipBuildRate, 0.0f);
    EXPECT_FLOAT_EQ(f.vehicle->fuel.capacity, 20.0f);
    EXPECT_FLOAT_EQ(f.vehicle->fuel.amount, 20.0f);

    // A rev limiter below 1.2 x the idle before the apply becomes 1.2 x idle;
    // a gear text without a number keeps the list.
    f.panel->input_EngineIdleRPM->SetText("");
    // The blank idle stays at the 2500 left by the first Apply, so the lowest limiter allowed is
    // 1.2 x 2500 = 3000 and the entered 1000 is raised to it.
    f.panel->input_RevLimiterRPM->SetText("1000");
    f.panel->input_GearRatios->SetText("none; at all");
    f.Press(f.panel->btn_Apply.Get());
    EXPECT_FLOAT_EQ(engine.limiterRpm, 3000.0f);
    EXPECT_EQ(gearbox.Gears().size(), 4u);

    // Entering another car while the panel is open shows that car.
    GameObject* other = GameObject::Create("Other car");
    other->AddComponent<Rigidbody>()->SetMass(3300);
    auto* otherCar = other->AddComponent<game::CarView>();
    otherCar->carController = other->AddComponent<vehicle::VehicleController>();
    // Changing the world's car does not refill the inputs by itself; the refresh call below does,
    // and only for an open panel.
    f.world->currentCarView = otherCar;
    f.hud->RefreshDebugVehiclePanelIfOpen();
    EXPECT_EQ(f.panel->input_VehicleMass->Text(), "3300");
    // Compares addresses: the HUD must hand out the new car's own settings and not a copy or those
    // of the car just left.
    EXPECT_EQ(f.hud->DebugMudSettings(), &otherCar->mudSettings);
}

TEST(DebugVehicleTuning, PagesShowOneAtATime) {
    TuningFixture f;
    const auto pages = f.panel->Pages();
    // The last index, -1, matches no page, so all of them must be hidden. It also leaves nothing
    // showing for the button check after the loop.
    for (int index : {0, 1, 2, 3, 4, 7, -1}) {
        f.panel->ShowPage(index);
        for (int i = 0; i < DebugVehiclePanelComponents::PageCount; ++i)
            EXPECT_EQ(pages[static_cast<size_t>(i)]->ActiveSelf(), i == index) << "page " << index;
    }
    // Checks the button's binding as well, which calling ShowPage directly would pass over.
    f.Press(f.panel->btn_PageWheels.Get());
    EXPECT_TRUE(f.panel->page_Wheels->ActiveSelf());
    EXPECT_FALSE(f.panel->page_EngineTransmission->ActiveSelf());
    // Every description label has its text.
    EXPECT_FALSE(f.panel->txt_GearRatiosDesc->Text().empty());
    EXPECT_EQ(f.panel->txt_MudSlipBuildRateDesc->Text().rfind("Набор буксования:", 0), 0u);
}

TEST(DebugVehicleTuning, LevelGrantsStopAtTheTableAndSave) {
    TuningFixture f;
    std::vector<int32_t> raised;
    // Records each level-up notice, so that missing and surplus ones both show in the list below.
    f.world->OnPlayerLeveledUp.Subscribe([&](int32_t level) { raised.push_back(level); });
    game::GameData& data = *f.world->currentGameData;
    data.CurrentPlayerLevel = 3;
    data.CurrentPlayerExperience = 70;
    f.Press(f.panel->btn_LevelUpDebug.Get());
    EXPECT_EQ(data.CurrentPlayerLevel, 4);
    // The 70 points collected towards the next level are dropped by the grant.
    EXPECT_EQ(data.CurrentPlayerExperience, 0);
    f.Press(f.panel->btn_LevelUpDebug20.Get()); // 4 + 20, stopped at the table's 5
    EXPECT_EQ(data.CurrentPlayerLevel, 5);
    f.hud->GrantDebugLevels(20, false); // unchanged: no level-up
    // A negative grant is ignored and does not take levels away.
    f.hud->GrantDebugLevels(-3, false);
    // One notice for each grant that changed the level, carrying the level reached: 4, then 5 for
    // the grant of 20. The last two grants add none.
    EXPECT_EQ(raised, (std::vector<int32_t>{4, 5}));
    // The file in the harness's data folder shows that a grant also saves the game.
    EXPECT_TRUE(std::filesystem::exists(f.harness.DataDir() / "player.data"));
}

TEST(DebugVehicleTuning, ResetPositionLiftsTheCarUprightForAFrame) {
    TuningFixture f;
    GameObject* hostObject = GameObject::Create("Host");
    hostObject->SetActive(false); // the host never starts the world
    // The config and the manager reference are in place before the host is activated, so nothing
    // that runs on activation finds them missing.
    f.world->gameConfig = std::make_shared<game::GameConfig>();
    f.world->CurrentGameManager = hostObject->AddComponent<game::GameManager>();
    hostObject->SetActive(true);
    f.body->SetPosition({3, 1, 4});
    // A car tipped forward and to the side; only the 40 degrees of heading should survive the
    // reset.
    f.body->SetRotation(Quaternion::Euler(25, 40, -15));
    f.body->SetVelocity({5, 0, 0});
    f.Press(f.panel->btn_ResetPosition.Get());
    // While kinematic, the body is not moved by forces or contacts, so it stays at the new pose
    // until it is released.
    EXPECT_TRUE(f.body->IsKinematic());
    // Two units above the old height of 1, which frees a car that is stuck in the ground.
    EXPECT_NEAR(f.body->Position().y, 3.0f, 1e-4f);
    const Vector3 angles = f.body->Rotation().EulerAngles();
    EXPECT_NEAR(angles.x, 0.0f, 0.01f);
    EXPECT_NEAR(angles.z, 0.0f, 0.01f);
    EXPECT_NEAR(angles.y, 40.0f, 0.5f);
    EXPECT_EQ(f.body->Velocity(), Vector3());
    // Stepping frames is what releases the body again; the button press alone leaves it kinematic.
    f.harness.Step(2);
    EXPECT_FALSE(f.body->IsKinematic());
}

// As the game ships, Initialize hides the panel and every button that would
// open it, and nothing binds them: pressing them does nothing.
TEST(DebugVehicleTuning, AsShippedThePanelIsHiddenAndUnbound) {
    test::EngineHarness harness;
    game::RegisterGameTypes();
    game::GameWorld* world = game::GameWorld::GetOrMake();
    world->currentGameData = std::make_shared<game::GameData>();
    worldgen::DebugPanelScene::Ids ids;
    nlohmann::ordered_json canvas = {{"name", "Canvas"},
                                     {"id", 1},
                                     {"components", {{{"type", "Canvas"}}}},
                                     {"children", {worldgen::DebugPanelScene::Build(10, ids)}}};
    harness.DefineSceneJson("DebugPanel", nlohmann::ordered_json{{"objects", {canvas}}}.dump());
    harness.LoadScene("DebugPanel");
    auto* panel = Object::FindObjectOfType<DebugVehiclePanelComponents>(true);
    GameObject* dashboard = GameObject::Create("Dashboard");
    dashboard->SetActive(false);
    auto* ui = dashboard->AddComponent<game::DashboardUIComponents>();
    ui->debugVehiclePanelComponents = panel;
    // Buttons that the HUD refers to but the debug scene does not contain.
    auto makeButton = [](const char* name) { return GameObject::Create(name)->AddComponent<game::MyButton>(); };
    ui->btn_OpenDebugPanel = makeButton("btn_OpenDebugPanel");
    ui->btn_OpenControllerDebug = makeButton("btn_OpenControllerDebug");
    ui->btn_UnloadAllChunks = makeButton("btn_UnloadAllChunks");
    ui->controllerDebugPanel = GameObject::Create("controllerDebugPanel");
    // Switched on first, so that finding it hidden below proves Initialize did it.
    panel->root->SetActive(true);

    game::UIController hud(ui, nullptr, nullptr);
    // InitDebugVehiclePanel is not called after this, and that is the call that binds the panel.
    hud.Initialize();
    EXPECT_FALSE(panel->root->ActiveSelf());
    // The shipped HUD holds no tuning panel at all.
    worldgen::HudScene::Ids hudIds;
    // Looks for the component's type name in the generated scene text, which covers every object
    // in it at any depth.
    EXPECT_EQ(worldgen::HudScene::Build(100, 0, hudIds).dump().find("DebugVehiclePanelComponents"), std::string::npos);
    EXPECT_FALSE(ui->controllerDebugPanel->ActiveSelf());
    EXPECT_FALSE(ui->btn_OpenDebugPanel->GetGameObject().ActiveSelf());
    EXPECT_FALSE(ui->btn_OpenControllerDebug->GetGameObject().ActiveSelf());
    EXPECT_FALSE(ui->btn_UnloadAllChunks->GetGameObject().ActiveSelf());

    // Shown again by hand, so the press tests the missing binding and not just the hidden button.
    ui->btn_OpenDebugPanel->GetGameObject().SetActive(true);
    PressButton(ui->btn_OpenDebugPanel.Get());
    EXPECT_FALSE(panel->root->ActiveSelf());
    panel->root->SetActive(true);
    PressButton(panel->btn_ExportJson.Get());
    EXPECT_EQ(panel->txt_JsonStatus->Text(), "");
    // The panel was visible for this press too, so an export would have left its text here and a
    // status above.
    EXPECT_EQ(Clipboard::GetText(), "");
    hud.Dispose();
}

namespace {

// Stands in for the car's mud model: only the surface under the car matters.
class SurfaceUnderCar : public game::CarMudModel {
public:
    // Takes the surface that GetCurrentGroundPaint reports; the panel edits whatever that returns.
    explicit SurfaceUnderCar(game::GroundPaint* surface) : surface(surface) {}
    // The remaining overrides do nothing or return zero, so any change the test sees on the car or
    // surface comes from the panel.
    void UpdateSnowFolding() override {}
    void PhysicsUpdate() override {}
    void SetWinchTargetResistanceMultiplier(float) override {}
    void SetWinchExtractionState(bool, bool) override {}
    void SetTutorialSinkAssist(float, float) override {}
    float GetAccumulatedSink01() const override { return 0.0f; }
    game::GroundPaint* GetCurrentGroundPaint() const override { return surface.Get(); }
    void CleanCarFully() override {}
    void SetDecalColor(Color) override {}
    void LogSnowFoldingDiagnostic() override {}

private:
    Ref<game::GroundPaint> surface;
};

} // namespace

TEST(DebugVehicleTuning, TheSurfaceUnderTheCarIsShownAndEdited) {
    TuningFixture f;
    GameObject* ground = GameObject::Create("Mud");
    // Three different numbers, so a mix-up of axes shows: the colour inputs of the panel show and
    // write this scale.
    ground->GetTransform().SetLocalScale({2, 1, 3});
    auto* renderer = ground->AddComponent<MeshRenderer>();
    auto material = std::make_shared<Material>();
    material->SetFloat("_DisplacementStrength", 0.4f);
    // Shared by whoever uses the material, so the panel's edit must go to the renderer's own
    // instance and not here.
    renderer->SetSharedMaterial(material);
    auto* surface = ground->AddComponent<game::GroundPaint>();
    // Must be in place before the panel opens, because opening is when the inputs are filled from
    // the surface.
    f.car->_mudController = std::make_unique<SurfaceUnderCar>(surface);

    f.hud->ToggleDebugVehiclePanel();
    EXPECT_EQ(f.panel->txt_MudStatus->Text(), DebugVehicleTuning::MudStatusOnSurface);
    EXPECT_EQ(f.panel->input_MudMaxEffectiveDepth->Text(), "0.4");
    EXPECT_EQ(f.panel->input_MudMaxMotorTorqueReduction->Text(), "0.8");
    // In spite of its name, this input holds the z scale, 3; R and G stand for x and y in the same
    // way.
    EXPECT_EQ(f.panel->input_MudMaterialColorB->Text(), "3");

    // Below the range, so the depth ends at 0. The next two are limited likewise: 1.5 comes down
    // to 1 and 0.01 goes up to 0.1.
    f.panel->input_MudMaxEffectiveDepth->SetText("-1");
    f.panel->input_MudMaxMotorTorqueReduction->SetText("1.5");
    f.panel->input_MudSplashBaseSize->SetText("0.01");
    // A scale of zero would flatten the object, so x stops at 0.01. The unreadable text for y
    // leaves it at 1, and z keeps the 3 its input already showed.
    f.panel->input_MudMaterialColorR->SetText("0");
    f.panel->input_MudMaterialColorG->SetText("what");
    f.Press(f.panel->btn_Apply.Get());
    // The depth is kept in the material and not in the surface component, so it is read back
    // through the renderer.
    EXPECT_FLOAT_EQ(renderer->GetMaterial(0)->GetFloat("_DisplacementStrength"), 0.0f);
    EXPECT_FLOAT_EQ(material->GetFloat("_DisplacementStrength"), 0.4f) << "the shared material is left alone";
    EXPECT_FLOAT_EQ(surface->maxMotorTorqueReduction, 1.0f);
    EXPECT_FLOAT_EQ(surface->splashBaseSize, 0.1f);
    EXPECT_EQ(ground->GetTransform().LocalScale(), Vector3(0.01f, 1, 3));
}
