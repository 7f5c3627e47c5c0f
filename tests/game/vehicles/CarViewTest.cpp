/*
 * Checks that a null answer does not stick: a Rigidbody added to the object after the CarView is
 * found by the next call.
 */
#include "game/vehicles/CarView.h"

#include "engine/object/GameObject.h"
#include "engine/physics/Rigidbody.h"
#include "support/EngineHarness.h"

#include <gtest/gtest.h>

TEST(CarView, GivesTheRigidbodyOfItsObject) {
    engine::test::EngineHarness harness;
    engine::GameObject* object = engine::GameObject::Create("GAZ66");
    auto* car = object->AddComponent<game::CarView>();
    EXPECT_EQ(car->GetVehicleRigidbody(), nullptr);
    auto* body = object->AddComponent<engine::Rigidbody>();
    EXPECT_EQ(car->GetVehicleRigidbody(), body);
}
