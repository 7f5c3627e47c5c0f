#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/Mesh.h"

#include <memory>
#include <vector>

namespace cargen {

using engine::Color;
using engine::Vector2;
using engine::Vector3;

// Material slots of a body mesh, one sub-mesh each, in this order.
enum Slot { Paint = 0, Glass, Trim, Chrome, Lights, SlotCount };
// A wheel mesh has two: the tyre and the rim.
enum WheelSlot { Tyre = 0, Rim = 1 };

// Flat-shaded geometry gathered by material slot. Every face is given the
// direction it should face; the winding follows from it.
class Shape {
public:
    explicit Shape(int slots = SlotCount);

    void Triangle(int slot, Vector3 a, Vector3 b, Vector3 c, Vector3 outward);
    void Quad(int slot, Vector3 a, Vector3 b, Vector3 c, Vector3 d, Vector3 outward);
    void Box(int slot, Vector3 center, Vector3 size);
    // A side profile (z forward, y up), roughly star-shaped about its centroid,
    // extruded across x from x0 to x1.
    void Prism(int slot, const std::vector<Vector2>& profileZY, float x0, float x1);
    // A cross-section (x, y) extruded along z from z0 to z1.
    void PrismZ(int slot, const std::vector<Vector2>& sectionXY, float z0, float z1);
    // A cylinder along x.
    void CylinderX(int slot, Vector3 center, float radius, float width, int segments);
    // A cylinder along z (exhausts, lamps facing forward) and along y (posts).
    void CylinderZ(int slot, Vector3 center, float radius, float length, int segments);
    void CylinderY(int slot, Vector3 center, float radius, float height, int segments);
    // A tube of square section between two points (frames, rails, bows).
    void Bar(int slot, Vector3 a, Vector3 b, float thickness);

    size_t TriangleCount() const;
    // Positions are written relative to the origin (a door's hinge, a wheel's centre).
    std::shared_ptr<engine::Mesh> Build(const std::vector<Color>& slotColors, Vector3 origin = {0, 0, 0}) const;

private:
    std::vector<Vector3> positions;
    std::vector<Vector3> normals;
    std::vector<int> vertexSlot;
    std::vector<std::vector<int>> triangles;
};

// A tyre with tread lugs and a rim: origin at the wheel centre, axis along x.
std::shared_ptr<engine::Mesh> MakeWheel(float radius, float width, float rimRadius, int lugs, bool tractorTread);

} // namespace cargen
