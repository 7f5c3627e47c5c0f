#pragma once

#include "engine/input/Key.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/physics/Rigidbody.h"

namespace game {

// A rigid-body figure walked with the arrow keys (a scene toy).
class StickManController : public engine::Component {
public:
    engine::Key Forward = engine::Key::UpArrow;
    engine::Key Backward = engine::Key::DownArrow;
    engine::Key Left = engine::Key::LeftArrow;
    engine::Key Right = engine::Key::RightArrow;
    engine::Key Slow = engine::Key::RightShift;
    float TurnSpeed = 360.0f;
    float MoveSpeed = 10.0f;
    engine::Ref<engine::Rigidbody> Physic;
    // The "Speed" its animation plays at (the engine has no animator: a
    // figure's renderer reads it).
    float Speed = 0.0f;

    template <class V>
    void Fields(V& v) {
        v.Field("Forward", Forward);
        v.Field("Backward", Backward);
        v.Field("Left", Left);
        v.Field("Right", Right);
        v.Field("Slow", Slow);
        v.Field("TurnSpeed", TurnSpeed);
        v.Field("MoveSpeed", MoveSpeed);
        v.Field("Physic", Physic);
    }

    void FixedUpdate() override;
};

} // namespace game
