/*
 * Turns pinch and wheel input into the follow camera's zoom distance, passes touch drags to the
 * world as look input, and flies the camera in at start-up. Update takes the pinch before the
 * touch look, because the look stands back while _isPinching is set. During the flight Update
 * cancels player input and handles no zoom or look. The flight is a coroutine that disables the
 * rig, rotation and offset components, writes their transforms itself, then syncs them before
 * restoring their enabled state. Other code reads the result through static functions that look at
 * the enabled instance.
 */
#include "game/cameras/FrostkarrCameraView.h"

#include "engine/device/Application.h"
#include "engine/device/DeviceInfo.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/runtime/StaticReset.h"
#include "engine/time/Time.h"
#include "engine/time/Wait.h"
#include "engine/object/StoreSystems.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "game/cameras/CameraSettings.h"
#include "game/cameras/FarClip.h"
#include "game/cameras/FollowedCar.h"
#include "game/cameras/FrostkarrCameraOffset.h"
#include "game/cameras/FrostkarrCameraRotation.h"
#include "game/cameras/MobileUIDrag.h"
#include "game/cameras/ScreenDensity.h"
#include "game/cameras/ThirdPersonCameraRig.h"
#include "game/core/GameWorld.h"
#include "game/data/TPSCameraSettings.h"
#include "game/world/LoadingManager.h"

#include <cmath>

namespace game {

using engine::Mathf::Clamp;
using engine::Vector2;
using engine::Vector3;

FrostkarrCameraView* FrostkarrCameraView::_instance = nullptr;
// Keyed by finger id and decided at the press, so a finger that slides from a button into the drag
// area still does not turn the camera.
std::map<int, bool> FrostkarrCameraView::_touchStartedOnCameraArea;

namespace {

// Squared touch movement below this is no movement.
constexpr float NoMove = 1e-4f;
constexpr float FallbackDistance = 10.0f;

// An empty curve means linear progress. The clamp keeps a curve that overshoots from carrying the
// flight beyond its end poses.
float EvaluateOrLinear(const engine::AnimationCurve& curve, float u) {
    return curve.Length() > 0 ? engine::Mathf::Clamp01(curve.Evaluate(u)) : u;
}

Vector3 YawForward(float yawDegrees) {
    return engine::Quaternion::AngleAxis(yawDegrees, Vector3::Up()) * Vector3::Forward();
}

void CancelPlayerInput() {
    GameWorld* world = GameWorld::Self;
    if (!world) return;
    world->StopDragInput();
    world->PlayerInputs.lookDirection = Vector2();
    world->PlayerInputs.moveDirection = Vector2();
    world->PlayerInputs.verticalAirInput = 0.0f;
}

} // namespace

FrostkarrCameraView* FrostkarrCameraView::Instance() { return _instance; }

bool FrostkarrCameraView::IsStartupAnimationPlaying() { return _instance && _instance->_isStartupAnimationPlaying; }

bool FrostkarrCameraView::IsStartupAnimationPendingOrPlaying() {
    const TPSCameraSettings* settings = CameraSettings::Follow();
    if (!settings || !settings->playStartupCinematic || !_instance) return false;
    return _instance->_isStartupAnimationPlaying || !_instance->_startupAnimationPlayed;
}

bool FrostkarrCameraView::IsPinchZoomActive() { return _instance && _instance->_isPinching; }

// _zoomInitialized keeps callers from reading the 0 that _runtimeZoomDistance holds until settings
// have been found.
float FrostkarrCameraView::GetEffectiveDistance() {
    if (_instance && _instance->_zoomInitialized) return _instance->_runtimeZoomDistance;
    if (const TPSCameraSettings* settings = CameraSettings::Follow()) return settings->distance;
    return FallbackDistance;
}

bool FrostkarrCameraView::IsTouchOverNonCameraUI(Vector2 screenPosition) {
    // The UI of the runtime the view (or else the drag area) lives in.
    const engine::Object* context = _instance;
    if (!context) context = MobileUIDrag::CameraDragRect();
    engine::UiSystem* ui = context ? engine::SystemOf<engine::UiSystem>(*context) : nullptr;
    if (!ui) return false;
    engine::GameObject* top = ui->Events().RaycastTop(screenPosition);
    if (!top) return false;
    return top->GetComponentInParent<MobileUIDrag>(true) == nullptr;
}

bool FrostkarrCameraView::IsCameraTouchStart(Vector2 screenPosition) {
    return MobileUIDrag::AreScreenPointsInCameraArea(screenPosition, screenPosition) &&
           !IsTouchOverNonCameraUI(screenPosition);
}

float FrostkarrCameraView::GetMinPinchFingerMovePx() {
    return MinPinchFingerMoveDp * ScreenDensity::Scale();
}

// Chooses by squared distance, height included, but takes the yaw from the flat x and z
// difference. Seen from the origin, a zone at (-3, 0, 0) has heading -90, which Repeat turns into
// 270.
float FrostkarrCameraView::YawTowardNearestZone(Vector3 from, float fallbackYaw, const ZoneCandidate* zones,
                                                int count) {
    const ZoneCandidate* nearest = nullptr;
    float best = 0.0f;
    for (int i = 0; i < count; ++i) {
        if (!zones[i].unlocked) continue;
        const float distance = Vector3::SqrDistance(zones[i].position, from);
        if (!nearest || distance < best) {
            nearest = &zones[i];
            best = distance;
        }
    }
    if (!nearest) return fallbackYaw;
    const Vector3 direction(nearest->position.x - from.x, 0.0f, nearest->position.z - from.z);
    if (direction.SqrMagnitude() < 1e-4f) return fallbackYaw;
    return engine::Mathf::Repeat(FrostkarrCameraRotation::Heading(direction), 360.0f);
}

float FrostkarrCameraView::ResolveStartupCinematicTargetYaw(Vector3 from, float fallbackYaw,
                                                            const TPSCameraSettings* settings) {
    const GameWorld* world = GameWorld::Self;
    if (!settings || !settings->startupCinematicLookAtNearestTakeOrderZone || !world || world->takeOrderZones.empty())
        return fallbackYaw;
    // The take-order zones are not built yet: nothing fills the list, and the
    // flight keeps its own yaw. YawTowardNearestZone does the choice once they are.
    (void)from;
    return fallbackYaw;
}

void FrostkarrCameraView::OnEnable() {
    engine::StaticReset::Register([] {
        _instance = nullptr;
        _touchStartedOnCameraArea.clear();
    });
    _instance = this;
}

void FrostkarrCameraView::OnDisable() {
    // A view enabled later may already hold the slot and must keep it when this one goes.
    if (_instance == this) _instance = nullptr;
}

void FrostkarrCameraView::Start() {
    ResetInitialState();
    StartCoroutine(PlayStartupCinematicRoutine());
}

void FrostkarrCameraView::ResetInitialState() {
    const TPSCameraSettings* settings = CameraSettings::Follow();
    if (!settings) return;
    _zoomInitialized = true;
    // A configured distance at the far limit is replaced by the point 60% of the way from min to
    // max, which leaves room to zoom out. With limits 4 and 14, a distance of 14 becomes 4 + 0.6 *
    // 10 = 10.
    float distance = settings->distance;
    if (std::fabs(distance - settings->zoomDistanceMax) < 0.05f)
        distance = settings->zoomDistanceMin + 0.6f * (settings->zoomDistanceMax - settings->zoomDistanceMin);
    _runtimeZoomDistance = Clamp(distance, settings->zoomDistanceMin, settings->zoomDistanceMax);
    if (cam_rotation) cam_rotation->ResetInitialOrientation();
}

void FrostkarrCameraView::ApplyFarClip() { FarClip::Apply(camera.Get()); }

void FrostkarrCameraView::Update() {
    // Comes before the early return so that the far clip is kept up to date during the flight too.
    ApplyFarClip();
    if (_isStartupAnimationPlaying) {
        CancelPlayerInput();
        return;
    }
    HandlePinchZoom();
    HandleWheelZoom();
    if (engine::DeviceInfo::TouchSupported() && engine::Input::TouchCount() > 0) HandleMobileMultiTouchLook();
}

bool FrostkarrCameraView::HasDrivableCurrentCar() const {
    // The vehicle controller's input handler is part of it.
    return FollowedCar::Controller(FollowedCar::Current()) != nullptr;
}

// After this the next two-finger frame can only set a new baseline: _isPinching is off, and a
// distance of 0 lies under MinPinchDistancePx.
void FrostkarrCameraView::ResetPinch() {
    _lastPinchDistance = 0.0f;
    _lastPinchFingerId0 = -1;
    _lastPinchFingerId1 = -1;
    _isPinching = false;
}

// Zooms by the ratio between the finger distance of the last frame and that of this one. A new
// pair of fingers first sets a baseline. Frames that fail the jitter checks still move the
// baseline on, so tiny changes do not add up to a sudden jump.
void FrostkarrCameraView::HandlePinchZoom() {
    if (!HasDrivableCurrentCar()) return;
    GameWorld* world = GameWorld::Self;
    if (engine::Input::TouchCount() != 2) {
        world->StopDragInput();
        ResetPinch();
        return;
    }
    const engine::Touch& t0 = engine::Input::GetTouch(0);
    const engine::Touch& t1 = engine::Input::GetTouch(1);
    if (!MobileUIDrag::AreScreenPointsInCameraArea(t0.position, t1.position)) return;
    if (IsTouchOverNonCameraUI(t0.position) || IsTouchOverNonCameraUI(t1.position)) {
        ResetPinch();
        return;
    }
    const float d = Vector2::Distance(t0.position, t1.position);
    // Fingers this close make the ratio unstable. The short distance stored here also fails the
    // check further down, so the first wider frame starts from a fresh baseline.
    if (d < MinPinchDistancePx) {
        _lastPinchDistance = d;
        return;
    }
    // The two touches may swap places in the list between frames, so either order counts as the
    // same pair.
    const bool samePair = (t0.fingerId == _lastPinchFingerId0 && t1.fingerId == _lastPinchFingerId1) ||
                          (t0.fingerId == _lastPinchFingerId1 && t1.fingerId == _lastPinchFingerId0);
    if (!_isPinching || !samePair || _lastPinchDistance < MinPinchDistancePx) {
        _lastPinchDistance = d;
        _isPinching = true;
        _lastPinchFingerId0 = t0.fingerId;
        _lastPinchFingerId1 = t1.fingerId;
        return;
    }
    if (std::fabs(d - _lastPinchDistance) < MinPinchDeltaPx) {
        _lastPinchDistance = d;
        return;
    }
    // The finger that moved more decides, so a pinch with one finger resting still zooms.
    const float moved = engine::Mathf::Max(t0.deltaPosition.Magnitude(), t1.deltaPosition.Magnitude());
    if (moved < GetMinPinchFingerMovePx()) {
        _lastPinchDistance = d;
        return;
    }
    const TPSCameraSettings* settings = CameraSettings::Follow();
    if (settings) {
        // Spreading the fingers brings the camera closer. At z = 10, with fingers going from 200
        // to 220 px and a sensitivity of 0.5, the ratio gives 9.09 and s halves the step to 9.55.
        // At 60 frames per second k is about 0.15, so this frame ends at 9.93, limits permitting.
        const float z = _runtimeZoomDistance;
        const float s = Clamp(settings->pinchZoomSensitivity, 0.05f, 1.0f);
        const float wanted = Clamp(z + (z * _lastPinchDistance / d - z) * s, settings->zoomDistanceMin,
                                   settings->zoomDistanceMax);
        // The exponential ties the share covered to elapsed time, not to the frame count.
        const float k = engine::Mathf::Clamp01(1.0f - std::exp(-PinchZoomSmoothing * engine::Time::UnscaledDeltaTime()));
        _runtimeZoomDistance = Clamp(z + (wanted - z) * k, settings->zoomDistanceMin, settings->zoomDistanceMax);
    }
    _lastPinchDistance = d;
    _lastPinchFingerId0 = t0.fingerId;
    _lastPinchFingerId1 = t1.fingerId;
}

void FrostkarrCameraView::HandleWheelZoom() {
    if (engine::Application::IsMobilePlatform() || !_zoomInitialized || !HasDrivableCurrentCar()) return;
    const float notches = engine::Input::MouseScrollDelta().y;
    if (notches == 0.0f || !std::isfinite(notches)) return;
    if (!IsCameraTouchStart(engine::Input::MousePosition())) return;
    const TPSCameraSettings* settings = CameraSettings::Follow();
    if (!settings) return;
    // Up brings the camera closer; each notch a share of the distance, so near and far feel alike.
    const float factor = std::pow(1.0f - WheelZoomStep, Clamp(notches, -10.0f, 10.0f));
    // One notch up multiplies by 0.9, so two take 10 m to 8.1 and two down bring it back, unless a
    // limit cuts in. The notch clamp holds a burst to 10 steps per frame.
    _runtimeZoomDistance =
        Clamp(_runtimeZoomDistance * factor, settings->zoomDistanceMin, settings->zoomDistanceMax);
}

// Passes on one finger's movement per frame: the first in the list that moved, began on the camera
// area and is still inside it. If no finger qualifies, the drag input is stopped.
void FrostkarrCameraView::HandleMobileMultiTouchLook() {
    if (!HasDrivableCurrentCar()) return;
    GameWorld* world = GameWorld::Self;
    if (_isPinching) {
        world->StopDragInput();
        return;
    }
    const int count = engine::Input::TouchCount();
    if (count == 0) {
        world->StopDragInput();
        _touchStartedOnCameraArea.clear();
        return;
    }
    for (int i = 0; i < count; ++i) {
        const engine::Touch& touch = engine::Input::GetTouch(i);
        if (touch.phase == engine::TouchPhase::Began) {
            // The only UI raycast: later phases read the map.
            _touchStartedOnCameraArea[touch.fingerId] = IsCameraTouchStart(touch.position);
            continue;
        }
        if (touch.phase == engine::TouchPhase::Ended || touch.phase == engine::TouchPhase::Canceled) {
            _touchStartedOnCameraArea.erase(touch.fingerId);
            continue;
        }
        auto it = _touchStartedOnCameraArea.find(touch.fingerId);
        if (touch.deltaPosition.SqrMagnitude() >= NoMove && it != _touchStartedOnCameraArea.end() && it->second &&
            MobileUIDrag::AreScreenPointsInCameraArea(touch.position, touch.position)) {
            world->RecieveDragInput(touch.deltaPosition.x, touch.deltaPosition.y);
            return;
        }
    }
    world->StopDragInput();
}

// Works in four stages: wait for the car to spawn, hold the start pose until loading is hidden,
// fly, then hand the rig back. Scene objects may be destroyed while it is suspended, hence the Ref
// checks after the wait inside the flight loop.
engine::Routine FrostkarrCameraView::PlayStartupCinematicRoutine() {
    if (_startupAnimationPlayed) co_return;
    const TPSCameraSettings* settings = CameraSettings::Follow();
    if (!settings || !settings->playStartupCinematic) co_return;
    // A copy: the flight keeps the values it started with.
    const TPSCameraSettings config = *settings;

    while (GameWorld::Self && !GameWorld::Self->IsInitialCarSpawnComplete) co_await engine::Wait::NextFrame();
    if (!cam_rig || !cam_rotation || !cam_rotation->pivot || !camOffsets) co_return;

    engine::Transform& rig = cam_rig->GetTransform();
    engine::Transform& yawObject = cam_rotation->GetTransform();
    engine::Transform& pivot = *cam_rotation->pivot;
    engine::Transform& offset = camOffsets->GetTransform();

    // The end pose must be read before place moves anything, since it comes from the same
    // transforms the flight overwrites.
    const Vector3 endRig = cam_rig->target ? cam_rig->target->Position() : rig.Position();
    const float fallbackYaw = yawObject.EulerAngles().y;
    const float endPitch = FrostkarrCameraRotation::SignedPitch(pivot);
    const Vector3 endOffset = offset.LocalPosition();
    const float endDistance = -endOffset.z;

    const float targetYaw = ResolveStartupCinematicTargetYaw(endRig, fallbackYaw, &config);
    const float startYaw = targetYaw + config.startupCinematicYawOffset;
    // Scales how far the path bends. A height of 30 and a distance of 20 give 50.
    const float pathLength =
        engine::Mathf::Max(1.0f, config.startupCinematicStartHeightOffset + config.startupCinematicStartDistanceOffset);
    const float startPitch = Clamp(config.startupCinematicStartPitch, config.minPitch, config.maxPitch);
    const float startDistance = engine::Mathf::Max(
        config.zoomDistanceMin, endDistance + engine::Mathf::Max(0.0f, config.startupCinematicStartDistanceOffset));
    // The start lies above the end point and is pushed along the start heading by 35% of the
    // distance offset: a height of 30 and a distance of 20 put it 30 up and 7 along.
    const Vector3 startRig = endRig + Vector3::Up() * engine::Mathf::Max(0.0f, config.startupCinematicStartHeightOffset) +
                             YawForward(startYaw) *
                                 (engine::Mathf::Max(0.0f, config.startupCinematicStartDistanceOffset) * 0.35f);
    const Vector3 side = engine::Quaternion::AngleAxis(fallbackYaw, Vector3::Up()) * Vector3::Right();

    // Remembered so that a part that was off before the flight is off again after it. While
    // enabled, the parts could compete with place for the same transforms.
    const bool rigEnabled = cam_rig->IsEnabled();
    const bool rotationEnabled = cam_rotation->IsEnabled();
    const bool offsetEnabled = camOffsets->IsEnabled();
    _isStartupAnimationPlaying = true;
    if (GameWorld::Self) GameWorld::Self->StopDragInput();
    cam_rig->SetEnabled(false);
    cam_rotation->SetEnabled(false);
    camOffsets->SetEnabled(false);

    auto place = [&](Vector3 rigPosition, float yawDegrees, float pitchDegrees, float distance) {
        rig.SetPosition(rigPosition);
        yawObject.SetRotation(engine::Quaternion::AngleAxis(yawDegrees, Vector3::Up()));
        pivot.SetLocalRotation(engine::Quaternion::AngleAxis(pitchDegrees, Vector3::Right()));
        offset.SetLocalPosition({endOffset.x, endOffset.y, -distance});
    };
    place(startRig, startYaw, startPitch, startDistance);

    // Without a world or a loading manager there is nothing to wait for and the flight begins at
    // once.
    while (GameWorld::Self && GameWorld::Self->LoadingManager && !GameWorld::Self->LoadingManager->IsHidden()) {
        if (GameWorld::Self) GameWorld::Self->StopDragInput();
        co_await engine::Wait::NextFrame();
    }

    // The floor keeps a duration of 0 from dividing by zero below.
    const float duration = engine::Mathf::Max(0.01f, config.startupCinematicDuration);
    float elapsed = 0.0f;
    while (elapsed < duration) {
        elapsed += engine::Time::UnscaledDeltaTime();
        const float u = engine::Mathf::Clamp01(elapsed / duration);
        const float m = EvaluateOrLinear(config.startupCinematicMoveCurve, u);
        const float l = EvaluateOrLinear(config.startupCinematicLookCurve, u);
        const Vector3 carAt = cam_rig && cam_rig->target ? cam_rig->target->Position() : endRig;
        // The end follows the car's x and z in case it moves during the flight, while the height
        // stays as first read.
        const Vector3 end(carAt.x, endRig.y, carAt.z);
        const Vector3 control = (startRig + end) * 0.5f + Vector3::Up() * (pathLength * config.startupCinematicCurvature) +
                                side * (pathLength * config.startupCinematicCurvature * 0.5f);
        const float a = 1.0f - m;
        // A quadratic Bezier curve: at m = 0.5 the start, the control point and the end weigh
        // 0.25, 0.5 and 0.25, and at m = 1 the end alone counts.
        const Vector3 point = startRig * (a * a) + control * (2.0f * a * m) + end * (m * m);
        place(point, engine::Mathf::LerpAngle(startYaw, targetYaw, l), startPitch + (endPitch - startPitch) * l,
              startDistance + (endDistance - startDistance) * l);
        CancelPlayerInput();
        co_await engine::Wait::NextFrame();
        // The rig parts went with their scene: the flight stops where it is.
        if (!cam_rig || !cam_rotation || !camOffsets || !cam_rotation->pivot) co_return;
    }

    // Settles on the final yaw, pitch and distance even when a curve does not finish at 1. The
    // height stays that of the last flight frame.
    const Vector3 rigNow = rig.Position();
    const Vector3 carAt = cam_rig->target ? cam_rig->target->Position() : rigNow;
    place({carAt.x, rigNow.y, carAt.z}, targetYaw, endPitch, endDistance);
    // Velocity and run-time state are brought in line before the parts are enabled again.
    // Otherwise they could carry on from what they held before the flight, and the view would
    // jump.
    cam_rig->velocity = Vector3();
    cam_rotation->SyncRuntimeStateFromCurrentTransform();
    camOffsets->SyncRuntimeStateFromCurrentTransform();
    cam_rig->SetEnabled(rigEnabled);
    cam_rotation->SetEnabled(rotationEnabled);
    camOffsets->SetEnabled(offsetEnabled);

    _isStartupAnimationPlaying = false;
    _zoomInitialized = true;
    _startupAnimationPlayed = true;
    // Zooming carries on from the distance the flight ended at, not from the one set in
    // ResetInitialState.
    _runtimeZoomDistance = endDistance;
}

} // namespace game
