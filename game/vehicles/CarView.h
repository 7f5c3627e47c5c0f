#pragma once

#include "engine/object/Component.h"
#include "game/data/ECarID.h"

namespace engine {
class Rigidbody;
}

namespace game {

// One car in the world, at the root of its car scene.
class CarView : public engine::Component {
public:
    // The player drives this car.
    bool isPlayerInside = false;
    // Which car this is; set by the spawner.
    ECarID id = ECarID::LadaNiva;

    // The rigid body on the car's object, or none.
    engine::Rigidbody* GetVehicleRigidbody() const;

    template <class V>
    void Fields(V& v) {
        v.Field("isPlayerInside", isPlayerInside);
        v.Field("id", id);
    }
};

} // namespace game
