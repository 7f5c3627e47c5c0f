#pragma once

// The crate yard of CrateYard.h as scene objects with their components, for
// the benchmarks that measure the engine's own physics components.

#include "CrateYard.h"

#include "engine/object/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/TerrainCollider.h"
#include "engine/terrain/HeightfieldData.h"

#include <memory>
#include <vector>

namespace bench {

// The ground and the crates, not yet settled; returns the crates' bodies.
inline std::vector<engine::Rigidbody*> MakeCrateYardObjects() {
    using namespace engine;
    auto field = std::make_shared<HeightfieldData>();
    field->samplesX = field->samplesZ = YardSamples;
    field->heights = YardHeights();
    field->UpdateBounds();
    GameObject* ground = GameObject::Create("Ground");
    ground->GetTransform().SetPosition(YardOrigin);
    ground->AddComponent<TerrainCollider>()->SetHeightfield(field);

    std::vector<Rigidbody*> bodies;
    for (int i = 0; i < Crates; ++i) {
        GameObject* crate = GameObject::Create("Crate");
        crate->GetTransform().SetPositionAndRotation(CratePosition(i), CrateRotation(i));
        auto* body = crate->AddComponent<Rigidbody>();
        body->SetMass(CrateMass);
        crate->AddComponent<BoxCollider>()->SetSize(CrateSize);
        bodies.push_back(body);
    }
    return bodies;
}

} // namespace bench
