#include "game/vehicles/CarView.h"

#include "engine/physics/Rigidbody.h"

namespace game {

engine::Rigidbody* CarView::GetVehicleRigidbody() const { return GetComponent<engine::Rigidbody>(); }

} // namespace game
