/*
 * Works out the burn rate for one step and takes it from the tank, after bringing capacity and
 * amount back into range.
 */
#include "engine/vehicle/FuelModule.h"

#include <algorithm>

namespace engine::vehicle {

void FuelModule::Update(float dt, bool engineRunning, float enginePowerWatts) {
    if (capacity < 0.0f) capacity = 0.0f;
    amount = std::clamp(amount, 0.0f, capacity);
    if (!enabled || !engineRunning) {
        litresPerSecond = 0.0f;
        return;
    }
    const float eff = std::max(efficiency, 0.01f);
    // Both terms are litres per second: 102600 W at efficiency 0.3 burns 0.01, besides the idle
    // share.
    litresPerSecond = std::max(consumptionMultiplier, 0.0f) *
                      (std::max(idleConsumption, 0.0f) / 60.0f + std::max(enginePowerWatts, 0.0f) / (eff * EnergyPerLitre));
    amount = std::max(amount - litresPerSecond * dt, 0.0f);
}

} // namespace engine::vehicle
