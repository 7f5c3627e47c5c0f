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
    engine::PhysicsHit hit;
    float wanted = length;
    // A cast that starts inside something cannot tell where the way out is: stay put.
    if (engine::Physics::SphereCast(start, engine::Mathf::Max(settings->collisionRadius, 0.01f), direction, hit, length,
                                    filter) &&
        hit.distance > 0.0f)
        wanted = engine::Mathf::Max(hit.distance, engine::Mathf::Min(minDistance, length));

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
