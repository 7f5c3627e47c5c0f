#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/Mesh.h"

#include <memory>
#include <vector>

namespace worldgen {

using engine::Color;
using engine::Vector2;
using engine::Vector3;

// Gathers the geometry of one generated prop by sub-mesh (one material
// each): faces given the way they should face (the winding follows),
// texture coordinates and a vertex colour the materials multiply.
class PropKit {
public:
    explicit PropKit(int subMeshes = 1);

    // Flat faces.
    void Triangle(int sub, Vector3 a, Vector3 b, Vector3 c, Vector3 outward, Vector2 ua, Vector2 ub, Vector2 uc,
                  Color color);
    // a, b, c, d around the quad; uv (0,0) at a, (1,0) at b, (1,1) at c unless given.
    void Quad(int sub, Vector3 a, Vector3 b, Vector3 c, Vector3 d, Vector3 outward, Color color,
              Vector2 uvScale = {1.0f, 1.0f});
    // A box with its faces mapped at uvPerMetre texture repeats a metre.
    void Box(int sub, Vector3 center, Vector3 size, Color color, float uvPerMetre = 0.5f);
    // A tapering round limb from a to b with smooth normals; bark runs along it.
    void Limb(int sub, Vector3 a, Vector3 b, float radiusA, float radiusB, int segments, Color color,
              float uvAround = 1.0f);
    // A camera-independent card: centre, half-axes along the texture's u and
    // v; `normal` is what lighting sees on both faces (foliage shades as a
    // crown, not as flat sheets).
    void Card(int sub, Vector3 center, Vector3 halfU, Vector3 halfV, Vector3 normal, Color color);
    // A lumpy closed shape: a subdivided icosahedron of the radii pushed in
    // and out by seeded noise (rocks); its bottom flattened below flatBelow.
    void Blob(int sub, Vector3 center, Vector3 radii, int subdivisions, uint64_t seed, float roughness,
              float flatBelow, Color color);
    // A roof over a rectangle (x by z at height y) rising to a ridge along x.
    void GableRoof(int sub, Vector3 center, float sizeX, float sizeZ, float rise, float overhang, Color color,
                   float uvPerMetre = 0.5f);

    size_t VertexCount() const { return positions.size(); }
    std::shared_ptr<engine::Mesh> Build() const;

private:
    int Add(Vector3 p, Vector3 n, Vector2 uv, Color c);

    std::vector<Vector3> positions;
    std::vector<Vector3> normals;
    std::vector<Vector2> uvs;
    std::vector<Color> colors;
    std::vector<std::vector<int>> triangles;
};

} // namespace worldgen
