#pragma once

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/object/Ref.h"
#include "engine/physics/CharacterController.h"
#include "game/player/LookMover.h"

namespace game {

// The walker of the player on foot: moves on a character controller with
// gravity and turns a first-person view (the body's yaw, the pivot's pitch).
class FPSMover : public LookMover {
public:
    static constexpr float GRAVITY = -9.81f;
    // The fall speed held while standing, m/s.
    static constexpr float GroundedFallSpeed = -2.0f;

    engine::Ref<engine::CharacterController> characterController;
    engine::Vector3 _velocity;
    bool _tutorialCinematicLookActive = false;
    // Triples the look gain; nothing changes it at run time.
    bool WASDEnabled = true;
    engine::Vector2 _manualMoveInput;

    template <class V>
    void Fields(V& v) {
        v.Field("characterController", characterController);
        v.Field("rotationTarget", rotationTarget);
    }

    void SetManualMove(float x, float y) { _manualMoveInput = {x, y}; }
    void SetTutorialCinematicLookActive(bool active) { _tutorialCinematicLookActive = active; }
    void ApplyVelocity(float dt);
    void ApplyRotation(float dt);
    void Execute(float dt) {
        ApplyVelocity(dt);
        ApplyRotation(dt);
    }
    // Body yaw (world degrees) and the current pitch.
    void GetCurrentLookAngles(float& yaw, float& pitch) const;
    void SetTutorialLookAngles(float yaw, float pitch);
};

} // namespace game
