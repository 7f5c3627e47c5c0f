/*
 * Checks which contact callbacks arrive, on which object, in what order and with what data, by
 * stepping real scenes and reading the log the recorders share. Each test declares its harness
 * first, builds its objects, attaches recorders and then steps. Creation order matters: in the
 * trigger tests the gate is made before the ball, and the older collider's side is expected to be
 * called first. Two small components disturb the dispatch on purpose, one by switching off the
 * other object and one by throwing.
 */
#include "ComponentTestSupport.h"

#include "engine/log/Log.h"
#include "engine/physics/Physics.h"
#include "support/ExpectNear.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

using namespace engine;
using namespace physics_components_test;
using testsupport::ExpectNear;

namespace {

// Returns the log's size when the entry is missing, which would pass as a late position, so the
// tests that compare positions need Count or a neighbouring entry to prove that the line is there.
size_t IndexOf(const std::vector<std::string>& log, const std::string& entry) {
    return static_cast<size_t>(std::find(log.begin(), log.end(), entry) - log.begin());
}

GameObject* MakeBall(const std::string& name, Vector3 position, float radius) {
    GameObject* ball = GameObject::Create(name);
    ball->GetTransform().SetPosition(position);
    ball->AddComponent<Rigidbody>();
    ball->AddComponent<SphereCollider>()->SetRadius(radius);
    return ball;
}

TEST(ContactCallbacks, TriggerEnterStayAndExitReachBothSidesOlderColliderFirst) {
    test::EngineHarness harness;
    std::vector<std::string> log;
    GameObject* gate = MakeBox("Gate", {0, 0, 0}, {4, 1, 4}, false);
    gate->GetComponent<BoxCollider>()->SetTrigger(true);
    Record(gate, log);
    GameObject* ball = MakeBall("Ball", {0, 2, 0}, 0.25f);
    Record(ball, log);

    // Ends once the ball is well below the gate, whose underside is at y = -0.5, so the exit has
    // been reported by then; 200 caps the wait.
    ASSERT_TRUE(harness.StepUntil([&] { return ball->GetTransform().Position().y < -2.0f; }, 200));
    // The same expectations run for both sides; %s takes the phase, giving for example "Gate:
    // TriggerEnter Ball".
    for (const char* side : {"Gate: Trigger%s Ball", "Ball: Trigger%s Gate"}) {
        char enter[64], stay[64], exit[64];
        std::snprintf(enter, sizeof enter, side, "Enter");
        std::snprintf(stay, sizeof stay, side, "Stay");
        std::snprintf(exit, sizeof exit, side, "Exit");
        SCOPED_TRACE(enter);
        EXPECT_EQ(Count(log, enter), 1);
        EXPECT_EQ(Count(log, exit), 1);
        EXPECT_GE(Count(log, stay), 2);
        EXPECT_LT(IndexOf(log, enter), IndexOf(log, stay));
        // The exits must be the last two lines: with 10 entries the index has to exceed 7, so 8 or
        // 9, one for each side. A stay after an exit would push one of them out.
        EXPECT_GT(IndexOf(log, exit), log.size() - 3);
    }
    // A trigger pushes nothing: the ball fell straight through at free fall.
    EXPECT_LT(ball->GetComponent<Rigidbody>()->Velocity().y, -7.0f);
    EXPECT_EQ(IndexOf(log, "Gate: TriggerEnter Ball") + 1, IndexOf(log, "Ball: TriggerEnter Gate"));
}

// Sends the other side's object away on contact.
class Bouncer : public Component {
public:
    void OnTriggerEnter(Collider& other) override { other.GetGameObject().SetActive(false); }
};

TEST(ContactCallbacks, AColliderTurnedOffByAnEarlierCallbackGetsNoMoreCallsThatStep) {
    test::EngineHarness harness;
    std::vector<std::string> log;
    GameObject* gate = MakeBox("Gate", {0, 0, 0}, {4, 1, 4}, false);
    gate->GetComponent<BoxCollider>()->SetTrigger(true);
    // The gate is the older collider, so its Bouncer runs before the ball's recorder would hear of
    // the same contact.
    gate->AddComponent<Bouncer>();
    GameObject* ball = MakeBall("Ball", {0, 1, 0}, 0.25f);
    Record(ball, log);

    harness.StepSeconds(1.0);
    EXPECT_FALSE(ball->ActiveSelf());
    // Not even the enter arrives: the ball was already inactive when its turn came.
    EXPECT_TRUE(log.empty());
}

class Thrower : public Component {
public:
    void OnCollisionEnter(const Collision&) override { throw std::runtime_error("bad landing"); }
};

TEST(ContactCallbacks, CollisionEnterCarriesTheOtherSideAndReachesTheBodysObjectToo) {
    test::EngineHarness harness;
    std::vector<std::string> log;
    GameObject* floor = MakeBox("Floor", {0, -0.5f, 0}, {10, 1, 10}, false); // top at y = 0
    ContactRecorder* floorSeen = Record(floor, log);
    // Sits beside the floor's recorder, so the test shows that an exception in one component costs
    // neither side its callbacks.
    floor->AddComponent<Thrower>();
    // A cart whose only collider is a child's.
    GameObject* cart = GameObject::Create("Cart");
    cart->GetTransform().SetPosition({0, 2, 0});
    auto* cartBody = cart->AddComponent<Rigidbody>();
    GameObject* wheel = GameObject::Create("Wheel");
    // The wheel has no Rigidbody of its own; its collider is expected to attach to the cart's, one
    // level up. Its centre starts at y = 2 - 0.5 = 1.5.
    wheel->GetTransform().SetParent(&cart->GetTransform());
    wheel->GetTransform().SetLocalPosition({0, -0.5f, 0});
    auto* wheelCollider = wheel->AddComponent<SphereCollider>();
    ContactRecorder* cartSeen = Record(cart, log);
    ContactRecorder* wheelSeen = Record(wheel, log);

    LogCapture capture;
    ASSERT_TRUE(harness.StepUntil([&] { return wheelSeen->enters > 0; }, 100));
    EXPECT_EQ(cartSeen->enters, 1);
    EXPECT_EQ(floorSeen->enters, 1);
    EXPECT_EQ(wheelCollider->AttachedRigidbody(), cartBody);

    const SeenCollision& w = wheelSeen->firstEnter;
    EXPECT_EQ(w.collider, floor->GetComponent<BoxCollider>());
    EXPECT_EQ(w.gameObject, floor);
    EXPECT_EQ(w.rigidbody, nullptr);
    EXPECT_EQ(w.transform, &floor->GetTransform());
    ASSERT_FALSE(w.contacts.empty());
    for (const ContactPoint& p : w.contacts) ExpectNear(p.normal, {0, 1, 0}, 1e-3f); // from the floor to the wheel
    EXPECT_LT(w.relativeVelocity.y, -4.0f); // the wheel came down at about sqrt(2 g h)
    EXPECT_GT(w.impulse.y, 0.0f);           // and was pushed up

    // The same contact seen from the floor, with normal, velocity and impulse reversed. The
    // collider and gameObject are the wheel's, but the transform is the cart's, because it follows
    // the rigidbody where there is one. The floor has none, so the wheel was given the floor's own
    // transform above.
    const SeenCollision& f = floorSeen->firstEnter;
    EXPECT_EQ(f.collider, wheelCollider);
    EXPECT_EQ(f.gameObject, wheel);
    EXPECT_EQ(f.rigidbody, cartBody);
    EXPECT_EQ(f.transform, &cart->GetTransform());
    ASSERT_FALSE(f.contacts.empty());
    ExpectNear(f.contacts[0].normal, {0, -1, 0}, 1e-3f);
    EXPECT_GT(f.relativeVelocity.y, 4.0f);
    EXPECT_LT(f.impulse.y, 0.0f);

    // The floor's other component threw: logged, and the rest went on.
    ASSERT_FALSE(capture.Entries().empty());
    EXPECT_NE(capture.Entries()[0].text.find("Exception in OnCollisionEnter of Floor"), std::string::npos);
    EXPECT_EQ(IndexOf(log, "Floor: CollisionEnter Wheel") + 1, IndexOf(log, "Wheel: CollisionEnter Floor"));
    // The body's object comes right after the object that holds the collider, and it too sees the
    // floor as the other side.
    EXPECT_EQ(IndexOf(log, "Wheel: CollisionEnter Floor") + 1, IndexOf(log, "Cart: CollisionEnter Floor"));
}

TEST(ContactCallbacks, DeactivatingTakesTheBodyOutAndReactivatingBringsItBack) {
    test::EngineHarness harness;
    std::vector<std::string> log;
    MakeBox("Floor", {0, -0.5f, 0}, {10, 1, 10}, false);
    GameObject* box = MakeBox("Box", {0, 0.5f, 0}, {1, 1, 1}, true);
    Record(box, log);
    harness.Step(10);
    ASSERT_EQ(Count(log, "Box: CollisionEnter Floor"), 1);
    // Names the first thing below y = 5 on the vertical axis: the box, whose top is at y = 1,
    // hides the floor at y = 0.
    auto rayHits = [] {
        PhysicsHit hit;
        Physics::Raycast({0, 5, 0}, {0, -1, 0}, hit);
        return hit.collider ? hit.collider->GetName() : std::string("nothing");
    };
    EXPECT_EQ(rayHits(), "Box");

    box->SetActive(false);
    log.clear();
    harness.Step(10);
    EXPECT_TRUE(log.empty()); // no exit, no stays: it simply left
    EXPECT_EQ(rayHits(), "Floor");
    EXPECT_EQ(box->GetComponent<Rigidbody>()->Body(), nullptr);

    box->SetActive(true);
    harness.Step(10);
    // The log was cleared after deactivation, so this is a new enter: the contact starts afresh
    // rather than going on with stays.
    EXPECT_EQ(Count(log, "Box: CollisionEnter Floor"), 1);
    EXPECT_GT(Count(log, "Box: CollisionStay Floor"), 0);
    EXPECT_EQ(rayHits(), "Box");
    ExpectNear(box->GetTransform().Position(), {0, 0.5f, 0}, 0.02f);

    Object::Destroy(box);
    harness.Step();
    EXPECT_EQ(rayHits(), "Floor");
}

} // namespace
