#pragma once

#include "engine/vehicle/Clutch.h"
#include "engine/vehicle/Differential.h"
#include "engine/vehicle/Transmission.h"
#include "engine/vehicle/VehicleEngine.h"

#include <span>
#include <string>
#include <vector>

namespace engine::vehicle {

// What the powertrain sees of a wheel in a sub-step.
struct DriveWheel {
    float angularVelocity = 0.0f; // rad/s, positive rolling forward
    // 1 / inertia the drive torque meets: the wheel's own, plus the car's mass
    // behind it while its tyre grips.
    float inverseInertia = 1.0f;
    float torque = 0.0f; // out: drive torque for this sub-step
};

// Engine -> clutch -> gearbox -> drive tree of differentials -> wheels,
// integrated together in each sub-step: the clutch passes the torque that
// would make engine and gearbox turn as one, up to what it can hold.
class Powertrain {
public:
    VehicleEngine engine;
    Clutch clutch;
    Transmission transmission;
    std::vector<Differential> differentials;
    // The differential the gearbox drives; empty: the first that no other
    // differential feeds.
    std::string rootDifferential;

    // Resolves the tree after it was edited (names to indexes). Returns false
    // (and drives nothing) when an output names a missing differential, a
    // wheel index is out of range, or the tree has a loop.
    bool Build(int wheelCount);
    bool IsBuilt() const { return root >= 0; }
    Differential* FindDifferential(const std::string& diffName);

    template <class V>
    void Fields(V& v) {
        v.Field("engine", engine);
        v.Field("clutch", clutch);
        v.Field("transmission", transmission);
        v.Field("differentials", differentials);
        v.Field("rootDifferential", rootDifferential);
    }

    // Wheel-side speed of the gearbox output (rad/s) from the wheels.
    float OutputSpeed(std::span<const DriveWheel> wheels) const;
    // Engine-side rpm the gearbox would turn at in its current (or target) gear.
    float ShaftRpm(std::span<const DriveWheel> wheels) const;

    // Once per fixed step, before the sub-steps.
    void Update(float dt, float throttle, std::span<const DriveWheel> wheels);
    // One sub-step: engine and clutch integrated, drive and locking torques
    // written to the wheels (they are integrated by the wheels themselves).
    void Substep(float h, std::span<DriveWheel> wheels);

private:
    struct Node {
        int diffA = -1, diffB = -1;
    };
    float SideSpeed(const DifferentialOutput& out, int diffIndex, std::span<const DriveWheel> wheels) const;
    float SideInverseInertia(const DifferentialOutput& out, int diffIndex, std::span<const DriveWheel> wheels) const;
    void ApplySide(const DifferentialOutput& out, int diffIndex, float torque, std::span<DriveWheel> wheels) const;
    float DiffSpeed(int i, std::span<const DriveWheel> wheels) const;
    float DiffInverseInertia(int i, std::span<const DriveWheel> wheels) const;
    void ApplyDiff(int i, float torque, std::span<DriveWheel> wheels) const;

    std::vector<Node> nodes;
    std::vector<int> order; // differentials, root first
    int root = -1;
};

} // namespace engine::vehicle
