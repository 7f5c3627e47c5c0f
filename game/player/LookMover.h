#pragma once

#include "engine/math/Vector2.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"

namespace game {

class GameWorld;
class PlayerConfig;

// What the walker and the free-fly mover share: touch-drag look with a
// sensitivity ramp, smoothing and pitch clamps, tuned by PlayerConfig.
class LookMover : public engine::Component {
public:
    // Pixels beyond which one frame's drag counts as this long.
    static constexpr float MaxDeltaPixels = 300.0f;
    // A drag still this long restarts the ramp, seconds.
    static constexpr float RampResetSeconds = 0.2f;
    // Look gain reference: 320 px per inch over the screen's density.
    static constexpr float ReferencePixels = 320.0f;

    engine::Ref<engine::Transform> rotationTarget;
    GameWorld* gameWorld = nullptr;
    engine::Vector2 _deltaRotation;
    bool _isDragging = false;
    float _sensitivityT = 0.0f;
    float _noInputElapsed = 0.0f;
    engine::Vector2 _smoothedDeltaRotation;
    float _currentCameraRotationAngle = 0.0f;

    void Start() override;
    // The sensitivity ramp, on real time.
    void Update() override;

    void SetRotation(float x, float y) { _deltaRotation = {x, y}; }
    void OnStartedLook() { _isDragging = true; }
    void OnStoppedLook() {
        _isDragging = false;
        _sensitivityT = 0.0f;
    }

    // The ramp's step for a frame of dt seconds (Update calls it).
    void RampStep(float dt);
    // The configuration in use (defaults when the world has none).
    const PlayerConfig& Config() const;
    // Wraps once by 360 and clamps to the configured pitch limits.
    float ClampPitch(float pitch) const;

protected:
    // Steps 3 to 10 of the look: smoothed yaw and pitch steps from the
    // pending delta; turns this object by the yaw and stores the pitch.
    void TurnAndPitch(float dt, float gainFactor);
};

} // namespace game
