#pragma once

#include "engine/object/Component.h"

namespace game {

// Stands in for the car set-up until cars exist: there is nothing to spawn,
// so it reports the world's initial car spawn as done and the host lets the
// player into the world (the loading screen hides).
class CarSpawnStandIn : public engine::Component {
public:
    void Start() override;

    template <class V>
    void Fields(V&) {}
};

} // namespace game
