#include "engine/physics/TerrainEdgeMap.h"

#include <btBulletCollisionCommon.h>
#include <BulletCollision/CollisionShapes/btTriangleInfoMap.h>

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {

namespace {

// Bullet's key for a triangle: the part id in the top bits, the index below.
constexpr int PartBits = 10;
int Key(int partId, int index) { return (partId << (31 - PartBits)) | index; }

// A triangle's corners, with the grid sample each one is.
struct Triangle {
    btVector3 corner[3];
    int sample[3];
};

// The angle and flags of one shared edge of triangle a, as Bullet's smoothing
// reads them: the signed angle by which a's normal turns about the edge to
// reach b's, whether the edge is convex, and whether b's normal comes out
// reversed from that turn.
void AddSharedEdge(btTriangleInfo& info, const Triangle& a, const Triangle& b, float planarEpsilon) {
    int sharedA[2], sharedB[2], count = 0;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            if (a.sample[i] == b.sample[j] && count < 2) {
                sharedA[count] = i;
                sharedB[count] = j;
                ++count;
            }
    if (count != 2) return;
    // The edge from v2 to v0 is walked that way round, which fixes the signs.
    if (sharedA[0] == 0 && sharedA[1] == 2) {
        std::swap(sharedA[0], sharedA[1]);
        std::swap(sharedB[0], sharedB[1]);
    }
    int edgeOfA = sharedA[0] + sharedA[1]; // 1: v0v1, 2: v2v0, 3: v1v2
    int otherA = 3 - edgeOfA;
    int otherB = 3 - sharedB[0] - sharedB[1];
    const btVector3* va = a.corner;
    const btVector3* vb = b.corner;

    btVector3 edge = (va[sharedA[1]] - va[sharedA[0]]).normalized();
    btVector3 normalA = (va[1] - va[0]).cross(va[2] - va[0]).normalized();
    btVector3 normalB = (vb[sharedB[0]] - vb[sharedB[1]]).cross(vb[otherB] - vb[sharedB[1]]).normalized();
    // In the plane of each triangle, across the edge towards its far corner.
    btVector3 intoA = edge.cross(normalA).normalized();
    if (intoA.dot(va[otherA] - va[sharedA[0]]) < 0) intoA = -intoA;
    btVector3 intoB = edge.cross(normalB).normalized();
    if (intoB.dot(vb[otherB] - vb[sharedB[0]]) < 0) intoB = -intoB;

    float turn = 0.0f;
    bool convex = false;
    btVector3 axis = intoA.cross(intoB);
    if (axis.length2() >= planarEpsilon) {
        axis.normalize();
        btVector3 up = axis.cross(intoA).normalized();
        float between = std::atan2(intoB.dot(up), intoB.dot(intoA));
        convex = normalA.dot(intoB) < 0;
        turn = convex ? SIMD_PI - between : between - SIMD_PI;
    }

    btVector3 about = edgeOfA == 1 ? va[0] - va[1] : edgeOfA == 2 ? va[2] - va[0] : va[1] - va[2];
    bool reversed = quatRotate(btQuaternion(about, -turn), normalA).dot(normalB) < 0;
    switch (edgeOfA) {
    case 1:
        info.m_edgeV0V1Angle = -turn;
        if (reversed) info.m_flags |= TRI_INFO_V0V1_SWAP_NORMALB;
        if (convex) info.m_flags |= TRI_INFO_V0V1_CONVEX;
        break;
    case 2:
        info.m_edgeV2V0Angle = -turn;
        if (reversed) info.m_flags |= TRI_INFO_V2V0_SWAP_NORMALB;
        if (convex) info.m_flags |= TRI_INFO_V2V0_CONVEX;
        break;
    default:
        info.m_edgeV1V2Angle = -turn;
        if (reversed) info.m_flags |= TRI_INFO_V1V2_SWAP_NORMALB;
        if (convex) info.m_flags |= TRI_INFO_V1V2_CONVEX;
        break;
    }
}

} // namespace

TerrainEdgeMap::TerrainEdgeMap(const HeightfieldGeometry& f, float centre)
    : field(&f), centreHeight(centre), map(std::make_unique<btTriangleInfoMap>()) {
    size_t triangles = 2 * static_cast<size_t>(std::max(0, f.samplesX - 1)) * static_cast<size_t>(std::max(0, f.samplesZ - 1));
    filled.assign((triangles + 63) / 64, 0);
}

TerrainEdgeMap::~TerrainEdgeMap() = default;

bool TerrainEdgeMap::Fits(const HeightfieldGeometry& f) { return 2 * (f.samplesX - 1) <= (1 << PartBits); }

bool TerrainEdgeMap::Fill(int partId, int index) {
    const int cellsX = field->samplesX - 1;
    const int cellsZ = field->samplesZ - 1;
    const int x = partId >> 1;
    const int z = index;
    if (partId < 0 || x >= cellsX || z < 0 || z >= cellsZ) return false;
    size_t bit = static_cast<size_t>(z) * 2 * cellsX + partId;
    uint64_t& word = filled[bit / 64];
    uint64_t mask = uint64_t{1} << (bit % 64);
    if (word & mask) return true;
    word |= mask;
    btHashInt key(Key(partId, index));

    // Corners where Bullet's field puts them: centred on its bounds.
    const float halfWidth = cellsX * 0.5f;
    const float halfLength = cellsZ * 0.5f;
    auto triangle = [&](int cx, int cz, int half) {
        static constexpr int corners[2][3][2] = {{{0, 0}, {0, 1}, {1, 0}}, {{1, 0}, {0, 1}, {1, 1}}};
        Triangle t;
        for (int i = 0; i < 3; ++i) {
            int sx = cx + corners[half][i][0];
            int sz = cz + corners[half][i][1];
            int sample = sz * field->samplesX + sx;
            t.sample[i] = sample;
            t.corner[i] = btVector3((sx - halfWidth) * field->cellSizeX, field->heights[sample] - centreHeight,
                                    (sz - halfLength) * field->cellSizeZ);
        }
        return t;
    };

    const int half = partId & 1;
    Triangle self = triangle(x, z, half);
    btTriangleInfo info;
    auto neighbour = [&](int cx, int cz, int h) {
        if (cx < 0 || cx >= cellsX || cz < 0 || cz >= cellsZ) return;
        AddSharedEdge(info, self, triangle(cx, cz, h), map->m_planarEpsilon);
    };
    if (half == 0) {
        neighbour(x - 1, z, 1); // along x = const
        neighbour(x, z, 1);     // the diagonal
        neighbour(x, z - 1, 1); // along z = const
    } else {
        neighbour(x, z, 0);
        neighbour(x, z + 1, 0);
        neighbour(x + 1, z, 0);
    }
    map->insert(key, info);
    return true;
}

void TerrainEdgeMap::FillAll() {
    for (int z = 0; z + 1 < field->samplesZ; ++z)
        for (int part = 0; part < 2 * (field->samplesX - 1); ++part) Fill(part, z);
}

} // namespace engine
