/*
 * Builds small cars in code, or from a JSON scene, inside a headless engine harness, and checks
 * the preset, snow cover, decoration and sticker components on them. A test creates the harness
 * first, sets fields, then calls methods directly or advances frames with Step when the result
 * depends on start-up or per-frame work. The layout tests share one expectation table, whose rows
 * are compared with the controller and the four wheel colliders. Errors that the components report
 * instead of throwing are read back through a log capture, which has to exist before the call
 * under test.
 */
#include "engine/log/Log.h"
#include "engine/object/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/vehicle/SimpleCarController.h"
#include "engine/vehicle/WheelCollider.h"
#include "game/core/GameTypes.h"
#include "game/vehicles/CarCustomization.h"
#include "game/vehicles/CarPreset.h"
#include "game/vehicles/CarSnowCover.h"
#include "game/vehicles/StickerController.h"
#include "game/util/RigidbodyRotator.h"
#include "support/EngineHarness.h"
#include "support/ExpectNear.h"

#include <gtest/gtest.h>

#include <array>
#include <fstream>

using namespace engine;
using namespace game;
using engine::vehicle::DriveType;
using engine::vehicle::SimpleCarController;
using engine::vehicle::WheelCollider;
using testsupport::ExpectNear;

namespace {

// Makes a new object on each call, even if the parent already has a child of that name. The name
// lookup test depends on this to get several objects called "X".
GameObject* Child(GameObject* parent, const std::string& name) {
    GameObject* child = GameObject::Create(name);
    child->GetTransform().SetParent(&parent->GetTransform(), false);
    return child;
}

// A car with a preset, a simple controller, four wheel colliders and the four
// named wheel pivots (under a "Body" object, found by name).
struct PresetCar {
    // Fills the wheel fields but leaves the preset's pivot fields empty, so a test that reads them
    // proves the component found the pivots by itself. The collider objects are called plain "FL"
    // to "RR"; tests that need "Wheel_.." names add or rename objects themselves.
    PresetCar() {
        root = GameObject::Create("PresetCar");
        root->AddComponent<Rigidbody>()->SetMass(1000);
        controller = root->AddComponent<SimpleCarController>();
        preset = root->AddComponent<CarPreset>();
        preset->carController = controller;
        GameObject* colliders = Child(root, "WheelColliders");
        // This order fixes the index used by wheels, pivots and Yaw: 0 and 1 are the front pair, 2
        // and 3 the rear pair, left before right. ExpectRow relies on it.
        const std::array<const char*, 4> names{"FL", "FR", "RL", "RR"};
        GameObject* body = Child(root, "Body");
        for (size_t i = 0; i < 4; ++i) {
            wheels[i] = Child(colliders, names[i])->AddComponent<WheelCollider>();
            pivots[i] = Child(body, std::string("Pivot_Wheel_") + names[i]);
            // All three angles are non-zero, so a test can tell a reset of the yaw alone from a
            // reset of the whole rotation.
            pivots[i]->GetTransform().SetLocalEulerAngles(Vector3(10, 25, 5));
        }
        preset->WheelFL = wheels[0];
        preset->WheelFR = wheels[1];
        preset->WheelRL = wheels[2];
        preset->WheelRR = wheels[3];
        preset->wheelColliders = colliders;
    }
    // Local yaw in degrees: 25 as built, 0 once the preset or ResetRotation has straightened the
    // pivot.
    float Yaw(int i) const { return pivots[i]->GetTransform().LocalEulerAngles().y; }

    GameObject* root = nullptr;
    SimpleCarController* controller = nullptr;
    CarPreset* preset = nullptr;
    std::array<WheelCollider*, 4> wheels{};
    std::array<GameObject*, 4> pivots{};
};

// Expected result of one layout. The front values apply to wheels 0 and 1, the rear values to
// wheels 2 and 3; the float columns are multipliers, not angles or forces.
struct Row {
    Preset preset;
    DriveType drive;
    bool frontSteer, rearSteer, frontHandbrake, rearHandbrake;
    float frontSteering, rearSteering, frontBraking, rearBraking;
};

// Other tests pick rows by position, Table[0] for Front and Table[1] for Rear, so new rows belong
// at the end. Reading the Rear row: both axles brake, the front at 0.75 and the rear at 1, and the
// handbrake acts on the front wheels.
const Row Table[] = {
    {Preset::Front, DriveType::FrontWheelDrive, true, false, false, true, 1, 0.05f, 1, 0.75f},
    {Preset::Rear, DriveType::RearWheelDrive, true, false, true, false, 1, 0, 0.75f, 1},
    {Preset::All, DriveType::AllWheelDrive, true, false, true, true, 1, -1, 1, 0},
};

// Compares the live controller and wheels with a row without stepping the engine, so it can be
// called straight after SetPreset to prove that the change is immediate.
void ExpectRow(const PresetCar& car, const Row& row) {
    EXPECT_EQ(car.controller->driveType, row.drive);
    EXPECT_FALSE(car.controller->inverseInput);
    for (int i = 0; i < 4; ++i) {
        // Adds the wheel index to a failure message; without it a mismatch would not show which of
        // the four wheels was wrong.
        SCOPED_TRACE(i);
        const bool front = i < 2;
        const WheelCollider& w = *car.wheels[i];
        EXPECT_EQ(w.steer, front ? row.frontSteer : row.rearSteer);
        EXPECT_EQ(w.handbrake, front ? row.frontHandbrake : row.rearHandbrake);
        EXPECT_FLOAT_EQ(w.steeringMultiplier, front ? row.frontSteering : row.rearSteering);
        EXPECT_FLOAT_EQ(w.brakingMultiplier, front ? row.frontBraking : row.rearBraking);
    }
}

} // namespace

TEST(CarPreset, EachLayoutSetsTheControllerAndTheFourWheels) {
    for (const Row& row : Table) {
        SCOPED_TRACE(static_cast<int>(row.preset));
        // A fresh harness and car for each row keep one layout's settings from satisfying the
        // checks of the next.
        test::EngineHarness harness;
        PresetCar car;
        car.preset->preset = row.preset;
        // The inverted input and the skid marks start at the opposite of what is expected, so the
        // checks pass only if start-up really writes them.
        car.controller->inverseInput = true;
        for (WheelCollider* w : car.wheels) w->drawSkidMarks = true;
        harness.Step();
        ExpectRow(car, row);
        for (WheelCollider* w : car.wheels) EXPECT_FALSE(w->drawSkidMarks) << "traces off at start";
        EXPECT_EQ(car.preset->Pivot_Wheel_RL.Get(), car.pivots[2]) << "pivots found by name";
    }
}

TEST(CarPreset, FrontSetAtRunTimeReconfiguresAndZeroesTheRearPivotsEveryFrame) {
    test::EngineHarness harness;
    PresetCar car;
    // All is the starting point because it leaves the pivots alone: the yaw of 25 is still there
    // after a frame, and any later zero must come from the Front or Rear layout.
    car.preset->preset = Preset::All;
    harness.Step();
    EXPECT_NEAR(car.Yaw(2), 25.0f, 1e-3f) << "All leaves every pivot";

    car.preset->SetPreset(Preset::Front);
    EXPECT_EQ(car.preset->GetPreset(), Preset::Front);
    // Checked before the next Step: the wheel and controller settings change inside SetPreset,
    // while the pivots are looked at after a frame.
    ExpectRow(car, Table[0]);
    // The All layout had switched the front handbrake on, so this shows that a layout also clears
    // flags left by the previous one.
    EXPECT_FALSE(car.wheels[0]->handbrake);
    harness.Step();
    EXPECT_NEAR(car.Yaw(2), 0.0f, 1e-3f);
    EXPECT_NEAR(car.Yaw(3), 0.0f, 1e-3f);
    // Only the yaw is zeroed; the pitch of 10 and the roll of 5 survive.
    ExpectNear(car.pivots[2]->GetTransform().LocalEulerAngles(), Vector3(10, 0, 5), 1e-3f);
    EXPECT_NEAR(car.Yaw(0), 25.0f, 1e-3f) << "front pivots keep their angle";
    // Turns a pivot again after it was straightened. A preset that zeroed it once, on the change
    // of layout, would leave it at 40.
    car.pivots[3]->GetTransform().SetLocalEulerAngles(Vector3(0, 40, 0));
    harness.Step();
    EXPECT_NEAR(car.Yaw(3), 0.0f, 1e-3f) << "every frame";

    // Rear straightens the front pair instead. Those pivots still had their yaw of 25 from
    // construction.
    car.preset->SetPreset(Preset::Rear);
    harness.Step();
    EXPECT_NEAR(car.Yaw(0), 0.0f, 1e-3f);
    EXPECT_NEAR(car.Yaw(1), 0.0f, 1e-3f);
}

TEST(CarPreset, AValueThatIsNoLayoutOnlyLooksThePivotsUp) {
    test::EngineHarness harness;
    PresetCar car;
    car.preset->SetPreset(Preset::Rear);
    // Emptied so that the check below proves a new lookup and not a leftover from an earlier one.
    car.preset->Pivot_Wheel_FL.Reset();
    // The value 7 matches no row of the table. The pivots are still searched for, but the wheels
    // and the controller keep the Rear settings.
    car.preset->Installation(static_cast<Preset>(7));
    EXPECT_EQ(car.preset->Pivot_Wheel_FL.Get(), car.pivots[0]);
    ExpectRow(car, Table[1]);
}

TEST(CarPreset, FindsObjectsByNameDepthFirstInactiveOnesToo) {
    test::EngineHarness harness;
    LogCapture log;
    GameObject* root = GameObject::Create("Root");
    GameObject* a = Child(root, "A");
    GameObject* deep = Child(a, "X");
    GameObject* b = Child(root, "X");
    GameObject* hidden = Child(b, "X");
    hidden->SetActive(false);
    // The tree is Root > A > X and Root > X > X. A breadth-first search would return b, which sits
    // directly under Root; depth first enters A before it and returns deep.
    EXPECT_EQ(CarPreset::FindChildObjectByName(root, "X"), deep) << "depth first";
    EXPECT_EQ(CarPreset::FindChildObjectByName(root, "Root"), root);
    EXPECT_EQ(CarPreset::FindChildObjectByName(root, "none"), nullptr);
    EXPECT_EQ(CarPreset::FindChildObjectByName(nullptr, "X"), nullptr);
    // The list keeps the same depth-first order, parent before child, and includes the inactive
    // object.
    EXPECT_EQ(CarPreset::FindChildObjectsByName(root, "X"), (std::vector<GameObject*>{deep, b, hidden}));

    // The transform passed in keeps its own name; only what lies below it is renamed.
    CarPreset::RenameAllChildren(&a->GetTransform(), "Renamed");
    EXPECT_EQ(a->GetName(), "A");
    EXPECT_EQ(deep->GetName(), "Renamed");

    PresetCar car;
    // ResetRotation takes a name and searches the scene, which passes over inactive objects,
    // unlike FindChildObjectByName. The same call on the active pivot next to it straightens the
    // yaw and logs the name.
    car.pivots[0]->SetActive(false);
    car.preset->ResetRotation("Pivot_Wheel_FL");
    EXPECT_TRUE(log.Has(LogLevel::Error, "Object not found: Pivot_Wheel_FL")) << "inactive objects are not scene finds";
    car.preset->ResetRotation("Pivot_Wheel_FR");
    EXPECT_NEAR(car.Yaw(1), 0.0f, 1e-3f);
    EXPECT_TRUE(log.Has(LogLevel::Info, "Pivot_Wheel_FR"));
}

TEST(CarPreset, RiggingToolsPlaceDuplicateAndReportWhatIsMissing) {
    test::EngineHarness harness;
    LogCapture log;
    PresetCar car;
    car.preset->SetDefaultEmptyWheels(5);
    ExpectNear(car.pivots[1]->GetTransform().LocalPosition(), Vector3(-0.9222167f, -0.17302154f, -1.2327083f));
    // The right pivot is mirrored with a scale of -1 on x, while the left one keeps 1.
    ExpectNear(car.pivots[1]->GetTransform().LocalScale(), Vector3(-1, 1, 1));
    ExpectNear(car.pivots[0]->GetTransform().LocalScale(), Vector3(1, 1, 1));
    car.preset->SetDefaultEmptyWheels(9);
    EXPECT_TRUE(log.Has(LogLevel::Error, "SetDefaultEmptyWheels Not supported 9"));
    // Number 2 is accepted, unlike 9, but this car has no object of the name it needs, so the
    // error names that object.
    car.preset->SetDefaultEmptyWheels(2);
    EXPECT_TRUE(log.Has(LogLevel::Error, "(duplicate) PivotWheelCar2"));

    // A visual wheel without a collider loses its steering angle; one with a collider keeps it.
    GameObject* visual = Child(car.root, "Wheel_FR");
    visual->GetTransform().SetLocalEulerAngles(Vector3(0, 30, 0));
    // Gives the collider object a name of the visual wheel kind, so that the collider it carries,
    // and not its name, is what saves its angle of 30.
    car.wheels[3]->GetGameObject().SetName("Wheel_RR");
    car.wheels[3]->GetTransform().SetLocalEulerAngles(Vector3(0, 30, 0));
    car.preset->SetDefaultEmptyWheels(3);
    EXPECT_NEAR(visual->GetTransform().LocalEulerAngles().y, 0.0f, 1e-3f);
    EXPECT_NEAR(car.wheels[3]->GetTransform().LocalEulerAngles().y, 30.0f, 1e-3f);

    // The parent is taken before the replacement because the original pivot is gone afterwards.
    // From then on car.pivots[2] must not be used.
    Transform& parent = car.pivots[2]->GetTransform().Parent()->GetGameObject().GetTransform();
    car.pivots[2]->GetTransform().SetLocalPosition(Vector3(1, 2, 3));
    car.preset->DuplicateAndReplacePivotWheels();
    // The checks come after a Step, so they do not depend on the moment within the frame at which
    // the original is destroyed.
    harness.Step();
    GameObject* copy = car.preset->Pivot_Wheel_RL;
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetName(), "(duplicate) Pivot_Wheel_RL");
    EXPECT_EQ(copy->GetTransform().Parent(), &parent);
    ExpectNear(copy->GetTransform().LocalPosition(), Vector3(1, 2, 3));
    EXPECT_EQ(CarPreset::FindChildObjectByName(car.root, "Pivot_Wheel_RL"), nullptr) << "the original is gone";
    EXPECT_EQ(CarPreset::DuplicateAndReplace(nullptr), nullptr);
    EXPECT_TRUE(log.Has(LogLevel::Error, "Original object is null."));
    EXPECT_EQ(car.preset->AddRigidbodyRotator(nullptr), nullptr);
    EXPECT_TRUE(log.Has(LogLevel::Error, "Wheel pivot is null, can't add RigidbodyRotator."));

    // Leaves the raw pointers in car.wheels stale, so the result is read through the preset's own
    // field and a new search from the root.
    car.preset->DeleteAllWheelController();
    harness.Step();
    EXPECT_FALSE(car.preset->WheelFL);
    EXPECT_EQ(car.root->GetComponentInChildren<WheelCollider>(true), nullptr);
}

TEST(CarPreset, MovesTheControllersBodyInTheNextStep) {
    test::EngineHarness harness(0.02);
    PresetCar car;
    // A kinematic body is not pulled by gravity, so the pose read after the steps is the one that
    // was set and not that of a falling car.
    car.root->GetComponent<Rigidbody>()->SetKinematic(true);
    harness.Step();
    car.preset->SetNewPosition(Vector3(3, 4, 5));
    car.preset->SetNewRotation(Quaternion::Euler(0, 90, 0));
    harness.Step(2);
    ExpectNear(car.root->GetTransform().Position(), Vector3(3, 4, 5), 1e-3f);
    EXPECT_NEAR(Quaternion::Angle(car.root->GetTransform().Rotation(), Quaternion::Euler(0, 90, 0)), 0.0f, 0.1f);
    EXPECT_EQ(car.preset->GetFrontSpawnPoint(), nullptr);
    // The field holds an object but the getter returns its Transform, or null while nothing is
    // assigned.
    car.preset->frontSpawnPoint = car.pivots[0];
    EXPECT_EQ(car.preset->GetFrontSpawnPoint(), &car.pivots[0]->GetTransform());
}

TEST(CarSnowCover, ShowsOnlyForTheStoredOne) {
    struct Case {
        const char* file; // null: no settings file
        bool shown;
    };
    // Only the stored value 1 shows the snow. A missing file, a missing key and the value 2 all
    // leave it hidden.
    for (const Case& c : {Case{nullptr, false}, Case{"CarSnowCoverEnable=1\n", true},
                          Case{"CarSnowCoverEnable=2\n", false}, Case{"other=1\n", false}}) {
        SCOPED_TRACE(c.file ? c.file : "no file");
        test::EngineHarness harness;
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before the Step in which the component reads it.
        if (c.file) std::ofstream(harness.DataDir() / "save2.dat") << c.file;
        GameObject* car = GameObject::Create("Car");
        auto* cover = car->AddComponent<CarSnowCover>();
        cover->snowCover = Child(car, "Snow");
        harness.Step();
        EXPECT_EQ(cover->snowCover->ActiveSelf(), c.shown);
    }
}

TEST(CarCustomization, ShowsAndHidesItsDecorations) {
    test::EngineHarness harness;
    GameObject* car = GameObject::Create("Car");
    auto* custom = car->AddComponent<CarCustomization>();
    custom->SetFlashinglight(true); // nothing set: nothing to switch
    custom->flashinglight = Child(car, "Light");
    custom->newYearsTree = Child(car, "Tree");
    custom->SetFlashinglight(false);
    custom->SetNewYearsTree(false);
    EXPECT_FALSE(custom->flashinglight->ActiveSelf());
    EXPECT_FALSE(custom->newYearsTree->ActiveSelf());
    custom->SetNewYearsTree(true);
    EXPECT_TRUE(custom->newYearsTree->ActiveSelf());
    EXPECT_FLOAT_EQ(custom->delay, 0.1f);
}

TEST(StickerController, MakesAButtonPerStickerThatTogglesIt) {
    test::EngineHarness harness;
    LogCapture log;
    PresetCar car;
    GameObject* dashboard = GameObject::Create("Dashboard");
    Child(dashboard, "Old");
    GameObject* pattern = GameObject::Create("StickerButton");
    pattern->AddComponent<Button>();
    // The pattern stands outside the dashboard and is only a template, so it does not count among
    // the dashboard's children below.
    pattern->SetActive(false);
    for (const char* name : {"Flames", "Stripes"}) {
        GameObject* sticker = Child(car.root, name);
        sticker->SetActive(false);
        car.preset->Stickers.push_back({sticker, {}});
    }
    StickerController stickers(dashboard, pattern, nullptr);
    stickers.preset = car.preset;
    stickers.InitializeButtons();
    harness.Step();
    ASSERT_EQ(dashboard->GetTransform().ChildCount(), 2) << "the old child went, one button per sticker came";
    // Buttons follow the order of the Stickers list, so child 1 belongs to "Stripes". Clicking it
    // must leave "Flames" alone, and a second click must undo the first.
    auto* second = dashboard->GetTransform().GetChild(1)->GetGameObject().GetComponent<Button>();
    ASSERT_NE(second, nullptr);
    second->OnClick().Invoke();
    EXPECT_TRUE(car.preset->Stickers[1].Object->ActiveSelf());
    EXPECT_FALSE(car.preset->Stickers[0].Object->ActiveSelf());
    second->OnClick().Invoke();
    EXPECT_FALSE(car.preset->Stickers[1].Object->ActiveSelf());

    GameObject* select = GameObject::Create("Select");
    // The static form toggles the sticker and sets the selection mark to match: the sticker was
    // off, so both end up on.
    StickerController::ToggleSticker(car.preset->Stickers[0].Object, select);
    EXPECT_TRUE(car.preset->Stickers[0].Object->ActiveSelf());
    EXPECT_TRUE(select->ActiveSelf());
    StickerController::ClearAllChildren(nullptr);
    EXPECT_TRUE(log.Has(LogLevel::Error, "The passed object is null."));
}

TEST(CarPreset, LoadsWithItsSimpleCarFromAScene) {
    test::EngineHarness harness;
    // The type names in the JSON have to be registered before the scene is loaded.
    RegisterGameTypes();
    // The numbers tie fields to ids: WheelFL names id 11, which is defined further down in a child
    // object, so references have to resolve forwards. Preset 1 is the Rear layout, and the other
    // three wheels stay unassigned.
    harness.DefineSceneJson("PresetCar", R"({ "objects": [
      { "name": "Car", "components": [
          { "type": "Rigidbody", "fields": { "mass": 900 } },
          { "type": "SimpleCarController", "id": 10, "fields": { "inverseInput": true, "wheelFL": 11, "maxSpeed": 60 } },
          { "type": "CarPreset", "fields": { "preset": 1, "WheelFL": 11, "carController": 10,
                                             "Stickers": [ { "Object": 12, "sprite": null } ] } } ], "children": [
        { "name": "FL", "components": [ { "type": "WheelCollider", "id": 11, "fields": { "radius": 0.4 } } ] },
        { "name": "Sticker", "id": 12 } ] } ] })");
    // Starts before the load so that errors from reading the scene count as well as those from
    // start-up.
    LogCapture log;
    ASSERT_TRUE(harness.LoadScene("PresetCar").IsValid());
    harness.Step();
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
    auto* preset = GameObject::Find("Car")->GetComponent<CarPreset>();
    ASSERT_NE(preset, nullptr);
    ASSERT_TRUE(preset->carController);
    EXPECT_EQ(preset->carController->driveType, DriveType::RearWheelDrive);
    // The scene stores true here and the layout overwrites it, while maxSpeed, which no layout
    // sets, keeps its loaded 60.
    EXPECT_FALSE(preset->carController->inverseInput);
    EXPECT_FLOAT_EQ(preset->carController->maxSpeed, 60.0f);
    ASSERT_TRUE(preset->WheelFL);
    EXPECT_FLOAT_EQ(preset->WheelFL->radius, 0.4f);
    EXPECT_TRUE(preset->WheelFL->handbrake);
    EXPECT_FLOAT_EQ(preset->WheelFL->brakingMultiplier, 0.75f);
    ASSERT_EQ(preset->Stickers.size(), 1u);
    EXPECT_EQ(preset->Stickers[0].Object.Get(), GameObject::Find("Car/Sticker"));
}

TEST(CarPreset, WheelRotatorsReplaceTheWheelMeshesAndParticlesStop) {
    test::EngineHarness harness;
    LogCapture log;
    PresetCar car;
    GameObject* clone = GameObject::Create("Wheel_FL(Clone)(Clone)");
    // "Wheel_RR" is left out on purpose, to get the warning while the other wheels are still
    // handled.
    for (const char* name : {"Wheel_FL", "Wheel_FR", "Wheel_RL"}) Child(car.root, name)->AddComponent<MeshRenderer>();
    car.preset->AddAutoWheelsRotation(42.0f);
    // The rotator goes onto the existing clone, which is renamed, turns itself and takes its speed
    // from the car's body.
    auto* rotator = clone->GetComponent<RigidbodyRotator>();
    ASSERT_NE(rotator, nullptr);
    EXPECT_EQ(clone->GetName(), "EmptyRigidbodyRotatorWheel");
    EXPECT_EQ(rotator->targetRigidbody.Get(), car.root->GetComponent<Rigidbody>());
    EXPECT_EQ(rotator->objectToRotate.Get(), &clone->GetTransform());
    EXPECT_FLOAT_EQ(rotator->rotationSpeed, 42.0f);
    EXPECT_FALSE(CarPreset::FindChildObjectByName(car.root, "Wheel_FR")->GetComponent<MeshRenderer>()->IsEnabled());
    EXPECT_TRUE(log.Has(LogLevel::Warning, "Wheel object not found: Wheel_RR"));
    // Asking again for the same object returns its rotator, so repeated calls do not stack
    // components.
    EXPECT_EQ(car.preset->AddRigidbodyRotator(clone), rotator) << "the existing one";

    GameObject* smoke = Child(car.root, "Smoke");
    auto* particles = smoke->AddComponent<ParticleSystem>();
    particles->Play();
    car.preset->DisableAllParticleSystems();
    EXPECT_FALSE(particles->IsEmitting());
    EXPECT_FALSE(smoke->ActiveSelf());
}
