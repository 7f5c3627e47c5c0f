/*
 * Turns look input into a yaw and pitch relative to the seat, then places the view at the seat
 * point with an eased bob and roll. Update only refreshes the far clip; the pose is written in
 * LateUpdate, after the frame's Update calls have run. A tutorial can take over by raising its
 * flag, which shuts out input and bob, and setting the angles directly; Step goes on applying them
 * to the seat.
 */
#include "game/cameras/FirstPersonCameraView.h"

#include "engine/device/Application.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/object/Transform.h"
#include "engine/time/Time.h"
#include "game/cameras/CameraSettings.h"
#include "game/cameras/FarClip.h"
#include "game/cameras/FollowedCar.h"
#include "game/core/GameWorld.h"
#include "game/data/GameConfig.h"

#include <cmath>

namespace game {

// Only the pitch is limited; the yaw is taken as given. The view turns at the next Step.
void FirstPersonCameraView::SetTutorialCinematicLookAngles(float yaw, float pitch) {
    _yaw = yaw;
    _pitch = engine::Mathf::Clamp(pitch, minPitch, maxPitch);
}

void FirstPersonCameraView::OnEnable() {
    // Each switch into the view looks straight ahead of the seat.
    _yaw = 0.0f;
    _pitch = 0.0f;
}

void FirstPersonCameraView::Update() { FarClip::Apply(camera.Get()); }

void FirstPersonCameraView::LateUpdate() { Step(engine::Time::DeltaTime(), engine::Time::UnscaledDeltaTime()); }

void FirstPersonCameraView::Step(float dt, float unscaledDt) {
    if (!followTarget) return;
    const GameConfig* config = CameraSettings::Config();
    const TPSCameraSettings* follow = CameraSettings::Follow();
    CarView* car = FollowedCar::Current();

    if (!_tutorialCinematicLookActive && GameWorld::Self && config) {
        engine::Vector2 delta = GameWorld::Self->CameraInputDelta();
        if (!engine::Application::IsMobilePlatform() && car && follow && follow->mouseLookEnabled)
            delta = delta + engine::Vector2(engine::Input::GetAxis("Mouse X"), engine::Input::GetAxis("Mouse Y")) *
                                follow->mouseLookSensitivityMultiplier;
        const TPSCameraSettings defaults;
        const TPSCameraSettings& tps = follow ? *follow : defaults;
        // The in-car sensitivities count only when above 0; otherwise the follow camera's value is
        // used.
        const float yawSensitivity = config->fpsInCarYawSensitivity > 0.0f ? config->fpsInCarYawSensitivity
                                                                           : tps.yawSensitivity;
        const float pitchSensitivity = config->fpsInCarPitchSensitivity > 0.0f ? config->fpsInCarPitchSensitivity
                                                                               : tps.pitchSensitivity;
        const float deadZone = engine::Mathf::Max(0.0f, config->fpsInCarLookDeadZone);
        // Comparing squares avoids a root, and the equality lets a zero delta through even with a
        // dead zone of 0. Clearing the smoothed delta stops the turn at once instead of letting it
        // glide.
        if (delta.SqrMagnitude() <= deadZone * deadZone) {
            delta = engine::Vector2();
            _smoothedDelta = engine::Vector2();
        } else {
            const float smooth = engine::Mathf::Max(0.0f, config->fpsInCarLookSmooth);
            if (smooth > 0.0f) {
                // Closes part of the gap each frame: a smooth value of 10 over 0.02 seconds closes
                // 0.2 of it. Real time keeps the response the same when game time is slowed.
                _smoothedDelta = _smoothedDelta +
                                 (delta - _smoothedDelta) * engine::Mathf::Clamp01(unscaledDt * smooth);
                delta = _smoothedDelta;
            } else {
                _smoothedDelta = delta;
            }
        }
        _yaw += yawSensitivity * delta.x;
        _pitch = engine::Mathf::Clamp(_pitch - pitchSensitivity * delta.y, minPitch, maxPitch);
    }

    engine::Vector3 targetOffset;
    engine::Quaternion targetRoll = engine::Quaternion::Identity();
    const bool bobSetting = config ? config->fpsInCarHeadBobEnabled : true;
    // Reversing counts as 0, so the head bobs only when driving forward.
    const float speed = engine::Mathf::Max(0.0f, FollowedCar::ForwardSpeed(car));
    if (bobSetting && enableHeadBob && !_tutorialCinematicLookActive && car && FollowedCar::Controller(car) &&
        speed > 0.1f) {
        // The phase grows with distance, not time: 10 m/s for 0.02 seconds at 1.8 adds 0.36
        // radians.
        _headBobPhase += dt * speed * bobFrequency;
        targetRoll = engine::Quaternion::AngleAxis(-maxRollAngle * engine::Mathf::Clamp(_smoothedDelta.x, -1.0f, 1.0f),
                                                   engine::Vector3::Forward());
        // The sideways swing runs at half the phase, so one sway from side to side and back spans
        // two vertical bobs.
        targetOffset = {bobHorizontalAmplitude * std::cos(_headBobPhase * 0.5f),
                        bobVerticalAmplitude * std::sin(_headBobPhase), 0.0f};
    }
    // Clamped so that a long frame lands on the target instead of passing it. When the bob stops,
    // the targets are zero and the head eases back to rest.
    const float t = engine::Mathf::Clamp01(motionLerpSpeed * dt);
    _currentOffset = _currentOffset + (targetOffset - _currentOffset) * t;
    _currentRoll = engine::Quaternion::Slerp(_currentRoll, targetRoll, t);

    engine::Transform& transform = GetTransform();
    const engine::Quaternion look = engine::Quaternion::Euler(_pitch, _yaw, 0.0f);
    // The order matters: the look turns within the seat's frame, and the roll comes last so that
    // it tilts about the view's own forward axis.
    transform.SetPositionAndRotation(followTarget->TransformPoint(_currentOffset),
                                     followTarget->Rotation() * look * _currentRoll);
}

} // namespace game
