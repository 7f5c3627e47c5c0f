#pragma once

#include "engine/math/Vector3.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/render/Camera.h"
#include "game/cameras/FrostkarrCameraOffset.h"
#include "game/cameras/FrostkarrCameraRotation.h"
#include "game/cameras/ThirdPersonCameraRig.h"

#include <map>

namespace engine {
class Transform;
struct Vector2;
} // namespace engine

namespace game {

struct TPSCameraSettings;

// The follow camera's coordinator on its rig: the zoom distance (pinch and
// wheel), the multi-touch look, the far clip, and the start-up flight from
// high above the car down to the driving pose. The rig is a chain of
// objects: rig root (ThirdPersonCameraRig), yaw object
// (FrostkarrCameraRotation), pitch pivot, offset object
// (FrostkarrCameraOffset) and the camera.
class FrostkarrCameraView : public engine::Component {
public:
    engine::Ref<ThirdPersonCameraRig> cam_rig;
    engine::Ref<FrostkarrCameraRotation> cam_rotation;
    engine::Ref<FrostkarrCameraOffset> camOffsets;
    engine::Ref<engine::Camera> camera;

    template <class V>
    void Fields(V& v) {
        v.Field("cam_rig", cam_rig);
        v.Field("cam_rotation", cam_rotation);
        v.Field("camOffsets", camOffsets);
        v.Field("camera", camera);
    }

    static constexpr float MinPinchDistancePx = 8.0f;
    static constexpr float MinPinchDeltaPx = 1.2f;
    static constexpr float MinPinchFingerMoveDp = 0.75f;
    static constexpr float PinchZoomSmoothing = 10.0f;
    // Off mobile: the share of the distance one wheel notch zooms.
    static constexpr float WheelZoomStep = 0.1f;

    // Run-time state.
    float _runtimeZoomDistance = 0.0f;
    bool _zoomInitialized = false;
    bool _startupAnimationPlayed = false;
    bool _isStartupAnimationPlaying = false;
    bool _isPinching = false;
    float _lastPinchDistance = 0.0f;
    int _lastPinchFingerId0 = -1;
    int _lastPinchFingerId1 = -1;

    // The enabled view, or none.
    static FrostkarrCameraView* Instance();
    static bool IsStartupAnimationPlaying();
    // The start-up flight is enabled and has not finished on the current view.
    static bool IsStartupAnimationPendingOrPlaying();
    static bool IsPinchZoomActive();
    // The view's zoom distance once set, else the configured one, else 10 m.
    static float GetEffectiveDistance();
    // The topmost UI element under the point is something other than the
    // drag area (or an element inside it).
    static bool IsTouchOverNonCameraUI(engine::Vector2 screenPosition);
    // A touch that begins at this point turns the camera: inside the drag
    // area and not over other UI.
    static bool IsCameraTouchStart(engine::Vector2 screenPosition);
    // Where the flight ends looking: toward the nearest unlocked take-order
    // zone when the settings ask for it, else the fallback.
    static float ResolveStartupCinematicTargetYaw(engine::Vector3 from, float fallbackYaw,
                                                  const TPSCameraSettings* settings);
    static float GetMinPinchFingerMovePx();
    // A take-order zone as the flight's end yaw weighs it.
    struct ZoneCandidate {
        engine::Vector3 position;
        bool unlocked = false;
    };
    // The yaw from `from` toward the nearest unlocked candidate (the first
    // wins a tie), 0..360; the fallback with none, or when it lies straight
    // above or below.
    static float YawTowardNearestZone(engine::Vector3 from, float fallbackYaw, const ZoneCandidate* zones, int count);

    // Zoom back to the configured distance and, with a rotation, turn behind the car.
    void ResetInitialState();
    engine::Routine PlayStartupCinematicRoutine();
    void HandlePinchZoom();
    void HandleMobileMultiTouchLook();
    // Off mobile: the mouse wheel zooms in (up) and out (down).
    void HandleWheelZoom();

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;

private:
    void ResetPinch();
    bool HasDrivableCurrentCar() const;
    // When the view's camera far clip differs from the world's render distance, copies it.
    void ApplyFarClip();

    static FrostkarrCameraView* _instance;
    static std::map<int, bool> _touchStartedOnCameraArea;
};

} // namespace game
