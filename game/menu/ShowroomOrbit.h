#pragma once

#include "engine/object/Component.h"

namespace game {

// Turns its object slowly about the vertical axis in real time: the garage
// camera's pivot, so the car on the stand is seen from every side.
class ShowroomOrbit : public engine::Component {
public:
    float degreesPerSecond = 8.0f;

    void Update() override;

    template <class V>
    void Fields(V& v) {
        v.Field("degreesPerSecond", degreesPerSecond);
    }
};

} // namespace game
