#pragma once

#include "Cars.h"

#include <string>
#include <vector>

namespace cargen {

struct TorquePoint {
    float rpm;
    float newtonMetres;
};

// A car's driving figures, from published figures of its kind of vehicle.
struct CarTuning {
    std::string id;
    float mass;          // kg, with driver and some load
    float frontShare;    // share of the weight on the front axle at rest
    float centerHeight;  // m above the ground
    std::vector<TorquePoint> torque;
    float idleRpm, limiterRpm, upshiftRpm, downshiftRpm;
    float engineInertia, engineBrake;
    std::vector<float> gears; // signed: reverse negative, forward positive
    float finalDrive;         // axle ratio x the transfer case's high range
    float lowRange;           // low range over high range
    float travel;             // suspension travel, m
    float wheelMassFront, wheelMassRear;
    float maxSteer;           // degrees
    float rearSteer;          // 0, or -1 for an articulated frame steered by its wheels
    float highSpeedFactor, speedReductionSpeed;
    float brakeTorque;        // N m per wheel
    float frontBrakeShare, rearBrakeShare;
    float drag;               // 0.5 rho Cd A
    float rolling;
    bool frontDrive;          // false: the rear axle alone drives
    std::string note;
    // The handbrake holds every wheel (a transmission brake), not only the rear ones.
    bool handbrakeAllWheels = false;
    // Sink gained per metre driven straight through mud (the mud model's).
    float mudSinkPerMeter = 0.02f;
};

const CarTuning& TuningOf(const std::string& id);

// The car's scene (scenes/<car>.json): its body with a rigid body, chassis
// collider and vehicle controller, its meshes, the points its parts use, and
// the CarView at the root.
std::string CarSceneJson(const CarModel& car, const CarTuning& tuning);

} // namespace cargen
