#pragma once

// Convex collider shapes whose bounds reach a little above and below them;
// used only inside engine/physics.

#include <LinearMath/btTransform.h>
#include <LinearMath/btVector3.h>

class btCollisionShape;

namespace engine {

// How far a convex collider's bounds reach above and below it: the distance
// within which contacts count (the contact tracker's offset).
inline constexpr float BoundsPadding = 0.01f;

// Bullet tests a convex shape against a mesh's or heightfield's triangles only
// where the shape's bounds reach them, and those bounds are exact. A shape
// resting on a flat face has the floor of its bounds a rounding error above the
// face half the time; in a step where its old contact points broke off (a
// sliding or rolling body leaves them behind every step or two) the narrow
// phase then sees no triangle at all, and the body falls for one step (a ball
// dropped 4 mm every 20-50 steps). Bounds padded up and down let it see the
// triangles it rests on or nearly touches, as it sees a box or a sphere that
// near. Not sideways: a box would then meet the triangles beside it in the
// same plane, edge to edge, and be pushed aside. Only the bounds grow: the
// shape, its contacts and casts against it are Bullet's own.
template <class Shape>
class PaddedShape final : public Shape {
public:
    using Shape::Shape;

    void getAabb(const btTransform& t, btVector3& aabbMin, btVector3& aabbMax) const override {
        Shape::getAabb(t, aabbMin, aabbMax);
        if (!padded) return;
        btVector3 pad(0.0f, BoundsPadding, 0.0f);
        aabbMin -= pad;
        aabbMax += pad;
    }
    // Bullet takes a hull's inertia from its bounds: from the exact ones.
    void calculateLocalInertia(btScalar mass, btVector3& inertia) const override {
        padded = false;
        Shape::calculateLocalInertia(mass, inertia);
        padded = true;
    }

private:
    mutable bool padded = true;
};

// A shape's exact bounds: without the padding of a convex collider shape.
void ExactAabb(const btCollisionShape& shape, const btTransform& t, btVector3& aabbMin, btVector3& aabbMax);

} // namespace engine
