/*
 * On start, finds the CarView above it and, if there is one, stores itself there.
 */
#include "game/vehicles/TagEnterVehicleTrigger.h"

#include "game/vehicles/CarView.h"

namespace game {

void TagEnterVehicleTrigger::Start() {
    carView = GetComponentInParent<CarView>(true);
    if (carView) carView->enterVehicleTrigger = this;
}

} // namespace game
