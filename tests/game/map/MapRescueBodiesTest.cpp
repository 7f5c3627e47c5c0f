#include <gtest/gtest.h>

#include "engine/object/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/map/MapController.h"
#include "support/EngineHarness.h"

using namespace engine;

// A car with a trailer and two crates in its bed, fallen far under the world:
// the rescue moves them all by one offset, so the cargo stays in the bed and
// nothing overlaps, and they land at rest on a floor at the zone.
TEST(MapRescueBodies, EveryBodyMovesByTheSameOffsetAndStaysInPlaceOnTheGround) {
    test::EngineHarness harness;
    GameObject* floor = GameObject::Create("Floor");
    floor->GetTransform().SetPosition({100, 9, 100});
    floor->AddComponent<BoxCollider>()->SetSize({60, 2, 60});

    auto makeBody = [](const char* name, Vector3 p, Vector3 size) {
        GameObject* o = GameObject::Create(name);
        o->GetTransform().SetPosition(p);
        o->AddComponent<BoxCollider>()->SetSize(size);
        auto* b = o->AddComponent<Rigidbody>();
        b->SetMass(10.0f);
        b->SetVelocity({0, -30, 0});
        return b;
    };
    Rigidbody* car = makeBody("Car", {90, -60, 95}, {2, 1, 4});
    Rigidbody* trailer = makeBody("Trailer", {90, -60, 89.5f}, {2, 1, 3});
    Rigidbody* crateA = makeBody("CrateA", {90.5f, -59.1f, 94}, {0.6f, 0.6f, 0.6f});
    Rigidbody* crateB = makeBody("CrateB", {89.5f, -59.1f, 94}, {0.6f, 0.6f, 0.6f});
    harness.Step();
    std::vector<Rigidbody*> bodies{car, trailer, crateA, crateB};
    std::vector<Vector3> before;
    for (Rigidbody* b : bodies) before.push_back(b->Position());

    Vector3 landing{100, 10.5f, 100};
    game::MapController::MoveBodiesBy(&car->GetTransform(), bodies, landing - car->Position());
    for (size_t i = 0; i < bodies.size(); ++i) {
        Vector3 rel = bodies[i]->Position() - car->Position();
        Vector3 was = before[i] - before[0];
        EXPECT_NEAR(rel.x, was.x, 1e-3f);
        EXPECT_NEAR(rel.y, was.y, 1e-3f);
        EXPECT_NEAR(rel.z, was.z, 1e-3f);
        EXPECT_EQ(bodies[i]->Velocity(), Vector3());
    }
    harness.StepSeconds(2.0);
    EXPECT_NEAR(car->Position().x, 100.0f, 0.1f);
    EXPECT_NEAR(car->Position().y, 10.5f, 0.1f); // resting on the floor's top at 10
    EXPECT_NEAR(crateA->Position().x - car->Position().x, 0.5f, 0.1f);
    EXPECT_GT(crateA->Position().y, car->Position().y); // still in the bed
    EXPECT_LT(car->Velocity().Magnitude(), 0.2f);
}
