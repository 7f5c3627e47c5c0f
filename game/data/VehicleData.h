#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "game/data/ECarID.h"

#include <vector>

namespace game {

// The saved state of one car, found in the saved game by vehicleID.
struct VehicleData {
    ECarID vehicleID = ECarID::LadaNiva;
    bool isUnlocked = false;
    bool isTrialByAd = false;
    // End of the test drive on the wall clock (UTC seconds, see
    // GameWorld::GetTrialClockNow), so that it survives a restart; 0 or less
    // means the countdown has not started.
    double trialExpiryTime = 0.0;
    bool isOutside = false;
    engine::Vector3 lastPosition;
    // Euler angles in degrees, each 0..360.
    engine::Vector3 lastRotation;
    engine::Color currentCarColor;
    // Litres.
    float fuelAmount = 0.0f;
    // 0..1 per dirt decal, in the car's decal order.
    std::vector<float> decalDirtiness;
    engine::Color decalDirtColor;

    VehicleData() = default;
    VehicleData(ECarID vehicleID, bool isUnlocked, bool isOutside, engine::Vector3 lastPosition,
                engine::Vector3 lastRotation, engine::Color currentCarColor, float fuelAmount);

    template <class V>
    void Fields(V& v) {
        v.Field("vehicleID", vehicleID);
        v.Field("isUnlocked", isUnlocked);
        v.Field("isTrialByAd", isTrialByAd);
        v.Field("trialExpiryTime", trialExpiryTime);
        v.Field("isOutside", isOutside);
        v.Field("lastPosition", lastPosition);
        v.Field("lastRotation", lastRotation);
        v.Field("currentCarColor", currentCarColor);
        v.Field("fuelAmount", fuelAmount);
        v.Field("decalDirtiness", decalDirtiness);
        v.Field("decalDirtColor", decalDirtColor);
    }
};

} // namespace game
