/*
 * Moves the rig's root toward its target once per late frame by critically damped smoothing, and
 * stands still while the startup animation plays.
 */
#include "game/cameras/ThirdPersonCameraRig.h"

#include "engine/math/Mathf.h"
#include "engine/object/Transform.h"
#include "engine/time/Time.h"
#include "game/cameras/FrostkarrCameraView.h"
#include "game/cameras/CameraSettings.h"
#include "game/data/TPSCameraSettings.h"

namespace game {

void ThirdPersonCameraRig::LateUpdate() {
    if (FrostkarrCameraView::IsStartupAnimationPlaying()) return;
    Follow(engine::Time::DeltaTime());
}

void ThirdPersonCameraRig::Follow(float dt) {
    if (!target) return;
    const TPSCameraSettings* settings = CameraSettings::Follow();
    // Without a settings record the default of a fresh TPSCameraSettings applies, so the fallback
    // is kept in one place.
    const float smooth = settings ? settings->followSmooth : TPSCameraSettings().followSmooth;
    engine::Transform& transform = GetTransform();
    // The call also updates velocity, which must survive between steps or the motion loses its
    // momentum.
    transform.SetPosition(engine::Vector3::SmoothDamp(transform.Position(), target->Position(), velocity, smooth,
                                                      engine::Mathf::Infinity, dt));
}

} // namespace game
