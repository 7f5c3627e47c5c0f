#pragma once

#include "engine/math/Color.h"
#include "game/data/ECarID.h"
#include "game/data/ECarType.h"

#include <cstdint>
#include <string>

namespace game {

// One car's configuration, an entry of GameConfig::cars.
struct CarConfig {
    // Localization key of the car's name.
    std::string name;
    int32_t RequiedLevel = 0;
    ECarID CarID = ECarID::LadaNiva;
    ECarType CarType = ECarType::Offroad;
    // 0..1 stat bars of the garage.
    float EngineStrength = 0.0f;
    float FuelCapacity = 0.0f;
    float Durability = 0.0f;
    // Applied only when greater than 0.
    float fuelTankCapacityLiters = 80.0f;
    // Share of the tank, 0..1, for a car without a saved record.
    float startingFuelPercent = 1.0f;
    float fuelEfficiency = 0.45f;
    float idleFuelConsumption = 0.1f;
    float fuelConsumptionMultiplier = 1.0f;
    // Localization key of the description.
    std::string desctiption;
    engine::Color defalutColor;
    // Used instead of the follow camera's own base height when above 0.
    float tpsCameraBaseHeightOverride = 0.0f;
    // Seconds the engine button is held; at least 0.1.
    float ignitionHoldDuration = 1.0f;

    template <class V>
    void Fields(V& v) {
        v.Field("name", name);
        v.Field("RequiedLevel", RequiedLevel);
        v.Field("CarID", CarID);
        v.Field("CarType", CarType);
        v.Field("EngineStrength", EngineStrength);
        v.Field("FuelCapacity", FuelCapacity);
        v.Field("Durability", Durability);
        v.Field("fuelTankCapacityLiters", fuelTankCapacityLiters);
        v.Field("startingFuelPercent", startingFuelPercent);
        v.Field("fuelEfficiency", fuelEfficiency);
        v.Field("idleFuelConsumption", idleFuelConsumption);
        v.Field("fuelConsumptionMultiplier", fuelConsumptionMultiplier);
        v.Field("desctiption", desctiption);
        v.Field("defalutColor", defalutColor);
        v.Field("tpsCameraBaseHeightOverride", tpsCameraBaseHeightOverride);
        v.Field("ignitionHoldDuration", ignitionHoldDuration);
    }
};

} // namespace game
