#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/render/Camera.h"

namespace engine {
class Transform;
}

namespace game {

// The in-cabin view: sits at the current car's first seat camera point,
// turns with the same look input as the follow camera, and bobs and rolls a
// little with the car's speed and the look.
class FirstPersonCameraView : public engine::Component {
public:
    engine::Ref<engine::Camera> camera;
    // The current car's first seat camera point; none for a car without one.
    engine::Ref<engine::Transform> followTarget;
    bool enableHeadBob = true;
    // Radians of bob phase per metre driven.
    float bobFrequency = 1.8f;
    float bobVerticalAmplitude = 0.02f;
    float bobHorizontalAmplitude = 0.01f;
    float maxRollAngle = 3.0f;
    float motionLerpSpeed = 8.0f;
    float minPitch = -85.0f;
    float maxPitch = 85.0f;

    template <class V>
    void Fields(V& v) {
        v.Field("camera", camera);
        v.Field("followTarget", followTarget);
        v.Field("enableHeadBob", enableHeadBob);
        v.Field("bobFrequency", bobFrequency);
        v.Field("bobVerticalAmplitude", bobVerticalAmplitude);
        v.Field("bobHorizontalAmplitude", bobHorizontalAmplitude);
        v.Field("maxRollAngle", maxRollAngle);
        v.Field("motionLerpSpeed", motionLerpSpeed);
        v.Field("minPitch", minPitch);
        v.Field("maxPitch", maxPitch);
    }

    // Run-time state; angles relative to the seat point, degrees.
    float _yaw = 0.0f;
    float _pitch = 0.0f;
    bool _tutorialCinematicLookActive = false;
    float _headBobPhase = 0.0f;
    engine::Vector3 _currentOffset;
    engine::Quaternion _currentRoll = engine::Quaternion::Identity();
    engine::Vector2 _smoothedDelta;

    // While on, look input is ignored and the head bob is off.
    void SetTutorialCinematicLookActive(bool active) { _tutorialCinematicLookActive = active; }
    void SetTutorialCinematicLookAngles(float yaw, float pitch);
    void GetCurrentLookAngles(float& yaw, float& pitch) const {
        yaw = _yaw;
        pitch = _pitch;
    }

    // One late-frame step: dt game seconds, unscaled the real frame time.
    void Step(float dt, float unscaledDt);

    void OnEnable() override;
    void Update() override;
    void LateUpdate() override;
};

} // namespace game
