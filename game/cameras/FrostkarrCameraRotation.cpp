/*
 * Turns the follow camera around the car from drags, mouse and touches, and swings it back behind
 * the car when input rests. Step works on target angles: input, drift or auto-align changes them,
 * and ApplyRotation then moves the real transforms towards them. Yaw sits on this object and pitch
 * on the pivot. The applied pitch and the record of touches are static, shared by all instances,
 * and the offset component reads the pitch from there.
 */
#include "game/cameras/FrostkarrCameraRotation.h"

#include "engine/device/Application.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Random.h"
#include "engine/object/Transform.h"
#include "engine/runtime/StaticReset.h"
#include "engine/time/Time.h"
#include "game/cameras/CameraSettings.h"
#include "game/cameras/FollowedCar.h"
#include "game/cameras/FrostkarrCameraView.h"
#include "game/cameras/MobileUIDrag.h"
#include "game/core/GameWorld.h"
#include "game/data/TPSCameraSettings.h"
#include "game/vehicles/CarView.h"

#include <cmath>

namespace game {

using engine::Mathf::DeltaAngle;
using engine::Vector2;

float FrostkarrCameraRotation::_appliedPitchDegrees = 0.0f;
// Maps a finger's id to whether its touch began on the camera area.
std::map<int, bool> FrostkarrCameraRotation::_touchStartedOnCameraArea;

namespace {

// Squared look lengths below this count as no input.
constexpr float NoInput = 1e-4f;
// A drift this small (squared) stops.
constexpr float DriftStop = 1e-5f;

// Lets the per-frame code run without a follow record. ResetInitialOrientation asks for the real
// record instead and does nothing without one.
const TPSCameraSettings& SettingsOrDefaults() {
    static const TPSCameraSettings defaults;
    const TPSCameraSettings* settings = CameraSettings::Follow();
    return settings ? *settings : defaults;
}

} // namespace

// Euler angles above 180 stand for negative ones: 350 becomes -10. Without this a slight upward or
// downward tilt would be clamped to the wrong limit.
float FrostkarrCameraRotation::SignedPitch(const engine::Transform& transform) {
    float pitch = transform.LocalEulerAngles().x;
    if (pitch > 180.0f) pitch -= 360.0f;
    return pitch;
}

// Measured from +Z towards +X, so (0, 0, 1) gives 0 and (1, 0, 0) gives 90. The vertical part is
// ignored, which keeps a car's nose-up tilt out of the yaw.
float FrostkarrCameraRotation::Heading(engine::Vector3 forward) {
    return std::atan2(forward.x, forward.z) * engine::Mathf::Rad2Deg;
}

void FrostkarrCameraRotation::Awake() {
    // Statics outlive the component, so their reset is registered here instead of being tied to
    // its destruction.
    engine::StaticReset::Register([] {
        _appliedPitchDegrees = 0.0f;
        _touchStartedOnCameraArea.clear();
    });
    gw = GameWorld::Self;
}

void FrostkarrCameraRotation::Start() { ResetInitialOrientation(); }

// An assigned vehicle transform wins over the current car; the result is null when there is
// neither.
engine::Transform* FrostkarrCameraRotation::ReferenceTransform() const {
    if (vehicle) return vehicle.Get();
    CarView* car = FollowedCar::Current();
    return car ? &car->GetTransform() : nullptr;
}

float FrostkarrCameraRotation::YawObjectYaw() const { return GetTransform().EulerAngles().y; }

// The yaw is a world rotation about the vertical, which drops any tilt inherited from a parent.
// The pitch is local to the pivot, so it follows the yaw without disturbing it.
void FrostkarrCameraRotation::ApplyAngles(float yawDegrees, float pitchDegrees) {
    GetTransform().SetRotation(engine::Quaternion::AngleAxis(yawDegrees, engine::Vector3::Up()));
    if (pivot) pivot->SetLocalRotation(engine::Quaternion::AngleAxis(pitchDegrees, engine::Vector3::Right()));
}

void FrostkarrCameraRotation::ResetInitialOrientation() {
    const TPSCameraSettings* settings = CameraSettings::Follow();
    if (!settings) return;
    engine::Transform* reference = ReferenceTransform();
    // The starting yaw is relative to the car: a heading of 90 with an initial yaw of 15 gives
    // 105. Without a car the object's present yaw is the base.
    const float base = reference ? Heading(reference->Forward()) : YawObjectYaw();
    if (settings->useInitialAngles) {
        yaw = base + settings->initialYaw;
        pitch = engine::Mathf::Clamp(settings->initialPitch, settings->minPitch, settings->maxPitch);
    } else {
        yaw = base;
        const float current = pivot ? SignedPitch(*pivot) : 0.0f;
        pitch = engine::Mathf::Clamp(current, settings->minPitch, settings->maxPitch);
    }
    ApplyAngles(yaw, pitch);
}

// Makes the present pose the target, so control can return after something else has moved the
// camera. Old smoothing speeds and drift are cleared because they would pull the view away, and
// the input time is renewed so auto-align waits its full delay.
void FrostkarrCameraRotation::SyncRuntimeStateFromCurrentTransform() {
    if (!pivot) return;
    const TPSCameraSettings& settings = SettingsOrDefaults();
    yaw = YawObjectYaw();
    pitch = engine::Mathf::Clamp(SignedPitch(*pivot), settings.minPitch, settings.maxPitch);
    yawVel = 0.0f;
    pitchVel = 0.0f;
    inertialVelocity = Vector2();
    lastInputTime = engine::Time::GameTime();
    _appliedPitchDegrees = pitch;
}

void FrostkarrCameraRotation::SetFollowMode(CameraFollowMode mode, bool snapToVehicleForward) {
    _followMode = mode;
    if (mode == CameraFollowMode::AlwaysFollow && snapToVehicleForward) SnapYawToVehicleForward();
}

// Sets the target and the transform together; changing only the target would make the camera swing
// round gradually. The pitch stays as it is.
void FrostkarrCameraRotation::SnapYawToVehicleForward() {
    engine::Transform* reference = ReferenceTransform();
    if (!reference) return;
    yaw = Heading(reference->Forward());
    GetTransform().SetRotation(engine::Quaternion::AngleAxis(yaw, engine::Vector3::Up()));
}

void FrostkarrCameraRotation::LateUpdate() { Step(engine::Time::DeltaTime()); }

void FrostkarrCameraRotation::Step(float dt) {
    GameWorld* world = GameWorld::Self;
    if (FrostkarrCameraView::IsStartupAnimationPlaying()) {
        if (world) world->StopDragInput();
        return;
    }
    const bool mobile = engine::Application::IsMobilePlatform();
    if (mobile && FrostkarrCameraView::IsPinchZoomActive()) {
        if (world) world->StopDragInput();
        // Drops the drift so the view doesn't slide on once the pinch ends.
        inertialVelocity = Vector2();
        return;
    }
    const TPSCameraSettings& settings = SettingsOrDefaults();
    const float now = engine::Time::GameTime();
    const Vector2 accumulated = world ? world->CameraInput() : Vector2();
    if (accumulated.SqrMagnitude() < NoInput && inertialVelocity.SqrMagnitude() < NoInput &&
        now - lastInputTime < settings.autoAlignDelay)
        return;

    Vector2 delta = world ? world->CameraInputDelta() : Vector2();
    if (!mobile && FollowedCar::Current() && CameraSettings::Follow()) {
        if (settings.mouseLookEnabled || engine::Input::GetMouseButton(0))
            delta = delta + Vector2(engine::Input::GetAxis("Mouse X"), engine::Input::GetAxis("Mouse Y")) *
                                settings.mouseLookSensitivityMultiplier;
    }
    // Touches are scanned only when neither the world state nor the branch above supplied a
    // movement.
    if (mobile && delta.SqrMagnitude() < NoInput && CameraSettings::Follow()) delta = ScanTouches();

    if (delta.SqrMagnitude() > NoInput) {
        lastInputTime = now;
        // The last movement is kept as drift, so the view glides on after the finger or mouse
        // stops.
        inertialVelocity = delta;
        yaw += delta.x * settings.yawSensitivity;
        pitch -= delta.y * settings.pitchSensitivity;
    } else if (accumulated.SqrMagnitude() > NoInput) {
        // A drag held still: the drift dies away quickly.
        inertialVelocity = inertialVelocity * std::exp(-settings.stillDragDamping * dt);
        yaw += inertialVelocity.x * settings.yawSensitivity;
        pitch -= inertialVelocity.y * settings.pitchSensitivity;
    } else {
        ApplyFloat(dt);
        TryAutoAlign(dt);
    }
    ApplyRotation(dt);
}

// Finds one finger to steer with. The first pass updates the record and clears it if a stray
// finger moves; the second takes the first moving finger that began on the camera area and is
// still inside it. Other fingers' movements are not added.
Vector2 FrostkarrCameraRotation::ScanTouches() {
    GameWorld* world = GameWorld::Self;
    const int count = engine::Input::TouchCount();
    if (count == 0) _touchStartedOnCameraArea.clear();
    // Returns true for a touch that begins or ends, which then doesn't steer in this frame. The
    // second pass calls it again, so a finger that began in this frame is recorded anew even if
    // the first pass cleared the map.
    auto track = [](const engine::Touch& touch) {
        if (touch.phase == engine::TouchPhase::Began) {
            _touchStartedOnCameraArea[touch.fingerId] = FrostkarrCameraView::IsCameraTouchStart(touch.position);
            return true;
        }
        if (touch.phase == engine::TouchPhase::Ended || touch.phase == engine::TouchPhase::Canceled) {
            _touchStartedOnCameraArea.erase(touch.fingerId);
            return true;
        }
        return false;
    };
    // A finger missing from the map counts as not on the camera area, so after a clear it must be
    // lifted and put down again to steer.
    auto isCameraTouch = [](int fingerId) {
        auto it = _touchStartedOnCameraArea.find(fingerId);
        return it != _touchStartedOnCameraArea.end() && it->second;
    };
    // A finger that moves and did not start on the camera area: forget every finger.
    for (int i = 0; i < count; ++i) {
        const engine::Touch& touch = engine::Input::GetTouch(i);
        if (track(touch)) continue;
        if (touch.deltaPosition.SqrMagnitude() >= NoInput && !isCameraTouch(touch.fingerId)) {
            _touchStartedOnCameraArea.clear();
        }
    }
    for (int i = 0; i < count; ++i) {
        const engine::Touch& touch = engine::Input::GetTouch(i);
        if (track(touch)) continue;
        if (touch.deltaPosition.SqrMagnitude() >= NoInput && isCameraTouch(touch.fingerId) &&
            MobileUIDrag::AreScreenPointsInCameraArea(touch.position, touch.position)) {
            if (!world) return Vector2();
            world->RecieveDragInput(touch.deltaPosition.x, touch.deltaPosition.y);
            return world->CameraInputDelta();
        }
    }
    if (world) world->StopDragInput();
    return Vector2();
}

void FrostkarrCameraRotation::ApplyFloat(float dt) {
    const TPSCameraSettings& settings = SettingsOrDefaults();
    // Exponential decay gives the same fade over a given time whatever the frame rate: damping 5
    // over 0.02 seconds keeps about 0.905, and two half steps keep the same.
    inertialVelocity = inertialVelocity * std::exp(-settings.floatDamping * dt);
    // Decay alone never quite reaches zero; a drift shorter than about 0.003 is cut off here.
    if (inertialVelocity.SqrMagnitude() < DriftStop) inertialVelocity = Vector2();
    yaw += inertialVelocity.x * settings.yawSensitivity;
    pitch -= inertialVelocity.y * settings.pitchSensitivity;
}

void FrostkarrCameraRotation::TryAutoAlign(float dt) {
    CarView* car = FollowedCar::Current();
    if (!car || !FollowedCar::Controller(car)) return;
    engine::Transform* reference = vehicle ? vehicle.Get() : &car->GetTransform();
    const TPSCameraSettings& settings = SettingsOrDefaults();
    // This mode waits for neither speed nor the delay after input. A strength of 2 turns at a rate
    // of 3.5, while 0.4 would give 0.7 and is raised to 1.
    if (_followMode == CameraFollowMode::AlwaysFollow) {
        yaw = engine::Mathf::LerpAngle(yaw, Heading(reference->Forward()),
                                       dt * engine::Mathf::Max(1.0f, 1.75f * settings.autoAlignStrength));
        return;
    }
    const float speed = FollowedCar::ForwardSpeed(car);
    // The 0.01 limit keeps a standing car from counting as driving even when the configured
    // minimum speed is 0.
    const bool forward = speed > 0.01f && std::fabs(speed) >= settings.minSpeedForAlign;
    const bool backward = speed < -0.01f && settings.enableBackwardAutoAlign &&
                          std::fabs(speed) >= settings.minSpeedForBackwardAlign;
    if (!forward && !backward) return;
    if (engine::Time::GameTime() - lastInputTime < settings.autoAlignDelay) return;
    // Forward driving aligns with the car's heading, backward driving with its opposite: a car
    // heading 30 degrees is then viewed along 210.
    if (forward)
        yaw = engine::Mathf::LerpAngle(yaw, Heading(reference->Forward()), settings.autoAlignStrength * dt);
    else
        yaw = engine::Mathf::LerpAngle(yaw, Heading(-reference->Forward()), settings.autoAlignBackwardStrength * dt);
}

void FrostkarrCameraRotation::ApplyRotation(float dt) {
    const TPSCameraSettings& settings = SettingsOrDefaults();
    const float current = YawObjectYaw();
    // The target is rebuilt from the shortest turn: from 350 to a yaw of 10 it becomes 370, a turn
    // of 20 instead of 340 the other way. The stored yaw can therefore grow past 360 without harm.
    const float newYaw = engine::Mathf::SmoothDamp(current, current + DeltaAngle(current, yaw), yawVel,
                                                   settings.rotationSmooth, engine::Mathf::Infinity, dt);
    // Without a pivot the target stands in for the current pitch, so there is no gap to smooth.
    const float currentPitch = pivot ? SignedPitch(*pivot) : pitch;
    const float newPitch = engine::Mathf::SmoothDamp(currentPitch, pitch, pitchVel, settings.rotationSmooth,
                                                     engine::Mathf::Infinity, dt);
    // Takes effect from the next frame's smoothing.
    pitch = engine::Mathf::Clamp(pitch, settings.minPitch, settings.maxPitch);
    ApplyAngles(newYaw, newPitch);
    // Publishes the smoothed pitch, not the target, so the camera's height moves with what is
    // seen.
    _appliedPitchDegrees = newPitch;
}

void FrostkarrCameraRotation::AddShake(float strength, float verticalMultiplier) {
    const float r1 = engine::Random::Shared().Range(-1.0f, 1.0f);
    const float r2 = engine::Random::Shared().Range(-1.0f, 1.0f);
    // Adds to the present velocity, so repeated shakes build up. Each axis gets a random share
    // between -strength and strength, the vertical one scaled further, and depth gets none.
    shakeVelocity += engine::Vector3(r1 * strength, r2 * strength * verticalMultiplier, 0.0f);
}

void FrostkarrCameraRotation::UpdateShake(float dt) {
    shakeOffset += shakeVelocity * dt;
    // One factor fades offset and velocity alike, so both die away together.
    const float decay = std::exp(-SettingsOrDefaults().shakeDecay * dt);
    shakeOffset *= decay;
    shakeVelocity *= decay;
}

} // namespace game
