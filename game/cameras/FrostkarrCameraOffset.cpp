/*
 * Eases the camera's sideways and vertical offset towards targets taken from steering and pitch,
 * and sets the distance behind the pivot directly. It relies on the rotation component for the
 * applied pitch and on the view for the distance, and leaves the transform alone during the
 * startup animation.
 */
#include "game/cameras/FrostkarrCameraOffset.h"

#include "engine/math/Mathf.h"
#include "engine/object/Transform.h"
#include "engine/time/Time.h"
#include "game/cameras/CameraSettings.h"
#include "game/cameras/FollowedCar.h"
#include "game/cameras/FrostkarrCameraRotation.h"
#include "game/cameras/FrostkarrCameraView.h"
#include "game/core/GameWorld.h"
#include "game/data/TPSCameraSettings.h"

namespace game {

void FrostkarrCameraOffset::Awake() { gw = GameWorld::Self; }

// Takes over a pose set from elsewhere so that easing continues from it. The depth is left out
// because Step sets it anew from the zoom distance.
void FrostkarrCameraOffset::SyncRuntimeStateFromCurrentTransform() {
    const engine::Vector3 local = GetTransform().LocalPosition();
    currentSide = local.x;
    currentHeight = local.y;
}

void FrostkarrCameraOffset::LateUpdate() { Step(engine::Time::DeltaTime()); }

void FrostkarrCameraOffset::Step(float dt) {
    if (FrostkarrCameraView::IsStartupAnimationPlaying()) return;
    CarView* car = FollowedCar::Current();
    if (!car) return;
    static const TPSCameraSettings defaults;
    const TPSCameraSettings* found = CameraSettings::Follow();
    const TPSCameraSettings& settings = found ? *found : defaults;

    const float rail = engine::Mathf::Clamp01(dt * settings.railSmooth);
    currentSide += (FollowedCar::Steering(car) * settings.maxSideOffset - currentSide) * rail;
    const float override = FollowedCar::BaseHeightOverride(car);
    const float base = override > 0.0f ? override : settings.baseHeight;
    const float lift = engine::Mathf::Clamp01(dt * settings.heightSmooth);
    // With a base of 2, a pitch of 10 degrees and a factor of 0.02, the height eases towards 2.2.
    currentHeight +=
        (base + FrostkarrCameraRotation::GetAppliedPitchDegrees() * settings.heightPitchFactor - currentHeight) * lift;
    GetTransform().SetLocalPosition({currentSide, currentHeight, -FrostkarrCameraView::GetEffectiveDistance()});
}

} // namespace game
