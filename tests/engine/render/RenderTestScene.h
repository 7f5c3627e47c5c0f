#pragma once

#include "engine/math/Color.h"
#include "engine/terrain/HeightfieldData.h"

#include <memory>

namespace engine {
class Camera;
class GameObject;
} // namespace engine

namespace rendertest {

// A small rolling heightfield: samples x samples, cellSize apart, heights
// 0..amplitude, origin at (0, 0, 0).
std::shared_ptr<engine::HeightfieldData> RollingField(int samples, float cellSize, float amplitude);

// A camera tagged "MainCamera" at the position looking at the target.
engine::Camera* AddCamera(engine::Vector3 position, engine::Vector3 target);

// A box of unit size with a "Lit" material of the colour.
engine::GameObject* AddBox(engine::Vector3 position, engine::Color color);

// The picture used by the window tests: a sun, a red box on a 33 x 33 terrain
// seen from above its corner.
void BuildLitBoxAndTerrain();

} // namespace rendertest
