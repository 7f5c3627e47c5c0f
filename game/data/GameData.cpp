#include "game/data/GameData.h"

#include "game/data/GameConfig.h"

namespace game {

GameData::GameData(const GameConfig* config) : Vehicles(CloneVehicles(config ? &config->carsBaseSaves : nullptr)) {}

std::vector<VehicleData> GameData::CloneVehicles(const std::vector<VehicleData>* source) {
    if (!source) return {};
    return *source;
}

} // namespace game
