#include "engine/physics/CharacterController.h"

#include "engine/math/Mathf.h"
#include "engine/object/GameObject.h"
#include "engine/object/StoreSystems.h"
#include "engine/object/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsCollider.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/QueryShape.h"
#include "engine/physics/RaycastHit.h"
#include "engine/time/Clock.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace engine {

namespace {

constexpr int MaxSlides = 4;
constexpr int MaxPassed = 4;
constexpr float Tiny = 1e-5f;
const Vector3 Up{0.0f, 1.0f, 0.0f};

Vector3 Horizontal(Vector3 v) { return {v.x, 0.0f, v.z}; }

} // namespace

bool CharacterController::IsWalkable(Vector3 normal) const {
    return normal.y >= std::cos(slopeLimit * Mathf::Deg2Rad) - 1e-4f;
}

bool CharacterController::Accept(const PhysicsCollider& collider) const {
    const auto* owner = static_cast<const Collider*>(collider.Owner());
    return !owner || !owner->GetTransform().IsChildOf(GetTransform());
}

float CharacterController::Lift() const {
    return std::clamp(std::min(stepOffset, height - 2.0f * radius - 0.01f), 0.0f, height);
}

CharacterController::Sweep CharacterController::Cast(PhysicsSystem& system, Vector3 feet, Vector3 dir,
                                                     float distance, bool raised) const {
    Sweep result;
    std::array<const PhysicsCollider*, MaxPassed> passed{};
    int passedCount = 0;
    // Raised: the capsule without its lowest stepOffset (same top), which
    // steps over what is lower than that.
    const float lift = raised ? Lift() : 0.0f;
    const QueryShape shape = QueryShape::Capsule(radius, height - lift, CapsuleAxis::Y);
    const Vector3 middle = CapsuleCenter(feet) + Up * (0.5f * lift);
    for (;;) {
        PhysicsQueryFilter filter;
        filter.layerMask = collisionMask;
        filter.triggers = QueryTriggers::Ignore;
        filter.ignoreColliders = std::span<const PhysicsCollider* const>(passed.data(), static_cast<size_t>(passedCount));
        filter.accept = [this](const PhysicsCollider& c) { return Accept(c); };
        RaycastHit hit;
        if (!system.World().ShapeCast(shape, middle, Quaternion::Identity(), dir, hit, distance, filter))
            return result;
        // Touching at the start: it blocks only when the way out of it is
        // against the motion; otherwise the capsule is leaving it.
        if (hit.distance <= Tiny && Vector3::Dot(hit.normal, dir) > -1e-3f && passedCount < MaxPassed) {
            passed[static_cast<size_t>(passedCount++)] = hit.collider;
            continue;
        }
        if (hit.distance <= Tiny) touching = true;
        result.hit = true;
        result.distance = hit.distance;
        result.normal = hit.normal;
        result.collider = hit.collider;
        return result;
    }
}

Vector3 CharacterController::SlideHorizontal(PhysicsSystem& system, Vector3 feet, Vector3 motion,
                                             CollisionFlags& out, bool raised) const {
    Vector3 remaining = motion;
    const Vector3 wanted = Horizontal(motion);
    for (int i = 0; i < MaxSlides; ++i) {
        const float length = remaining.Magnitude();
        if (length < Tiny) break;
        const Vector3 dir = remaining / length;
        const Sweep s = Cast(system, feet, dir, length + skinWidth, raised);
        if (!s.hit) {
            feet += remaining;
            break;
        }
        const float travel = std::max(0.0f, s.distance - skinWidth);
        const float moved = std::min(travel, length);
        feet += dir * moved;
        remaining = dir * (length - moved);
        Vector3 n = s.normal;
        if (!IsWalkable(n)) {
            // A wall, a trunk or a bank too steep to walk: it stops the
            // motion into it but lifts nothing.
            out = out | (n.y < -0.5f ? CollisionFlags::Above : CollisionFlags::Sides);
            n = Horizontal(n);
            if (n.SqrMagnitude() < Tiny) n = -Horizontal(dir);
            if (n.SqrMagnitude() < Tiny) break;
            n = n.Normalized();
        }
        remaining -= n * Vector3::Dot(remaining, n);
        // Never slide back against the wanted direction.
        if (Vector3::Dot(Horizontal(remaining), wanted) < 0.0f) break;
    }
    return feet;
}

Vector3 CharacterController::MoveVertical(PhysicsSystem& system, Vector3 feet, float dy, CollisionFlags& out,
                                          bool& onGround) const {
    Vector3 remaining{0.0f, dy, 0.0f};
    for (int i = 0; i < MaxSlides; ++i) {
        const float length = remaining.Magnitude();
        if (length < Tiny) break;
        const Vector3 dir = remaining / length;
        const Sweep s = Cast(system, feet, dir, length + skinWidth);
        if (!s.hit) {
            feet += remaining;
            break;
        }
        const float moved = std::min(std::max(0.0f, s.distance - skinWidth), length);
        feet += dir * moved;
        remaining = dir * (length - moved);
        if (dir.y < 0.0f && IsWalkable(s.normal)) {
            // Standing: gravity does not slide it down a walkable slope.
            onGround = true;
            out = out | CollisionFlags::Below;
            break;
        }
        if (dir.y > 0.0f && s.normal.y < -0.5f) {
            out = out | CollisionFlags::Above;
            break;
        }
        // Too steep to stand on: slides down along it.
        out = out | CollisionFlags::Sides;
        remaining -= s.normal * Vector3::Dot(remaining, s.normal);
        if (remaining.y > 0.0f) remaining.y = 0.0f;
    }
    return feet;
}

Vector3 CharacterController::Depenetrate(PhysicsSystem& system, Vector3 feet) const {
    std::array<Penetration, 4> found{};
    const float lift = Lift();
    const QueryShape shape = QueryShape::Capsule(radius, height - lift, CapsuleAxis::Y);
    for (int round = 0; round < 3; ++round) {
        PhysicsQueryFilter filter;
        filter.layerMask = collisionMask;
        filter.triggers = QueryTriggers::Ignore;
        filter.accept = [this](const PhysicsCollider& c) { return Accept(c); };
        const int count = system.World().ComputePenetrations(shape, CapsuleCenter(feet) + Up * (0.5f * lift),
                                                             Quaternion::Identity(), found, filter);
        bool pushed = false;
        for (int i = 0; i < count; ++i) {
            const Penetration& p = found[static_cast<size_t>(i)];
            if (p.depth <= 1e-4f) continue;
            feet += p.direction * (p.depth + 0.5f * skinWidth);
            pushed = true;
        }
        if (!pushed) break;
    }
    return feet;
}

Vector3 CharacterController::KeepAboveGround(PhysicsSystem& system, Vector3 feet, bool& onGround) const {
    PhysicsQueryFilter filter;
    filter.layerMask = collisionMask;
    filter.triggers = QueryTriggers::Ignore;
    filter.accept = [this](const PhysicsCollider& c) { return Accept(c); };
    const Vector3 origin = CapsuleCenter(feet);
    const float reach = 0.5f * height;
    RaycastHit hit;
    if (reach > 0.0f && system.World().Raycast(origin, -Up, hit, reach, filter) && hit.point.y > feet.y + Tiny) {
        feet.y = hit.point.y + skinWidth;
        if (IsWalkable(hit.normal)) onGround = true;
    }
    return feet;
}

CharacterController::Support CharacterController::Probe(PhysicsSystem& system, Vector3 feet, float above,
                                                        float below) const {
    Support best;
    PhysicsQueryFilter filter;
    filter.layerMask = collisionMask;
    filter.triggers = QueryTriggers::Ignore;
    filter.accept = [this](const PhysicsCollider& c) { return Accept(c); };
    const float o = 0.75f * radius;
    const Vector3 offsets[5] = {{0, 0, 0}, {o, 0, 0}, {-o, 0, 0}, {0, 0, o}, {0, 0, -o}};
    for (const Vector3& offset : offsets) {
        RaycastHit hit;
        const Vector3 origin = feet + offset + Up * above;
        if (!system.World().Raycast(origin, -Up, hit, above + below, filter)) continue;
        if (!IsWalkable(hit.normal)) {
            if (hit.point.y > feet.y + 1e-3f) best.steepAbove = true;
            continue;
        }
        if (!best.found || hit.point.y > best.height) {
            best.found = true;
            best.height = hit.point.y;
        }
    }
    return best;
}

CollisionFlags CharacterController::Move(Vector3 motion) {
    Transform& t = GetTransform();
    PhysicsSystem* system = SystemOf<PhysicsSystem>(*this);
    if (!system || !IsEnabled() || !GetGameObject().ActiveInHierarchy()) {
        t.SetPosition(t.Position() + motion);
        return CollisionFlags::None;
    }
    if (!std::isfinite(motion.x) || !std::isfinite(motion.y) || !std::isfinite(motion.z)) motion = {};

    const Clock& clock = system->GetClock();
    // Worked on at the capsule's lowest point (its feet).
    const Vector3 footOffset = center - Up * (0.5f * height);
    const Vector3 before = t.Position() + footOffset;
    if (frame != clock.FrameCount()) {
        frame = clock.FrameCount();
        frameStart = before;
    }

    CollisionFlags out = CollisionFlags::None;
    const bool wasGrounded = grounded;
    bool onGround = false;
    const float lift = Lift();
    // Out of whatever it overlaps above the step height: after a teleport,
    // or when the last move started inside something (a body that moved into it).
    touching = false;
    Vector3 feet = before;
    if (!placed || (before - leftAt).SqrMagnitude() > 1e-8f || overlapped) feet = Depenetrate(*system, before);
    overlapped = false;
    const Vector3 side = Horizontal(motion);

    if (side.SqrMagnitude() > Tiny * Tiny) {
        // Across with the raised capsule (over steps and bumps lower than the
        // step height), then onto the highest walkable ground under it, up
        // to the step height, or a step down when it stood on the ground.
        CollisionFlags sideFlags = CollisionFlags::None;
        Vector3 p = SlideHorizontal(*system, feet, side, sideFlags, true);
        const Support ground = Probe(*system, p, lift, wasGrounded ? lift + skinWidth : skinWidth);
        if (ground.found) {
            p.y = ground.height;
            onGround = true;
        } else if (ground.steepAbove) {
            // Only a face too steep to stand on within the step height:
            // across with the whole capsule instead, so it is a wall.
            sideFlags = CollisionFlags::None;
            p = SlideHorizontal(*system, feet, side, sideFlags, false);
        }
        feet = p;
        out = out | sideFlags;
    } else {
        onGround = wasGrounded;
    }
    if (motion.y < -Tiny) {
        // Down onto walkable ground (rays are cheap and exact on terrain);
        // onto anything else, or into nothing, with the capsule.
        const Support ground = Probe(*system, feet, lift, -motion.y + skinWidth);
        if (ground.found && ground.height >= feet.y + motion.y) {
            feet.y = ground.height;
            onGround = true;
        } else {
            onGround = false;
            feet = MoveVertical(*system, feet, motion.y, out, onGround);
        }
    } else if (motion.y > Tiny) {
        onGround = false;
        feet = MoveVertical(*system, feet, motion.y, out, onGround);
    }
    // A move that found no ground checks that its feet did not end up below it.
    if (!onGround) feet = KeepAboveGround(*system, feet, onGround);

    t.SetPosition(feet - footOffset);
    placed = true;
    leftAt = feet;
    overlapped = touching;
    grounded = onGround;
    if (onGround) out = out | CollisionFlags::Below;
    flags = out;
    const float dt = clock.DeltaTime() > 0.0f ? clock.DeltaTime() : clock.UnscaledDeltaTime();
    if (dt > 0.0f) velocity = (feet - frameStart) / dt;
    return out;
}

} // namespace engine
