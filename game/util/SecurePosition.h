#pragma once

#include "engine/math/Vector3.h"
#include "engine/object/Component.h"

namespace game {

// Pins its object to the local position it started at.
class SecurePosition : public engine::Component {
public:
    engine::Vector3 initialPosition;

    void Start() override;
    void Update() override;

    template <class V>
    void Fields(V& v) {
        v.Field("initialPosition", initialPosition);
    }
};

} // namespace game
