/*
 * Checks scene components by building small hierarchies, setting their public fields and stepping
 * the harness so that the engine's own callbacks run. Fields are filled in before the first step,
 * because several components read them when they start. Results are read from transforms,
 * renderers, layers, stored settings and captured log messages. Where a component depends on
 * another object, such as an invoker, a world or a rigidbody on a parent, the test creates that
 * object first.
 */
#include "engine/log/Log.h"
#include "engine/object/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/time/Time.h"
#include "game/core/GameWorld.h"
#include "game/data/SettingsTable.h"
#include "game/util/DelayedMethodInvoker.h"
#include "game/util/EnableSwitchSettings.h"
#include "game/util/EventFlag.h"
#include "game/util/FloatAndFacePlayer.h"
#include "game/util/FollowCurrentCarPosition.h"
#include "game/util/FollowParentCustom.h"
#include "game/util/MoveToChild.h"
#include "game/util/ParticleSpeedController.h"
#include "game/util/PositionBinder.h"
#include "game/util/RigidbodyRotator.h"
#include "game/util/SettingLevel.h"
#include "game/vehicles/CarView.h"
#include "support/EngineHarness.h"
#include "support/ExpectNear.h"

#include <gtest/gtest.h>

using namespace engine;
using namespace game;
using testsupport::ExpectNear;

namespace {

// Creates an object already attached to its parent, so that the tests can go on to place it in
// local coordinates.
GameObject* Child(GameObject* parent, const std::string& name) {
    GameObject* child = GameObject::Create(name);
    child->GetTransform().SetParent(&parent->GetTransform(), false);
    return child;
}

} // namespace

TEST(MoveToChild, FindsItsParentByNameAfterTheDelayOrReportsWhatItFound) {
    // Runs the same scene for a name that exists and for one that does not. The harness and the
    // log are made anew in each pass, so nothing from the first pass counts in the second. The
    // first name differs from the object's name in case, which the search has to ignore.
    for (const char* wanted : {"cargo_SLOT", "missing"}) {
        test::EngineHarness harness(0.05);
        LogCapture log;
        // The mover leaves its delay to this component and reports an error when there is none in
        // the scene.
        GameObject::Create("Invoker")->AddComponent<DelayedMethodInvoker>();
        GameObject* car = GameObject::Create("Car");
        // The car is moved and turned so that the slot's world position differs from its local
        // one; a mover that mixed up the two would miss it.
        car->GetTransform().SetPosition(Vector3(10, 0, 0));
        car->GetTransform().SetEulerAngles(Vector3(0, 90, 0));
        Child(car, "Body");
        GameObject* slot = Child(car, "Cargo_Slot");
        slot->GetTransform().SetLocalPosition(Vector3(0, 1, -2));

        GameObject* crate = GameObject::Create("Crate");
        crate->GetTransform().SetPosition(Vector3(0, 5, 0));
        crate->GetTransform().SetLocalScale(Vector3(2, 2, 2));
        auto* mover = crate->AddComponent<MoveToChild>();
        mover->findObject = true;
        mover->searchArea = &car->GetTransform();
        mover->nameFind = wanted;
        // The delay ends between the two checks: nothing has moved after 0.2 seconds, and the move
        // is done by 0.3.
        harness.StepSeconds(0.2);
        EXPECT_EQ(crate->GetTransform().Parent(), nullptr) << "waits the delay";
        harness.StepSeconds(0.1);

        if (std::string(wanted) == "cargo_SLOT") {
            EXPECT_EQ(crate->GetTransform().Parent(), &slot->GetTransform());
            ExpectNear(crate->GetTransform().Position(), slot->GetTransform().Position());
            // The crate keeps its size in the world after it has been attached.
            ExpectNear(crate->GetTransform().LossyScale(), Vector3(2, 2, 2));
            EXPECT_EQ(log.Count(LogLevel::Error), 0u);
        } else {
            EXPECT_EQ(crate->GetTransform().Parent(), nullptr);
            // A failed search warns, lists the objects it did find under the search area, and then
            // reports an error. The crate stays unattached.
            EXPECT_TRUE(log.Has(LogLevel::Warning, "Object with name 'missing' not found. Found objects:"));
            EXPECT_TRUE(log.Has(LogLevel::Info, "Found object: Body"));
            EXPECT_TRUE(log.Has(LogLevel::Info, "Found object: Cargo_Slot"));
            EXPECT_TRUE(log.Has(LogLevel::Error, "Object with name 'missing' not found in the specified search area."));
        }
    }
}

TEST(MoveToChild, ReportsMissingReferences) {
    test::EngineHarness harness;
    LogCapture log;
    // With no invoker in the scene and no fields set, both problems are reported within one step;
    // the first does not hide the second.
    GameObject::Create("Crate")->AddComponent<MoveToChild>();
    harness.Step();
    EXPECT_TRUE(log.Has(LogLevel::Error, "DelayedMethodInvoker not found"));
    EXPECT_TRUE(log.Has(LogLevel::Error, "Target parent is not set."));
}

TEST(PositionBinder, CopiesOnlyTheChosenAxes) {
    test::EngineHarness harness;
    GameObject* target = GameObject::Create("Target");
    target->GetTransform().SetLocalPosition(Vector3(1, 2, 3));
    target->GetTransform().SetLocalEulerAngles(Vector3(10, 20, 30));
    target->GetTransform().SetLocalScale(Vector3(4, 5, 6));
    auto* binder = GameObject::Create("Follower")->AddComponent<PositionBinder>();
    binder->target = &target->GetTransform();
    // One axis of each kind is left unbound, and the follower must keep its own value there: y
    // stays 9, the x rotation stays 0 and the z scale stays 1.
    binder->bindPositionY = false;
    binder->bindRotationX = false;
    binder->bindScaleZ = false;
    binder->GetTransform().SetLocalPosition(Vector3(0, 9, 0));
    harness.Step();
    ExpectNear(binder->GetTransform().LocalPosition(), Vector3(1, 9, 3));
    ExpectNear(binder->GetTransform().LocalEulerAngles(), Vector3(0, 20, 30), 1e-3f);
    ExpectNear(binder->GetTransform().LocalScale(), Vector3(4, 5, 1));
}

TEST(RigidbodyRotator, TurnsByTheDistanceTravelled) {
    test::EngineHarness harness;
    GameObject* car = GameObject::Create("Car");
    auto* body = car->AddComponent<Rigidbody>();
    // Without gravity the body moves only by the velocity set below, so the distance travelled is
    // known exactly.
    body->SetUseGravity(false);
    car->AddComponent<BoxCollider>();
    GameObject* wheel = Child(car, "Wheel");
    auto* rotator = wheel->AddComponent<RigidbodyRotator>();
    rotator->autoFindRigidbody = true;
    rotator->SetObjectRotate(wheel);
    rotator->SetSpeed(10.0f);
    // The rotator looks for the Rigidbody during this step; it is on the parent, not on the wheel
    // itself.
    harness.Step();
    ASSERT_EQ(rotator->targetRigidbody.Get(), body);
    body->SetVelocity(Vector3(0, 0, 2));
    const Quaternion before = wheel->GetTransform().LocalRotation();
    // Fifty fixed steps of 0.02 seconds make one second. At 2 units per second and 10 degrees per
    // unit the wheel turns 20 degrees. One step is worth 0.4 degrees, so the tolerance allows for
    // being one step off.
    for (int i = 0; i < 50; ++i) harness.StepDelta(Time::FixedDeltaTime());
    EXPECT_NEAR(Quaternion::Angle(before, wheel->GetTransform().LocalRotation()), 20.0f, 0.5f);
}

TEST(SettingLevel, TakesTheLowestLayerOfTheMask) {
    test::EngineHarness harness;
    LogCapture log;
    auto* layers = GameObject::Create("Marker")->AddComponent<SettingLevel>();
    // Bits 3 and 8 are set, and an object can have just one layer, so the lowest bit decides.
    layers->layerMask = (1u << 3) | (1u << 8);
    // The mask is left as it is, which names no layer: the object stays on layer 0 and an error is
    // logged.
    auto* none = GameObject::Create("Nothing")->AddComponent<SettingLevel>();
    harness.Step();
    EXPECT_EQ(layers->GetGameObject().GetLayer(), 3);
    EXPECT_EQ(none->GetGameObject().GetLayer(), 0);
    EXPECT_TRUE(log.Has(LogLevel::Error, "Layer not found: "));
}

TEST(EnableSwitchSettings, ShowsTheObjectByTheStoredSwitch) {
    test::EngineHarness harness;
    GameObject* lamp = GameObject::Create("Lamp");
    auto* toggle = GameObject::Create("Toggle")->AddComponent<EnableSwitchSettings>();
    toggle->key = "showLamp";
    toggle->enable = lamp;
    harness.Step();
    EXPECT_FALSE(lamp->ActiveSelf()) << "off when never stored";
    // A switch updates the object at once, with no step between, and stores the new state as 1 or
    // 0 under the key.
    toggle->Switch();
    EXPECT_TRUE(lamp->ActiveSelf());
    EXPECT_EQ(SettingsTable::GetInt("showLamp", 0), 1);
    toggle->Switch();
    EXPECT_FALSE(lamp->ActiveSelf());
    EXPECT_EQ(SettingsTable::GetInt("showLamp", 0), 0);
}

TEST(EventFlag, RisesOnceForTheRightLayer) {
    test::EngineHarness harness(0.1);
    GameObject* pole = GameObject::Create("Pole");
    auto* trigger = pole->AddComponent<BoxCollider>();
    auto* cloth = pole->AddComponent<MeshRenderer>();
    GameObject* flag = Child(pole, "Flag");
    GameObject* effect = Child(pole, "Fireworks");
    effect->SetActive(false);
    GameObject* sign = Child(pole, "Sign");
    auto* raiser = pole->AddComponent<EventFlag>();
    raiser->targetFlag = &flag->GetTransform();
    raiser->layerContact = 1u << 9;
    raiser->victoryEffect = effect;
    raiser->objectDisable = {sign};
    harness.Step();
    // The first step puts the flag at its low position, 0.2, wherever it was before.
    EXPECT_FLOAT_EQ(flag->GetTransform().LocalPosition().y, 0.2f);

    GameObject* walker = GameObject::Create("Walker");
    GameObject* car = GameObject::Create("Car");
    // Layer 9 is given to the car, while the collider that makes contact is on its wheel. The
    // contact has to be accepted through the object above the collider.
    car->SetLayer(9);
    auto* walkerCollider = walker->AddComponent<BoxCollider>();
    auto* wheelCollider = Child(car, "Wheel")->AddComponent<BoxCollider>();
    // The callback is called directly, so the test does not depend on the physics noticing an
    // overlap. The walker is not on the chosen layer and must change nothing.
    raiser->OnTriggerEnter(*walkerCollider);
    EXPECT_FALSE(raiser->isFlagRaising);
    raiser->OnTriggerEnter(*wheelCollider);
    EXPECT_TRUE(raiser->isFlagRaising);
    // The trigger, the pole's renderer and the listed objects are switched off in the call itself,
    // before the flag has moved.
    EXPECT_FALSE(trigger->IsEnabled());
    EXPECT_FALSE(cloth->IsEnabled());
    EXPECT_FALSE(sign->ActiveSelf());

    harness.StepSeconds(1.5);
    // The flag rises by 0.35, from 0.2 to 0.55, and is about halfway after 1.5 seconds.
    EXPECT_NEAR(flag->GetTransform().LocalPosition().y, 0.2f + 0.35f * 0.5f, 0.05f);
    // A second contact during the raise must not start it again; two seconds later the flag is at
    // the top and the effect is shown.
    raiser->OnTriggerEnter(*wheelCollider);
    harness.StepSeconds(2.0);
    EXPECT_FLOAT_EQ(flag->GetTransform().LocalPosition().y, 0.55f);
    EXPECT_TRUE(effect->ActiveSelf());
}

TEST(FollowComponents, FollowTheCarAndTheParentInTheLatePhase) {
    test::EngineHarness harness;
    auto* car = GameObject::Create("Car")->AddComponent<CarView>();
    // The marker takes the car from the world's current car, so both must exist before the first
    // step.
    GameWorld::GetOrMake()->currentCarView = car;
    auto* marker = GameObject::Create("Marker")->AddComponent<FollowCurrentCarPosition>();
    marker->positionOffset = Vector3(0, 3, 0);
    marker->updateEveryNFrames = 3;

    GameObject* parent = GameObject::Create("Parent");
    GameObject* shadow = Child(parent, "Shadow");
    shadow->GetTransform().SetLocalPosition(Vector3(1, 0, 0));
    auto* follower = shadow->AddComponent<FollowParentCustom>();
    harness.Step();

    car->GetTransform().SetPosition(Vector3(5, 0, 5));
    // Moving and turning the parent together separates the two possible results: the offset (1, 0,
    // 0) is added unturned, giving (1, 0, 10), whereas an ordinary child would swing round onto
    // the z axis.
    parent->GetTransform().SetPositionAndRotation(Vector3(0, 0, 10), Quaternion::Euler(0, 90, 0));
    harness.Step();
    // The marker is still at the origin after two steps, without even its height offset, so it has
    // not been updated yet. The next two steps include its turn.
    EXPECT_EQ(marker->GetTransform().Position(), Vector3()) << "every third frame only";
    harness.Step(2);
    ExpectNear(marker->GetTransform().Position(), Vector3(5, 3, 5));
    // A world-space offset that does not turn with the parent.
    ExpectNear(shadow->GetTransform().Position(), Vector3(1, 0, 10));
    EXPECT_NEAR(Quaternion::Angle(shadow->GetTransform().Rotation(), Quaternion::Identity()), 0.0f, 1e-3f);
    follower->followRotation = true;
    harness.Step();
    EXPECT_NEAR(Quaternion::Angle(shadow->GetTransform().Rotation(), parent->GetTransform().Rotation()), 0.0f, 1e-3f);

    // Without a current car the marker stays where it is.
    Object::Destroy(&car->GetGameObject());
    // Three steps cover one full update interval, so an update does fall due while there is no
    // car.
    harness.Step(3);
    ExpectNear(marker->GetTransform().Position(), Vector3(5, 3, 5));
}

TEST(ParticleSpeedController, PlaysFasterWithTheBodysSpeed) {
    test::EngineHarness harness;
    GameObject* car = GameObject::Create("Car");
    auto* body = car->AddComponent<Rigidbody>();
    body->SetUseGravity(false);
    car->AddComponent<BoxCollider>();
    GameObject* exhaust = Child(car, "Exhaust");
    auto* smoke = exhaust->AddComponent<ParticleSystem>();
    auto* controller = exhaust->AddComponent<ParticleSpeedController>();
    controller->particle = smoke;
    // The body is at rest here, and the playback speed stays at the lower limit of 1 instead of
    // dropping to 0.
    harness.Step(2);
    EXPECT_FLOAT_EQ(smoke->main.simulationSpeed, 1.0f) << "never below minSpeed";
    body->SetVelocity(Vector3(0, 0, 6));
    harness.Step();
    // At 6 units per second the effect plays at three times its normal speed, well clear of the
    // lower limit.
    EXPECT_NEAR(smoke->main.simulationSpeed, 3.0f, 1e-3f);
}

TEST(FloatAndFacePlayer, FloatsOverItsTargetAndFadesWithThePlayersDistance) {
    test::EngineHarness harness;
    GameObject* target = GameObject::Create("Zone");
    target->GetTransform().SetPosition(Vector3(10, 0, 0));
    GameObject* player = GameObject::Create("Player");
    GameObject* marker = GameObject::Create("Marker");
    auto* picture = marker->AddComponent<MeshRenderer>();
    Color color = picture->GetMaterial(0)->MainColor();
    // The material's own alpha is set before the component is added, because the fade scales that
    // value: full visibility means 0.8 here, not 1.
    color.a = 0.8f;
    picture->GetMaterial(0)->SetMainColor(color);
    auto* floater = marker->AddComponent<FloatAndFacePlayer>();
    floater->target = &target->GetTransform();
    floater->SetPlayer(&player->GetTransform());
    // No bobbing, so the marker's position can be compared exactly; with an update on every frame,
    // one step per case is enough.
    floater->floatAmplitude = 0.0f;
    floater->updateEveryNthFrame = 1;

    struct Case {
        float distance;
        bool shown;
        float alpha;
    };
    // The fade runs from distance 2 to 15 and is measured in squared distances. At 8.5 the share
    // is (72.25 - 4) / (225 - 4) = 68.25 / 221, about 0.31, which leaves an alpha of about 0.55;
    // plain distances would give 0.4. Nearer than 2 the renderer is switched off, while from 15 on
    // it stays enabled with an alpha of 0.
    for (const Case& c : {Case{1.5f, false, 0.0f}, Case{2.0f, true, 0.8f}, Case{8.5f, true, 0.8f * (1.0f - 68.25f / 221.0f)},
                          Case{15.0f, true, 0.0f}, Case{40.0f, true, 0.0f}}) {
        // The player stands at the marker's height of 2, so the distance between them is exactly
        // the offset in x.
        player->GetTransform().SetPosition(Vector3(10.0f + c.distance, 2.0f, 0.0f));
        harness.Step();
        ExpectNear(marker->GetTransform().Position(), Vector3(10, 2, 0));
        EXPECT_EQ(picture->IsEnabled(), c.shown) << c.distance;
        if (c.shown) {
            EXPECT_NEAR(picture->GetMaterial(0)->MainColor().a, c.alpha, 1e-3f) << c.distance;
        }
    }
    // It has turned toward the player, across the ground.
    harness.Step(60);
    ExpectNear(marker->GetTransform().Forward(), Vector3(1, 0, 0), 1e-3f);
}
