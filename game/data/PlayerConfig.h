/*
 * Keeps movement, look and levelling settings as plain values. Code reaches the look settings
 * through accessors, while Fields hands the private members straight to a visitor, so both paths
 * work on the same storage.
 */
#pragma once

#include <cstdint>
#include <vector>

namespace game {

// The player on foot and the experience table.
class PlayerConfig {
public:
    float MoveSpeed = 5.0f;
    // Entry L is the experience that level L needs to rise to L + 1; the
    // length is the highest level.
    std::vector<int32_t> ExperienceLevelTable;

    float LookRotationSensitivity() const { return lookRotationSensitivity; }
    // Stores the value as given: it is not compared with lookRotationSensitivityMax, so a caller
    // that needs that order has to keep it.
    void SetLookRotationSensitivity(float value) { lookRotationSensitivity = value; }
    float LookRotationSensitivityMax() const { return lookRotationSensitivityMax; }
    void SetLookRotationSensitivityMax(float value) { lookRotationSensitivityMax = value; }
    float LookSensitivityGainTime() const { return lookSensitivityGainTime; }
    void SetLookSensitivityGainTime(float value) { lookSensitivityGainTime = value; }
    float SmoothRotation() const { return smoothRotation; }
    void SetSmoothRotation(float value) { smoothRotation = value; }
    // Pitch limits in degrees.
    float TopAngleClamp() const { return topAngleClamp; }
    void SetTopAngleClamp(float value) { topAngleClamp = value; }
    float BottomAngleClamp() const { return bottomAngleClamp; }
    void SetBottomAngleClamp(float value) { bottomAngleClamp = value; }

    // Visitors bypass the setters, so a check added to a setter would not cover values filled in
    // here. The keys are capitalised, unlike the private members they stand for.
    template <class V>
    void Fields(V& v) {
        v.Field("MoveSpeed", MoveSpeed);
        v.Field("LookRotationSensitivity", lookRotationSensitivity);
        v.Field("LookRotationSensitivityMax", lookRotationSensitivityMax);
        v.Field("LookSensitivityGainTime", lookSensitivityGainTime);
        v.Field("SmoothRotation", smoothRotation);
        v.Field("TopAngleClamp", topAngleClamp);
        v.Field("BottomAngleClamp", bottomAngleClamp);
        v.Field("ExperienceLevelTable", ExperienceLevelTable);
    }

private:
    float lookRotationSensitivity = 1.0f;
    float lookRotationSensitivityMax = 1.0f;
    float lookSensitivityGainTime = 1.0f;
    float smoothRotation = 5.0f;
    // The limits are signed: the defaults span 89 - (-89) = 178 degrees, stopping one degree short
    // of vertical at each end.
    float topAngleClamp = 89.0f;
    float bottomAngleClamp = -89.0f;
};

} // namespace game
