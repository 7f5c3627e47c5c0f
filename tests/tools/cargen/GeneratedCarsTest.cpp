/*
 * Checks the generated car files without a runtime or a window, reading them straight from the
 * build's content folder. For each car the description is parsed first and then serves as the
 * expected value for the meshes it names: sub-meshes, triangles and wheel radius. A car without a
 * description or with a mesh that does not load ends the whole test.
 */
#include "engine/asset/AssetStore.h"
#include "engine/asset/ContentFiles.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderAssets.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

using namespace engine;

namespace {

// The build made every car's description and meshes; each part named in the
// description loads, carries its material slots, and stays mobile-sized.
TEST(GeneratedCars, EveryPartLoadsWithItsSlotsAndPoints) {
    ContentFiles content({OFFROAD_GENERATED_CONTENT_DIR});
    AssetStore store(content);
    RenderAssets::RegisterLoaders(store);
    for (const char* id : {"LadaNiva", "GAZ66", "Kirovec", "MTZ80", "NissanPatrolY60"}) {
        // Adds the car's id to each failure message within this pass of the loop.
        SCOPED_TRACE(id);
        auto text = content.Read(std::string("cars/") + id + "/car.json");
        ASSERT_TRUE(text);
        nlohmann::json car = nlohmann::json::parse(*text);
        EXPECT_EQ(car["car"], id);
        size_t triangles = 0;
        bool driverDoor = false;
        for (const auto& part : car["parts"]) {
            auto mesh = store.Load<Mesh>(part["mesh"].get<std::string>());
            ASSERT_TRUE(mesh) << part["mesh"];
            // One material slot for each sub-mesh: a part that lists three materials must have
            // three sub-meshes.
            EXPECT_EQ(static_cast<size_t>(mesh->SubMeshCount()), part["materials"].size());
            EXPECT_EQ(mesh->TriangleCount(), part["triangles"].get<size_t>());
            triangles += mesh->TriangleCount();
            // Stays false when the door is missing as well as when it has no hinge, so one check
            // covers both.
            if (part["name"] == "door_driver") driverDoor = part.contains("hingeAxis");
        }
        EXPECT_TRUE(driverDoor);
        // The sum covers the parts list only; the four wheels loaded below add nothing to it.
        EXPECT_LT(triangles, 8000u);
        ASSERT_EQ(car["wheels"].size(), 4u);
        for (const auto& wheel : car["wheels"]) {
            auto mesh = store.Load<Mesh>(wheel["mesh"].get<std::string>());
            ASSERT_TRUE(mesh);
            // origin at the centre, axis along x: the radius shows in y and z
            EXPECT_NEAR(mesh->GetBounds().extents.y, wheel["radius"].get<float>(), 0.01f);
            EXPECT_NEAR(mesh->GetBounds().center.z, 0.0f, 0.01f);
        }
        for (const char* point : {"winch", "tow", "seat_driver", "camera"}) EXPECT_TRUE(car["points"].contains(point)) << point;
    }
}

} // namespace
