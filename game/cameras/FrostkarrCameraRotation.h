#pragma once

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "game/cameras/CameraFollowMode.h"

#include <map>

namespace engine {
class Transform;
}

namespace game {

class GameWorld;
struct TPSCameraSettings;

// The follow camera's yaw object and its pitch pivot: turns with the look
// input (drags, touches, the mouse), drifts on after a flick, swings back
// behind the car once it drives off, and smooths what it applies.
class FrostkarrCameraRotation : public engine::Component {
public:
    engine::Ref<engine::Transform> pivot;
    engine::Ref<engine::Transform> vehicle;
    CameraFollowMode _followMode = CameraFollowMode::Free;

    template <class V>
    void Fields(V& v) {
        v.Field("pivot", pivot);
        v.Field("vehicle", vehicle);
        v.Field("_followMode", _followMode);
    }

    // Run-time state: target angles (degrees), their smoothing velocities,
    // the drift after a flick (look units per frame) and when look input last
    // came (game seconds).
    GameWorld* gw = nullptr;
    float yaw = 0.0f;
    float pitch = 0.0f;
    float yawVel = 0.0f;
    float pitchVel = 0.0f;
    engine::Vector2 inertialVelocity;
    float lastInputTime = 0.0f;
    // A shake that nothing applies to the view.
    engine::Vector3 shakeOffset;
    engine::Vector3 shakeVelocity;

    // The pitch last applied to the pivot, -180..180.
    static float GetAppliedPitchDegrees() { return _appliedPitchDegrees; }
    // Signed local pitch of a transform, -180..180.
    static float SignedPitch(const engine::Transform& transform);
    // Heading of a forward vector, degrees (0 along +z, 90 along +x).
    static float Heading(engine::Vector3 forward);

    // Faces the car (with the configured start angles) at once.
    void ResetInitialOrientation();
    // Takes the transforms as they are as the target, with no motion left.
    void SyncRuntimeStateFromCurrentTransform();
    CameraFollowMode FollowMode() const { return _followMode; }
    bool IsAlwaysFollowEnabled() const { return _followMode == CameraFollowMode::AlwaysFollow; }
    void SetFollowMode(CameraFollowMode mode, bool snapToVehicleForward);
    void SnapYawToVehicleForward();

    // One late-frame step over dt game seconds.
    void Step(float dt);
    void ApplyFloat(float dt);
    void TryAutoAlign(float dt);
    void ApplyRotation(float dt);
    void AddShake(float strength, float verticalMultiplier);
    void UpdateShake(float dt);

    void Awake() override;
    void Start() override;
    void LateUpdate() override;

private:
    // The car's transform the view is measured against: vehicle, else the current car's.
    engine::Transform* ReferenceTransform() const;
    float YawObjectYaw() const;
    void ApplyAngles(float yawDegrees, float pitchDegrees);
    // The touch scan of mobile platforms; returns the new look delta.
    engine::Vector2 ScanTouches();

    static float _appliedPitchDegrees;
    static std::map<int, bool> _touchStartedOnCameraArea;
};

} // namespace game
