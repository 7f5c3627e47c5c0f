#pragma once

#include "TestVehicles.h"

#include "engine/object/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/terrain/HeightfieldData.h"
#include "engine/physics/TerrainCollider.h"
#include "engine/time/Time.h"
#include "support/EngineHarness.h"

#include <cmath>
#include <functional>
#include <memory>

namespace vehicletest {

using namespace engine;
using namespace engine::vehicle;
using testvehicles::Kind;

constexpr double Step = 0.02;

// A headless world stepped one fixed step per frame.
struct World {
    test::EngineHarness harness{Step};
    World() { Time::SetFixedDeltaTime(static_cast<float>(Step)); }
    void Run(double seconds) { harness.StepSeconds(seconds); }
    template <class F>
    void RunEachStep(double seconds, F&& each) {
        const int steps = static_cast<int>(std::lround(seconds / Step));
        for (int i = 0; i < steps; ++i) {
            harness.Step(1);
            each();
        }
    }
};

// Ground is terrain, as in the game: a heightfield whose sample (0, 0) sits
// at the object's origin.
inline GameObject* MakeField(const char* name, Vector3 origin, int samplesX, int samplesZ, float cell,
                             const std::function<float(float, float)>& height) {
    auto data = std::make_shared<HeightfieldData>();
    data->samplesX = samplesX;
    data->samplesZ = samplesZ;
    data->cellSize = cell;
    for (int z = 0; z < samplesZ; ++z)
        for (int x = 0; x < samplesX; ++x) data->heights.push_back(height(origin.x + x * cell, origin.z + z * cell));
    data->UpdateBounds();
    GameObject* g = GameObject::Create(name);
    g->GetTransform().SetPosition(origin);
    g->AddComponent<TerrainCollider>()->SetHeightfield(data);
    return g;
}

// Flat ground at y = 0 over x in [-halfWidth, halfWidth], z in [zMin, zMax].
inline GameObject* MakeFlatGround(float halfWidth = 60.0f, float zMin = -100.0f, float zMax = 1000.0f) {
    const float cell = 4.0f;
    return MakeField("Ground", {-halfWidth, 0, zMin}, static_cast<int>(2 * halfWidth / cell) + 1,
                     static_cast<int>((zMax - zMin) / cell) + 1, cell, [](float, float) { return 0.0f; });
}

// Ground rising towards +Z by the angle (degrees), through the origin, over
// z in [zMin, zMax]. Returns the rotation of its surface.
inline Quaternion MakeSlope(float degrees, float zMin = -150.0f, float zMax = 150.0f) {
    const float rise = std::tan(degrees * 3.14159265f / 180.0f);
    MakeField("Slope", {-30.0f, 0, zMin}, 61, static_cast<int>(zMax - zMin) + 1, 1.0f,
              [rise](float, float z) { return z * rise; });
    Quaternion r = Quaternion::AngleAxis(degrees, Vector3::Right());
    if ((r * Vector3::Forward()).y < 0.0f) r = Quaternion::AngleAxis(-degrees, Vector3::Right());
    return r;
}

// Height above the ground of a vehicle's origin with its wheels just touching.
inline float SpawnHeight(Kind kind) {
    const testvehicles::Figures s = testvehicles::FiguresOf(kind);
    return s.radius - s.wheelY + 0.02f;
}

inline bool Finite(Vector3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

} // namespace vehicletest
