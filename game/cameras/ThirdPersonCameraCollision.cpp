#include "game/cameras/ThirdPersonCameraCollision.h"

#include "engine/math/Mathf.h"
#include "engine/object/Transform.h"
#include "engine/physics/Physics.h"
#include "engine/time/Time.h"
#include "game/cameras/CameraSettings.h"
#include "game/cameras/FollowedCar.h"
#include "game/cameras/FrostkarrCameraView.h"
#include "game/data/TPSCameraSettings.h"

namespace game {

namespace {

constexpr float Unobstructed = 1e9f;
// Metres of one sweep of the camera's way.
constexpr float SweepStretch = 1.0f;

} // namespace

void ThirdPersonCameraCollision::LateUpdate() { Step(engine::Time::DeltaTime()); }

void ThirdPersonCameraCollision::Step(float dt) {
    engine::Transform& camera = GetTransform();
    engine::Transform* offset = camera.Parent();
    engine::Transform* from = pivot ? pivot.Get() : (offset ? offset->Parent() : nullptr);
    const TPSCameraSettings* settings = CameraSettings::Follow();
    if (!offset || !from || !settings || settings->collisionMask == 0 ||
        FrostkarrCameraView::IsStartupAnimationPlaying()) {
        allowedDistance = Unobstructed;
        camera.SetLocalPosition({});
        return;
    }
    const engine::Vector3 start = from->TransformPoint({0.0f, offset->LocalPosition().y, 0.0f});
    const engine::Vector3 toCamera = offset->Position() - start;
    const float length = toCamera.Magnitude();
    if (length < 1e-3f) {
        camera.SetLocalPosition({});
        return;
    }
    const engine::Vector3 direction = toCamera / length;

    engine::QueryFilter filter;
    filter.layerMask = settings->collisionMask;
    filter.triggers = engine::QueryTriggers::Ignore;
    filter.ignoreBody = FollowedCar::Body(FollowedCar::Current());
    float wanted = length;
    const float radius = engine::Mathf::Max(settings->collisionRadius, 0.01f);
    // In short stretches: a sweep's cost over a heightfield grows with the
    // area its bounds cover, so ten 1 m sweeps cost far less than one of 10 m,
    // and the nearest hit ends the walk early.
    for (float along = 0.0f; along < length; along += SweepStretch) {
        const float stretch = engine::Mathf::Min(SweepStretch, length - along);
        engine::PhysicsHit hit;
        if (!engine::Physics::SphereCast(start + direction * along, radius, direction, hit, stretch, filter)) continue;
        // A first sweep that starts inside something cannot tell where the way out is: stay put.
        if (along == 0.0f && hit.distance <= 0.0f) break;
        wanted = engine::Mathf::Max(along + hit.distance, engine::Mathf::Min(minDistance, length));
        break;
    }

    if (wanted < allowedDistance)
        allowedDistance = wanted;
    else
        allowedDistance = engine::Mathf::MoveTowards(engine::Mathf::Min(allowedDistance, length), wanted,
                                                     returnSpeed * dt);
    if (allowedDistance >= length - 1e-4f) {
        allowedDistance = Unobstructed;
        camera.SetLocalPosition({});
    } else {
        camera.SetPosition(start + direction * allowedDistance);
    }
}

} // namespace game
