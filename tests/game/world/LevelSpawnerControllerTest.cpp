/*
 * Checks that the spawner swaps what the container holds for a copy of the map chosen by a stored
 * number counted from 1, and that a number outside the list logs an error and leaves the placed
 * map alone.
 */
#include "engine/log/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "game/data/SettingsTable.h"
#include "game/world/LevelSpawnerController.h"
#include "support/EngineHarness.h"

#include <gtest/gtest.h>

using namespace engine;
using namespace game;

TEST(LevelSpawnerController, PlacesTheStoredMapAndRefusesIdsOutOfRange) {
    test::EngineHarness harness;
    GameObject* container = GameObject::Create("Maps");
    GameObject::Create("Old")->GetTransform().SetParent(&container->GetTransform());
    GameObject* quarry = GameObject::Create("Quarry");
    GameObject* valley = GameObject::Create("Valley");
    LevelSpawnerController spawner(&container->GetTransform(), {quarry, valley});

    SettingsTable::SetInt("TargetLocation", 2, 1);
    spawner.Initialize();
    harness.Step();
    ASSERT_EQ(container->GetTransform().ChildCount(), 1);
    EXPECT_EQ(container->GetTransform().GetChild(0)->GetGameObject().GetName(), "Valley(Clone)");

    LogCapture log;
    // With two maps the valid ids are 1 and 2, so 0 and 3 sit just outside each end.
    for (int id : {0, 3, -1}) spawner.LoadMap(id);
    harness.Step();
    EXPECT_TRUE(log.Has(LogLevel::Error, "Invalid map id 0"));
    EXPECT_TRUE(log.Has(LogLevel::Error, "Invalid map id 3"));
    EXPECT_EQ(container->GetTransform().ChildCount(), 1) << "a refused id changes nothing";
}
