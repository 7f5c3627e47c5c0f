#pragma once

#include "engine/math/Matrix4x4.h"

namespace engine {

class Material;
class Mesh;
class Renderer;

// One draw: a sub-mesh with a material at a pose. The pointers stay valid
// for the frame that made the item.
struct DrawItem {
    const Renderer* renderer = nullptr;
    const Mesh* mesh = nullptr;
    int subMesh = 0;
    const Material* material = nullptr;
    Matrix4x4 model;
    // Multiplies the material's alpha (a decal's fade factor).
    float alpha = 1.0f;
    // Both faces drawn (ribbons, billboards).
    bool twoSided = false;
    int queue = 0;
    // Squared distance from the camera to the centre of the bounds, for sorting.
    float distance = 0.0f;
    // Copies drawn in one instanced call (MeshInstances): instanceCount blocks
    // of 16 floats, three rows of each copy's world matrix and its tint; the
    // model matrix is then unused. Null: one copy at model.
    const float* instanceData = nullptr;
    int instanceCount = 0;
};

} // namespace engine
