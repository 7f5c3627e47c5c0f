#pragma once

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/object/Component.h"

namespace game {

// Drifts its object with the pointer (the mouse, or the last touch): up to
// half the intensity either way from where it started, eased at smoothing
// per second.
class ParallaxLayer : public engine::Component {
public:
    engine::Vector2 intensity{0.05f, 0.05f};
    float smoothing = 5.0f;

    void Start() override;
    void Update() override;

    template <class V>
    void Fields(V& v) {
        v.Field("intensity", intensity);
        v.Field("smoothing", smoothing);
    }

private:
    engine::Vector3 _initialPosition;
    engine::Vector3 _targetPosition;
};

} // namespace game
