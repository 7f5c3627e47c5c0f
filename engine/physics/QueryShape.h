#pragma once

#include "engine/math/Vector3.h"
#include "engine/physics/ColliderGeometry.h"

namespace engine {

class PhysicsCollider;

// A convex shape for casts and penetration tests, centred on the position a
// query gives it and turned by the rotation it gives. Capsules and cylinders
// run along their axis in the shape's own frame.
struct QueryShape {
    enum class Kind { Sphere, Capsule, Box, Cylinder };
    Kind kind = Kind::Sphere;
    float radius = 0.5f;              // sphere, capsule, cylinder
    float height = 2.0f;              // capsule (end to end, caps included), cylinder
    CapsuleAxis axis = CapsuleAxis::Y; // capsule, cylinder
    Vector3 size{1.0f, 1.0f, 1.0f};   // box: full edge lengths

    static QueryShape Sphere(float radius) {
        QueryShape s;
        s.kind = Kind::Sphere;
        s.radius = radius;
        return s;
    }
    static QueryShape Capsule(float radius, float height, CapsuleAxis axis = CapsuleAxis::Y) {
        QueryShape s;
        s.kind = Kind::Capsule;
        s.radius = radius;
        s.height = height;
        s.axis = axis;
        return s;
    }
    static QueryShape Box(Vector3 size) {
        QueryShape s;
        s.kind = Kind::Box;
        s.size = size;
        return s;
    }
    // A wheel is a cylinder along its axle.
    static QueryShape Cylinder(float radius, float height, CapsuleAxis axis = CapsuleAxis::Y) {
        QueryShape s;
        s.kind = Kind::Cylinder;
        s.radius = radius;
        s.height = height;
        s.axis = axis;
        return s;
    }
};

// How far a shape overlaps one collider: moving the shape by direction x depth
// (direction unit, depth >= 0) separates the two. point is the deepest point
// on the collider's surface.
struct Penetration {
    PhysicsCollider* collider = nullptr;
    Vector3 direction;
    float depth = 0.0f;
    Vector3 point;
};

} // namespace engine
