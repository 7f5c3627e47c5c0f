#pragma once

#include "engine/physics/ColliderGeometry.h"

#include <cstdint>
#include <memory>
#include <vector>

struct btTriangleInfoMap;

namespace engine {

// The map of a heightfield's shared triangle edges that Bullet's contact
// smoothing reads (which edges are convex, at what angle the neighbours meet),
// filled straight from the grid. Bullet builds it by searching the triangles
// around each triangle, about 1 us a triangle (120 ms for 257 x 257 samples);
// on a grid each triangle's three neighbours follow from its cell, and an entry
// is filled only when a contact first lands on its triangle, so making the
// collider costs nothing and a field is paid for where things touch it.
//
// The triangles are numbered as Bullet's field hands them out: cell (x, z)
// splits along its (x, z + 1) - (x + 1, z) diagonal into part 2x and part
// 2x + 1, both of index z.
class TerrainEdgeMap {
public:
    // field must outlive the map (the collider holds both); centreHeight is
    // where Bullet centres the field vertically (halfway between its lowest and
    // highest sample).
    TerrainEdgeMap(const HeightfieldGeometry& field, float centreHeight);
    ~TerrainEdgeMap();
    TerrainEdgeMap(const TerrainEdgeMap&) = delete;
    TerrainEdgeMap& operator=(const TerrainEdgeMap&) = delete;

    // Whether Bullet's map keys can name every triangle of such a field (part
    // ids take 10 bits: up to 512 cells across).
    static bool Fits(const HeightfieldGeometry& field);

    btTriangleInfoMap& Map() { return *map; }
    // Fills the triangle's entry unless it is there; false for a triangle that
    // is not in the field.
    bool Fill(int partId, int index);
    // Every triangle's entry (for comparisons and the build benchmark).
    void FillAll();

private:
    const HeightfieldGeometry* field;
    float centreHeight;
    std::unique_ptr<btTriangleInfoMap> map;
    // One bit a triangle: its entry is in the map (cheaper to ask than the map).
    std::vector<uint64_t> filled;
};

} // namespace engine
