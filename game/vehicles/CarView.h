#pragma once

#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "game/data/ECarID.h"
#include "game/vehicles/CarCraneView.h"
#include "game/vehicles/CarPartOpenable.h"
#include "game/vehicles/CarSeat.h"
#include "game/vehicles/LineHelper.h"
#include "game/vehicles/TagEnterVehicleTrigger.h"

#include <vector>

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
    // Authored guide line; nothing here drives it.
    engine::Ref<LineHelper> lineHelper;
    // Authored doors and hood.
    std::vector<engine::Ref<CarPartOpenable>> doors;
    // Registers itself when it starts.
    engine::Ref<TagEnterVehicleTrigger> enterVehicleTrigger;
    // Authored winch attachment points.
    std::vector<engine::Ref<CarCraneView>> craneViews;
    // Authored seats; the first seat's camera point is the in-cabin view point.
    std::vector<CarSeat> seats;

    // The rigid body on the car's object, or none.
    engine::Rigidbody* GetVehicleRigidbody() const;
    // No part in doors has finished opening and stays open (true for none).
    bool isAllDoorsClosed() const;

    template <class V>
    void Fields(V& v) {
        v.Field("isPlayerInside", isPlayerInside);
        v.Field("id", id);
        v.Field("lineHelper", lineHelper);
        v.Field("doors", doors);
        v.Field("enterVehicleTrigger", enterVehicleTrigger);
        v.Field("craneViews", craneViews);
        v.Field("seats", seats);
    }
};

} // namespace game
