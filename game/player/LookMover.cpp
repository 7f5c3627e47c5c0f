/*
 * Turns pending touch-drag pixels into a smoothed yaw and pitch. Look input fills _deltaRotation,
 * RampStep raises _sensitivityT while a drag delivers movement, and TurnAndPitch mixes the gain
 * from that ramp, yaws this object and stores the clamped pitch. TurnAndPitch also clears the
 * delta, so a RampStep that runs after it in the same frame counts that frame as one without
 * input.
 */
#include "game/player/LookMover.h"

#include "engine/math/Mathf.h"
#include "engine/time/Time.h"
#include "game/cameras/ScreenDensity.h"
#include "game/core/GameWorld.h"
#include "game/data/PlayerConfig.h"

namespace game {

void LookMover::Start() {
    if (!gameWorld) gameWorld = GameWorld::GetOrMake();
}

void LookMover::Update() { RampStep(engine::Time::UnscaledDeltaTime()); }

const PlayerConfig& LookMover::Config() const {
    static const PlayerConfig defaults;
    GameWorld* world = gameWorld ? gameWorld : GameWorld::Self;
    return world && world->playerConfig ? *world->playerConfig : defaults;
}

void LookMover::RampStep(float dt) {
    if (!_isDragging) return;
    if (_deltaRotation.SqrMagnitude() < 1e-10f) {
        _noInputElapsed += dt;
        if (_noInputElapsed >= RampResetSeconds) {
            _sensitivityT = 0.0f;
            _noInputElapsed = 0.0f;
        }
    } else {
        _noInputElapsed = 0.0f;
        const float gainTime = Config().LookSensitivityGainTime();
        // With a gain time of 0.5 s, a frame of 0.1 s adds 0.2, so five such frames reach the full
        // ramp. A gain time of zero or less goes straight to 1 and avoids the division.
        _sensitivityT = engine::Mathf::Clamp01(_sensitivityT + (gainTime > 0.0f ? dt / gainTime : 1.0f));
    }
}

float LookMover::ClampPitch(float pitch) const {
    if (pitch < -360.0f) pitch += 360.0f;
    if (pitch > 360.0f) pitch -= 360.0f;
    const PlayerConfig& c = Config();
    return engine::Mathf::Clamp(pitch, c.BottomAngleClamp(), c.TopAngleClamp());
}

void LookMover::TurnAndPitch(float dt, float gainFactor) {
    const PlayerConfig& c = Config();
    const float gain = (c.LookRotationSensitivity() +
                        (c.LookRotationSensitivityMax() - c.LookRotationSensitivity()) * engine::Mathf::Clamp01(_sensitivityT)) *
                       gainFactor;
    // A screen without a usable density counts as 160 dpi.
    const float k = (ReferencePixels / ScreenDensity::Dpi()) * gain * dt;
    engine::Vector2 d = _deltaRotation;
    if (d.SqrMagnitude() > MaxDeltaPixels * MaxDeltaPixels) d = d.Normalized() * MaxDeltaPixels;
    const float yawStep = d.x * k;
    const float pitchStep = -d.y * k;
    // A smoothing of 10 with a dt of 0.02 s closes 0.2 of the gap to the wanted step. The clamp
    // keeps a long frame from overshooting it.
    const float s = engine::Mathf::Clamp01(c.SmoothRotation() * dt);
    _smoothedDeltaRotation.x += (yawStep - _smoothedDeltaRotation.x) * s;
    _smoothedDeltaRotation.y += (pitchStep - _smoothedDeltaRotation.y) * s;
    _deltaRotation = {};
    GetTransform().Rotate({0.0f, _smoothedDeltaRotation.x, 0.0f});
    _currentCameraRotationAngle = ClampPitch(_currentCameraRotationAngle + _smoothedDeltaRotation.y);
}

} // namespace game
