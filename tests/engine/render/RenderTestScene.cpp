/*
 * Builds the objects the render tests draw. The helpers make one thing each: a heightfield
 * computed from a fixed wave, so every run gets the same ground, a camera and a coloured box.
 * BuildLitBoxAndTerrain adds a light and combines them into one scene. Objects come from
 * GameObject::Create and are set up in place, so the engine must be running first.
 */
#include "RenderTestScene.h"

#include "engine/object/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Terrain.h"

#include <cmath>

using namespace engine;

namespace rendertest {

std::shared_ptr<HeightfieldData> RollingField(int samples, float cellSize, float amplitude) {
    auto field = std::make_shared<HeightfieldData>();
    field->samplesX = field->samplesZ = samples;
    field->cellSize = cellSize;
    // The cast comes before the product, so the sample count is worked out in size_t rather than
    // int.
    field->heights.resize(static_cast<size_t>(samples) * samples);
    for (int z = 0; z < samples; ++z)
        for (int x = 0; x < samples; ++x)
            field->At(x, z) = amplitude * 0.5f * (1.0f + std::sin(x * 0.4f) * std::cos(z * 0.3f));
    // Runs after the loop so that the bounds reflect the finished heights.
    field->UpdateBounds();
    return field;
}

Camera* AddCamera(Vector3 position, Vector3 target) {
    GameObject* object = GameObject::Create("Camera");
    object->SetTag("MainCamera");
    object->GetTransform().SetPosition(position);
    // The position is set first because the direction to the target depends on where the camera
    // stands.
    object->GetTransform().LookAt(target);
    return object->AddComponent<Camera>();
}

GameObject* AddBox(Vector3 position, Color color) {
    GameObject* object = GameObject::Create("Box");
    object->GetTransform().SetPosition(position);
    object->AddComponent<MeshFilter>()->SetMesh(MeshBuilder::Box());
    // A new material per box, so colouring one box leaves the others alone.
    auto material = std::make_shared<Material>("Lit");
    material->SetMainColor(color);
    object->AddComponent<MeshRenderer>()->SetSharedMaterial(material);
    return object;
}

void BuildLitBoxAndTerrain() {
    GameObject* sun = GameObject::Create("Sun");
    sun->GetTransform().SetEulerAngles({50.0f, 30.0f, 0.0f});
    sun->AddComponent<Light>();

    GameObject* ground = GameObject::Create("Ground");
    auto field = RollingField(33, 1.0f, 2.0f);
    ground->AddComponent<Terrain>()->SetHeightfield(field);

    // 33 samples 1 apart span 32 units, so 16 is the middle; at height 4 the box clears ground
    // that peaks at 2.
    AddBox({16.0f, 4.0f, 16.0f}, Color(0.9f, 0.15f, 0.1f));
    AddCamera({4.0f, 12.0f, 2.0f}, {16.0f, 2.0f, 16.0f});
}

} // namespace rendertest
