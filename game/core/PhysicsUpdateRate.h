#pragma once

#include "engine/object/Component.h"

#include <cstdint>

namespace game {

// Sets the fixed physics step to 1 / updatesPerSecond when its object starts.
class PhysicsUpdateRate : public engine::Component {
public:
    int32_t updatesPerSecond = 60;

    void Start() override;

    template <class V>
    void Fields(V& v) {
        v.Field("updatesPerSecond", updatesPerSecond);
    }
};

} // namespace game
