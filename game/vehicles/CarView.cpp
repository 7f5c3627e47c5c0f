#include "game/vehicles/CarView.h"

#include "engine/physics/Rigidbody.h"

namespace game {

engine::Rigidbody* CarView::GetVehicleRigidbody() const { return GetComponent<engine::Rigidbody>(); }

bool CarView::isAllDoorsClosed() const {
    for (const engine::Ref<CarPartOpenable>& door : doors)
        if (door && door->IsOpen) return false;
    return true;
}

} // namespace game
