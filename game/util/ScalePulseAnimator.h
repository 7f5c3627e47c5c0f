#pragma once

#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"

namespace game {

// Shrinks its target by a magnitude when it begins (no animation follows).
class ScalePulseAnimator : public engine::Component {
public:
    float _magnitude = 0.0f;
    float _time = 0.0f;
    bool _autoStart = false;
    engine::Ref<engine::Transform> _target;

    void OnEnable() override;

    // The target's scale becomes 1 - _magnitude on every axis.
    void Begin();
    void ResetScale();
    void Stop() {}

    template <class V>
    void Fields(V& v) {
        v.Field("_magnitude", _magnitude);
        v.Field("_time", _time);
        v.Field("_autoStart", _autoStart);
        v.Field("_target", _target);
    }
};

} // namespace game
