/*
 * Checks the parts of a car: opening doors, the trigger that lets a player enter, crane attachment
 * points and the guide line. A shared fixture builds a car with a trigger and some doors, and the
 * first step lets these parts find one another. Door tests then call Open or Close and step until
 * the flags change, since a swing takes many frames. The last test loads the same kinds of parts
 * from a JSON scene, which covers their registered type names and the references between them.
 */
#include "engine/log/Log.h"
#include "engine/object/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/LineRenderer.h"
#include "engine/scene/SceneManager.h"
#include "game/core/GameTypes.h"
#include "game/core/GameWorld.h"
#include "game/vehicles/CarCraneView.h"
#include "game/vehicles/CarPartOpenable.h"
#include "game/vehicles/CarView.h"
#include "game/vehicles/CraneAttachmentPointView.h"
#include "game/vehicles/LineHelper.h"
#include "game/vehicles/TagEnterVehicleTrigger.h"
#include "support/EngineHarness.h"
#include "support/ExpectNear.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace engine;
using namespace game;
using testsupport::ExpectNear;

namespace {

GameObject* Child(GameObject* parent, const std::string& name) {
    GameObject* child = GameObject::Create(name);
    child->GetTransform().SetParent(&parent->GetTransform(), false);
    return child;
}

// A car with an enter trigger and a number of doors that open about y.
struct DoorCar {
    explicit DoorCar(int doorCount, float openSpeed = 3.0f, float openedYaw = 90.0f) {
        // The world comes first because a door that starts without one never moves. The doors'
        // fields are filled in before any step, so they are set when the doors start.
        GameWorld::GetOrMake();
        root = GameObject::Create("Car");
        car = root->AddComponent<CarView>();
        trigger = Child(root, "EnterTrigger")->AddComponent<TagEnterVehicleTrigger>();
        for (int i = 0; i < doorCount; ++i) {
            GameObject* object = Child(root, "Door" + std::to_string(i));
            auto* door = object->AddComponent<CarPartOpenable>();
            door->OpenedAngle = Vector3(0, openedYaw, 0);
            door->OpenSpeed = openSpeed;
            door->insidePointer = Child(object, "Inside");
            door->outsidePointer = Child(object, "Outside");
            car->doors.emplace_back(door);
            doors.push_back(door);
        }
    }
    bool TriggerActive() const { return trigger->GetGameObject().ActiveSelf(); }

    GameObject* root = nullptr;
    CarView* car = nullptr;
    TagEnterVehicleTrigger* trigger = nullptr;
    std::vector<CarPartOpenable*> doors;
};

// Degrees still to go to the open rotation; exactly 0 once the door has snapped into place.
float AngleToOpen(const CarPartOpenable& door) {
    return CarPartOpenable::AngleBetween(door.GetTransform().LocalRotation(), door.openedRotation);
}

} // namespace

TEST(CarPartOpenable, ClosesInByItsShareOfTheRemainingAngleAndSnapsTheLastDegree) {
    test::EngineHarness harness(1.0 / 60.0);
    // A small swing, where the normalised blend is close to a share of the angle.
    DoorCar car(1, 0.25f, 30.0f);
    CarPartOpenable& door = *car.doors[0];
    // The first step starts the parts: the pointers are hidden, and the trigger and the car are
    // linked to each other although the fixture never did so.
    harness.Step();
    EXPECT_FALSE(door.insidePointer->ActiveSelf()) << "pointers hidden at start";
    EXPECT_FALSE(door.outsidePointer->ActiveSelf());
    EXPECT_EQ(car.trigger->carView.Get(), car.car);
    EXPECT_EQ(car.car->enterVehicleTrigger.Get(), car.trigger);

    door.Open();
    float before = AngleToOpen(door);
    harness.Step();
    float after = AngleToOpen(door);
    // The share per frame is speed times frame time, 0.25 / 60, or about 0.0042. From 30 degrees
    // that is a first move of about 0.125 degrees.
    EXPECT_NEAR(1.0f - after / before, 0.25f / 60.0f, 0.0002f) << "about 0.4% of the remaining angle";
    EXPECT_FALSE(door.IsOpen);

    // The share stays the same, so the door slows down as it nears the end.
    before = after;
    harness.Step();
    EXPECT_NEAR(before - AngleToOpen(door), (before) * 0.25f / 60.0f, 0.01f);

    // Shrinking from 30 degrees to the last one at this rate takes about 815 frames, so the limit
    // of 1800 leaves ample room.
    ASSERT_TRUE(harness.StepUntil([&] { return door.IsOpen; }, 60 * 30));
    // A swing that takes a share of what remains would never quite arrive; the snap makes an exact
    // comparison with 0 possible.
    EXPECT_EQ(AngleToOpen(door), 0.0f) << "snapped onto the open rotation";
    EXPECT_FALSE(door.isTryOpen);
    EXPECT_TRUE(door.insidePointer->ActiveSelf());
}

TEST(CarPartOpenable, OpenReversesAClosingAtOnceAndIsOpenWaitsForTheSwingsEnd) {
    test::EngineHarness harness(1.0 / 60.0);
    DoorCar car(1);
    CarPartOpenable& door = *car.doors[0];
    harness.Step();
    door.Open();
    ASSERT_TRUE(harness.StepUntil([&] { return door.IsOpen; }));

    door.Close();
    harness.Step(10);
    // IsOpen changes at the end of a swing, so code that needs to know the direction has to look
    // at isTryOpen and isTryClose.
    EXPECT_TRUE(door.IsOpen) << "still counts as open while it swings shut";
    const float closingFrom = AngleToOpen(door);
    EXPECT_GT(closingFrom, 1.0f);

    // Both flags change inside the call, before any step, so the door is never opening and closing
    // at the same time.
    door.Open();
    EXPECT_TRUE(door.isTryOpen);
    EXPECT_FALSE(door.isTryClose);
    harness.Step();
    EXPECT_LT(AngleToOpen(door), closingFrom) << "moving open again";
    ASSERT_TRUE(harness.StepUntil([&] { return !door.isTryOpen; }));
    EXPECT_TRUE(door.IsOpen);

    door.Close();
    ASSERT_TRUE(harness.StepUntil([&] { return !door.isTryClose; }));
    EXPECT_FALSE(door.IsOpen);
    EXPECT_EQ(CarPartOpenable::AngleBetween(door.GetTransform().LocalRotation(), door.closedRotation), 0.0f);
    EXPECT_FALSE(door.insidePointer->ActiveSelf());
}

TEST(CarPartOpenable, TheEnterTriggerGoesOffOnlyWhenTheLastOpenPartHasClosed) {
    test::EngineHarness harness(1.0 / 60.0);
    DoorCar car(2);
    harness.Step();
    // The trigger is switched off by hand so that the next check can show Open switching it on,
    // without a step and long before the door counts as open.
    car.trigger->GetGameObject().SetActive(false);

    car.doors[0]->Open();
    EXPECT_TRUE(car.TriggerActive()) << "enterable at once";
    car.doors[1]->Open();
    ASSERT_TRUE(harness.StepUntil([&] { return car.doors[0]->IsOpen && car.doors[1]->IsOpen; }));
    EXPECT_FALSE(car.car->isAllDoorsClosed());

    car.doors[0]->Close();
    ASSERT_TRUE(harness.StepUntil([&] { return !car.doors[0]->isTryClose; }));
    // One door has closed but the other is still open, so the car must stay enterable.
    EXPECT_TRUE(car.TriggerActive());
    car.doors[1]->Close();
    ASSERT_TRUE(harness.StepUntil([&] { return !car.doors[1]->isTryClose; }));
    EXPECT_TRUE(car.car->isAllDoorsClosed());
    EXPECT_FALSE(car.TriggerActive());

    // A door still swinging open has not counted as open yet; the other one
    // closing must not make the car unenterable under it.
    car.doors[0]->Open();
    ASSERT_TRUE(harness.StepUntil([&] { return car.doors[0]->IsOpen; }));
    // The first door gets a head start of 30 frames, half a second, so that it finishes closing
    // while the second is still opening.
    car.doors[0]->Close();
    harness.Step(30);
    car.doors[1]->Open();
    ASSERT_TRUE(harness.StepUntil([&] { return !car.doors[0]->isTryClose; }));
    // Confirms that the overlap really happened; had the second door already been open, the check
    // below would prove nothing new.
    EXPECT_TRUE(car.doors[1]->isTryOpen);
    EXPECT_TRUE(car.TriggerActive());
    ASSERT_TRUE(harness.StepUntil([&] { return car.doors[1]->IsOpen; }));
    EXPECT_TRUE(car.TriggerActive());
}

TEST(CarPartOpenable, AnOpenedAngleEqualToTheClosedRotationSnapsOnTheFirstFrame) {
    test::EngineHarness harness;
    DoorCar car(1, 0.25f);
    CarPartOpenable& door = *car.doors[0];
    // The door is turned before its first step, so its closed rotation is already 90 degrees, the
    // same as its opened angle. No angle remains, and even this slow speed finishes in one frame.
    door.GetTransform().SetLocalEulerAngles(Vector3(0, 90, 0));
    harness.Step();
    door.Open();
    harness.Step();
    EXPECT_TRUE(door.IsOpen);
    EXPECT_FALSE(door.isTryOpen);
}

TEST(CarPartOpenable, WithoutAWorldOrACarItStaysStillOrSwingsAlone) {
    test::EngineHarness harness;
    // No world when it started: nothing moves.
    GameObject* loose = GameObject::Create("Hood");
    auto* hood = loose->AddComponent<CarPartOpenable>();
    hood->OpenedAngle = Vector3(-60, 0, 0);
    // At the harness's step of 1/30 second this speed covers the whole remaining angle in one
    // frame, so ten still frames cannot be put down to a slow swing.
    hood->OpenSpeed = 30.0f;
    harness.Step();
    hood->Open();
    harness.Step(10);
    EXPECT_FALSE(hood->IsOpen);
    EXPECT_EQ(loose->GetTransform().LocalRotation(), Quaternion::Identity());

    // With a world but no car: swings, and there is no trigger to switch.
    GameWorld::GetOrMake();
    // This part starts after the world was made, so it moves. It has no car above it, and both
    // swings must finish without a trigger to switch.
    auto* second = GameObject::Create("Door")->AddComponent<CarPartOpenable>();
    second->OpenedAngle = Vector3(0, 80, 0);
    second->OpenSpeed = 30.0f;
    harness.Step();
    second->Open();
    EXPECT_TRUE(harness.StepUntil([&] { return second->IsOpen; }, 100));
    second->Close();
    EXPECT_TRUE(harness.StepUntil([&] { return !second->isTryClose; }, 100));
}

TEST(CarPartOpenable, SaysSoWhileThePlayerLooksAtIt) {
    test::EngineHarness harness;
    LogCapture log;
    DoorCar car(2);
    auto* collider = car.doors[0]->GetGameObject().AddComponent<BoxCollider>();
    harness.Step();
    EXPECT_FALSE(log.Has(LogLevel::Info, "Looking at car part openable!"));
    // The hit is written straight into the world's inputs, in place of a real look by the player.
    // It holds the simulated collider, which must exist for the part to be matched.
    GameWorld::Self->PlayerInputs.raycastHit.collider = collider->Simulated();
    ASSERT_NE(collider->Simulated(), nullptr);
    harness.Step(3);
    // Three steps give three messages. The second door has no collider and must stay silent.
    EXPECT_EQ(log.Count(LogLevel::Info, "Looking at car part openable!"), 3u)
        << "every frame, for the looked-at part only";
}

TEST(CraneAttachmentPointView, ListsEachEnabledPointOnce) {
    test::EngineHarness harness;
    auto* a = GameObject::Create("A")->AddComponent<CraneAttachmentPointView>();
    auto* b = GameObject::Create("B")->AddComponent<CraneAttachmentPointView>();
    // Copies the current list into a vector, so that it can be compared as a whole, order
    // included.
    auto listed = [] {
        auto all = CraneAttachmentPointView::All();
        return std::vector<CraneAttachmentPointView*>(all.begin(), all.end());
    };
    // Both points are listed as soon as they are added, without a step.
    EXPECT_EQ(listed(), (std::vector<CraneAttachmentPointView*>{a, b}));
    a->SetEnabled(true);
    a->GetGameObject().SetActive(true);
    EXPECT_EQ(listed().size(), 2u) << "enabling twice lists once";
    a->SetEnabled(false);
    a->SetEnabled(false);
    EXPECT_EQ(listed(), (std::vector<CraneAttachmentPointView*>{b}));
    a->SetEnabled(true);
    // A point that is enabled again goes to the end of the list and does not get its old place
    // back.
    EXPECT_EQ(listed(), (std::vector<CraneAttachmentPointView*>{b, a}));
    Object::Destroy(&b->GetGameObject());
    // The destroyed point has left the list by the end of this step.
    harness.Step();
    EXPECT_EQ(listed(), (std::vector<CraneAttachmentPointView*>{a}));
}

TEST(LineHelper, ArcRisesWithDistanceBetweenItsLimits) {
    struct Case {
        float distance;
        float lift;
    };
    // The lift grows evenly between distances 0.2 and 5 and is held at the limits outside them. At
    // 2.6, halfway, it is 0.15 + 0.5 * 1.1 = 0.70.
    for (const Case& c : {Case{0.0f, 0.15f}, Case{0.2f, 0.15f}, Case{2.6f, 0.70f}, Case{5.0f, 1.25f},
                          Case{40.0f, 1.25f}})
        EXPECT_NEAR(LineHelper::ArcLift(c.distance), c.lift, 1e-5f) << c.distance;

    // The ends are about 10.2 apart, so the lift is at its upper limit of 1.25. They also differ
    // in height, which makes the straight line slope.
    const Vector3 start(1, 2, 3), end(1, 4, 13);
    const auto points = LineHelper::CurvePoints(start, end);
    ExpectNear(points.front(), start);
    ExpectNear(points.back(), end);
    // The highest point lies above the straight line by roughly half the control point's lift.
    float highest = -1.0f;
    for (const Vector3& p : points) {
        // The share of the way is taken from z, so each point is compared with the straight line
        // directly below it.
        const float t = (p.z - start.z) / (end.z - start.z);
        highest = std::max(highest, p.y - (start.y + t * (end.y - start.y)));
    }
    EXPECT_GT(highest, 0.5f);
    EXPECT_LT(highest, 1.25f);
}

TEST(LineHelper, ShowDrawsToTheTargetEveryFrameUntilHidden) {
    test::EngineHarness harness;
    LogCapture log;
    GameObject* object = GameObject::Create("Guide");
    auto* line = object->AddComponent<LineRenderer>();
    auto* helper = object->AddComponent<LineHelper>();
    helper->_lineRenderer = line;
    helper->Setup(nullptr);
    EXPECT_FALSE(line->IsEnabled());

    helper->Show(nullptr);
    EXPECT_TRUE(log.Has(LogLevel::Error, "TargetTransform cannot be a null"));
    EXPECT_FALSE(line->IsEnabled());

    Transform& target = GameObject::Create("Target")->GetTransform();
    target.SetPosition(Vector3(0, 0, 3));
    helper->Show(&target);
    EXPECT_TRUE(line->IsEnabled());
    ASSERT_EQ(line->PositionCount(), LineHelper::PointsCount);
    // The line is drawn inside Show itself, so it is correct before the first step.
    ExpectNear(line->GetPosition(LineHelper::PointsCount - 1), Vector3(0, 0, 3));

    // Both ends are moved, to show that the routine reads the two positions afresh on each frame.
    target.SetPosition(Vector3(4, 1, 0));
    object->GetTransform().SetPosition(Vector3(0, 1, 0));
    harness.Step();
    ExpectNear(line->GetPosition(0), Vector3(0, 1, 0));
    ExpectNear(line->GetPosition(LineHelper::PointsCount - 1), Vector3(4, 1, 0));

    // Showing again retargets the one routine.
    Transform& other = GameObject::Create("Other")->GetTransform();
    other.SetPosition(Vector3(-2, 0, 0));
    // Keeps a copy of the old handle, since Show replaces the one in the component; the copy tells
    // whether the old routine was stopped.
    const RoutineHandle first = helper->_renderRoutine;
    helper->Show(&other);
    EXPECT_FALSE(first.IsRunning());
    harness.Step();
    ExpectNear(line->GetPosition(LineHelper::PointsCount - 1), Vector3(-2, 0, 0));

    helper->Hide();
    EXPECT_FALSE(line->IsEnabled());
    EXPECT_FALSE(helper->_renderRoutine.IsRunning());
    // The target moves after hiding, and the last point must stay where it was drawn, which shows
    // that no routine is still at work.
    other.SetPosition(Vector3(9, 9, 9));
    harness.Step();
    ExpectNear(line->GetPosition(LineHelper::PointsCount - 1), Vector3(-2, 0, 0));

    // Switching the renderer off ends the routine on its next frame.
    helper->Show(&other);
    const RoutineHandle running = helper->_renderRoutine;
    line->SetEnabled(false);
    harness.Step();
    EXPECT_FALSE(running.IsRunning());
}

TEST(CarParts, LoadFromACarSceneByTheirNames) {
    test::EngineHarness harness;
    // Registers the types before loading, because the scene names its components as text.
    RegisterGameTypes();
    GameWorld::GetOrMake();
    // References are given by id. Some ids belong to components, such as door 3, and some to
    // objects: "_lineRenderer" names object 6 and is filled with the LineRenderer on it, while
    // "cameraPoint" names object 9 and receives its transform.
    harness.DefineSceneJson("PartsCar", R"({ "objects": [
      { "name": "Car", "id": 1, "components": [
          { "type": "CarView", "fields": { "doors": [3], "craneViews": [5], "lineHelper": 7,
                                           "seats": [ { "seat": 8, "cameraPoint": 9, "playerId": "p" } ] } },
          { "type": "CarViewNew" } ], "children": [
        { "name": "Door", "id": 2, "components": [
            { "type": "CarPartOpenable", "id": 3, "fields": { "OpenedAngle": {"x": 0, "y": 70, "z": 0},
                                                             "OpenSpeed": 2 } } ] },
        { "name": "Trigger", "components": [ { "type": "TagEnterVehicleTrigger" } ] },
        { "name": "Hook", "id": 4, "components": [
            { "type": "CarCraneView", "id": 5, "fields": { "crane": 4, "pullSpeed": 3 } },
            { "type": "CraneAttachmentPointView" } ] },
        { "name": "Guide", "id": 6, "components": [
            { "type": "LineRenderer" }, { "type": "LineHelper", "id": 7, "fields": { "_lineRenderer": 6 } } ] },
        { "name": "Seat", "id": 8 }, { "name": "Eye", "id": 9 }
      ] } ] })");
    // The capture starts before the load, so an unknown type or a broken reference reported as an
    // error would be counted.
    LogCapture log;
    ASSERT_TRUE(harness.LoadScene("PartsCar").IsValid());
    harness.Step();
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
    auto* car = GameObject::Find("Car")->GetComponent<CarView>();
    ASSERT_NE(car, nullptr);
    ASSERT_EQ(car->doors.size(), 1u);
    ASSERT_TRUE(car->doors[0]);
    EXPECT_FLOAT_EQ(car->doors[0]->OpenSpeed, 2.0f);
    // The scene text does not set this link or the enter trigger; the parts make both when they
    // start.
    EXPECT_EQ(car->doors[0]->carView.Get(), car);
    ASSERT_TRUE(car->enterVehicleTrigger);
    ASSERT_EQ(car->craneViews.size(), 1u);
    EXPECT_FLOAT_EQ(car->craneViews[0]->pullSpeed, 3.0f);
    // The scene leaves this field out, so it keeps its default of 1000.
    EXPECT_FLOAT_EQ(car->craneViews[0]->pullStrength, 1000.0f);
    EXPECT_EQ(car->craneViews[0]->crane.Get(), GameObject::Find("Car/Hook"));
    ASSERT_TRUE(car->lineHelper);
    EXPECT_TRUE(car->lineHelper->_lineRenderer);
    ASSERT_EQ(car->seats.size(), 1u);
    EXPECT_EQ(car->seats[0].cameraPoint.Get(), &GameObject::Find("Car/Eye")->GetTransform());
    EXPECT_EQ(car->seats[0].playerId, "p");
    EXPECT_EQ(CraneAttachmentPointView::All().size(), 1u);
}
