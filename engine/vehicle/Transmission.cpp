/*
 * Maps driver gear numbers onto a signed ratio list and runs timed shifts. ShiftInto records the
 * target and starts the timer; Update counts it down and makes the target the current gear. Until
 * then Ratio returns 0, which opens the drive. Automatic changes go through the same ShiftInto, so
 * they share its clamping and timing.
 */
#include "engine/vehicle/Transmission.h"

#include <algorithm>
#include <cmath>

namespace engine::vehicle {

Transmission::Transmission() { SetGears({-3.5f, 3.6f, 2.1f, 1.4f, 1.0f, 0.8f}); }

void Transmission::SetGears(std::vector<float> ratios) {
    gears = std::move(ratios);
    forwardCount = reverseCount = 0;
    for (float r : gears) {
        if (r > 0.0f) ++forwardCount;
        else if (r < 0.0f) ++reverseCount;
    }
    // A shorter list can leave the selected gears out of range: fifth becomes third when three
    // forward gears remain.
    gear = std::clamp(gear, -reverseCount, forwardCount);
    target = std::clamp(target, -reverseCount, forwardCount);
}

float Transmission::GearRatio(int n) const {
    if (n == 0) return 0.0f;
    int seen = 0;
    for (float r : gears) {
        if ((n > 0 && r > 0.0f) || (n < 0 && r < 0.0f)) {
            // Counts entries of the wanted sign. In the default list, gear 2 passes -3.5 and 3.6
            // and returns 2.1.
            if (++seen == std::abs(n)) return r;
        }
    }
    return 0.0f;
}

void Transmission::ShiftInto(int requested, bool immediate) {
    const int g = std::clamp(requested, -reverseCount, forwardCount);
    // Comparing with the target lets a repeated request for the gear being engaged pass without
    // restarting the timer.
    if (g == TargetGear()) return;
    sinceShift = 0.0f;
    if (immediate || shiftTime <= 0.0f) {
        gear = target = g;
        shifting = false;
        return;
    }
    target = g;
    shifting = true;
    shiftTimer = shiftTime;
}

std::string Transmission::GearName(int g) {
    if (g == 0) return "N";
    if (g == -1) return "R";
    if (g < 0) {
        std::string name = std::to_string(-g);
        name.insert(name.begin(), 'R');
        return name;
    }
    return std::to_string(g);
}

std::string Transmission::GearName() const { return GearName(TargetGear()); }

float Transmission::Ratio() const { return shifting ? 0.0f : GearRatio(gear); }
float Transmission::TotalRatio(int n) const { return GearRatio(n) * finalDriveRatio; }
float Transmission::TotalRatio() const { return Ratio() * finalDriveRatio; }

void Transmission::Update(float dt, float shaftRpmInGear, float throttle) {
    sinceShift += dt;
    if (shifting) {
        shiftTimer -= dt;
        if (shiftTimer <= 0.0f) {
            gear = target;
            shifting = false;
        }
        return;
    }
    // Neutral and the reverse gears are left alone; the driver has to choose those.
    if (shiftType != ShiftType::Automatic || gear <= 0) return;
    // Let the last shift settle before judging the rpm again.
    if (sinceShift < std::max(2.0f * shiftTime, 0.3f)) return;
    const float rpm = std::abs(shaftRpmInGear);
    const float current = GearRatio(gear);
    if (gear < forwardCount && rpm > upshiftRpm) {
        ShiftInto(gear + 1);
        return;
    }
    if (gear > 1 && rpm < downshiftRpm) {
        // Only when the lower gear does not land above the upshift point.
        const float lower = GearRatio(gear - 1);
        // Predicts the rpm after the change. 2000 rpm in third (1.4) becomes 3000 in second (2.1),
        // under the 4940 allowed with the default upshiftRpm.
        if (current > 0.0f && rpm * lower / current < upshiftRpm * 0.95f) ShiftInto(gear - 1);
        return;
    }
    // Kick-down: full throttle well below the torque band drops a gear.
    if (gear > 1 && throttle > 0.95f && rpm < 0.5f * (upshiftRpm + downshiftRpm) * 0.75f) {
        const float lower = GearRatio(gear - 1);
        if (current > 0.0f && rpm * lower / current < upshiftRpm * 0.85f) ShiftInto(gear - 1);
    }
}

} // namespace engine::vehicle
