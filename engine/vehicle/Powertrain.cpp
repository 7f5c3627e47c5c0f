/*
 * Resolves the differentials into an index tree and carries speed, inertia and torque through it.
 * Speeds and inverse inertias are gathered recursively from the wheels up to the root, and torque
 * is split on the way back down by the same torqueSplit. Build must succeed before anything is
 * driven, and must run again after the tree or the wheel count changes, because the recursion uses
 * its stored indexes unchecked. Update runs once per step, then Substep settles the clutch torque,
 * integrates the engine and adds drive and locking torques to the wheels.
 */
#include "engine/vehicle/Powertrain.h"

#include "engine/log/Log.h"

#include <algorithm>
#include <cmath>

namespace engine::vehicle {

namespace {
constexpr float RadToRpm = 60.0f / (2.0f * 3.14159265f);
}

Differential* Powertrain::FindDifferential(const std::string& diffName) {
    for (Differential& d : differentials)
        if (d.name == diffName) return &d;
    return nullptr;
}

bool Powertrain::Build(int wheelCount) {
    // Cleared first, so each failing return below leaves the tree unbuilt and Substep drives no
    // wheels.
    root = -1;
    nodes.assign(differentials.size(), Node{});
    order.clear();
    auto indexOf = [&](const std::string& n) {
        for (size_t i = 0; i < differentials.size(); ++i)
            if (differentials[i].name == n) return static_cast<int>(i);
        return -1;
    };
    // Index of the differential feeding each one, -1 for none. One feeder at most is allowed, so
    // two outputs cannot name the same child.
    std::vector<int> fedBy(differentials.size(), -1);
    for (size_t i = 0; i < differentials.size(); ++i) {
        const Differential& d = differentials[i];
        for (int side = 0; side < 2; ++side) {
            const DifferentialOutput& out = side == 0 ? d.outputA : d.outputB;
            int child = -1;
            if (!out.differential.empty()) {
                child = indexOf(out.differential);
                if (child < 0 || child == static_cast<int>(i) || fedBy[child] >= 0) {
                    Log::Error("Vehicle drive tree: differential '" + d.name + "' output '" + out.name +
                               "' names a missing or already fed differential '" + out.differential + "'.");
                    return false;
                }
                fedBy[child] = static_cast<int>(i);
            }
            for (int w : out.wheels) {
                if (w < 0 || w >= wheelCount) {
                    Log::Error("Vehicle drive tree: differential '" + d.name + "' output '" + out.name +
                               "' drives wheel " + std::to_string(w) + ", which the vehicle does not have.");
                    return false;
                }
            }
            (side == 0 ? nodes[i].diffA : nodes[i].diffB) = child;
        }
    }
    // An empty or unknown root name falls back to the first differential that nothing feeds.
    int top = rootDifferential.empty() ? -1 : indexOf(rootDifferential);
    if (top < 0) {
        for (size_t i = 0; i < differentials.size(); ++i)
            if (fedBy[i] < 0) {
                top = static_cast<int>(i);
                break;
            }
    }
    // No candidate is left when the list is empty, which counts as success with root still -1, or
    // when every differential is fed by another, which means a loop.
    if (top < 0) return differentials.empty();
    // Walk from the root; a loop would revisit a node.
    std::vector<int> stack{top};
    std::vector<bool> seen(differentials.size(), false);
    while (!stack.empty()) {
        int i = stack.back();
        stack.pop_back();
        if (seen[i]) {
            Log::Error("Vehicle drive tree: differential '" + differentials[i].name + "' is reached twice.");
            return false;
        }
        seen[i] = true;
        // A parent is added before its children, so order runs from the root down. Differentials
        // the root does not reach stay out and get no locking torque.
        order.push_back(i);
        if (nodes[i].diffA >= 0) stack.push_back(nodes[i].diffA);
        if (nodes[i].diffB >= 0) stack.push_back(nodes[i].diffB);
    }
    root = top;
    return true;
}

float Powertrain::SideSpeed(const DifferentialOutput& out, int diffIndex, std::span<const DriveWheel> wheels) const {
    // A named differential takes precedence: wheels listed on the same output are then ignored,
    // here and in the other two side methods.
    if (diffIndex >= 0) return DiffSpeed(diffIndex, wheels);
    if (out.wheels.empty()) return 0.0f;
    float sum = 0.0f;
    for (int w : out.wheels) sum += wheels[w].angularVelocity;
    return sum / static_cast<float>(out.wheels.size());
}

float Powertrain::SideInverseInertia(const DifferentialOutput& out, int diffIndex,
                                     std::span<const DriveWheel> wheels) const {
    if (diffIndex >= 0) return DiffInverseInertia(diffIndex, wheels);
    // An axle group turns as one: its inertias add up.
    float inertia = 0.0f;
    // Two wheels of inverse inertia 0.5 weigh 2 each, 4 together, giving 0.25. The floor keeps a
    // zero inverse from dividing by zero.
    for (int w : out.wheels) inertia += 1.0f / std::max(wheels[w].inverseInertia, 1e-6f);
    return inertia > 0.0f ? 1.0f / inertia : 0.0f;
}

void Powertrain::ApplySide(const DifferentialOutput& out, int diffIndex, float torque,
                           std::span<DriveWheel> wheels) const {
    if (diffIndex >= 0) {
        ApplyDiff(diffIndex, torque, wheels);
        return;
    }
    if (out.wheels.empty()) return;
    // Shared by inertia so the group's wheels speed up alike.
    float inertia = 0.0f;
    for (int w : out.wheels) inertia += 1.0f / std::max(wheels[w].inverseInertia, 1e-6f);
    // Inertias 1 and 3 sharing a torque of 40 get 10 and 30, so both accelerate at 10. The torque
    // is added, since drive and locking torques meet on the same wheel.
    for (int w : out.wheels) wheels[w].torque += torque / std::max(wheels[w].inverseInertia, 1e-6f) / inertia;
}

float Powertrain::DiffSpeed(int i, std::span<const DriveWheel> wheels) const {
    const Differential& d = differentials[i];
    const float s = std::clamp(d.torqueSplit, 0.0f, 1.0f);
    return (1.0f - s) * SideSpeed(d.outputA, nodes[i].diffA, wheels) + s * SideSpeed(d.outputB, nodes[i].diffB, wheels);
}

float Powertrain::DiffInverseInertia(int i, std::span<const DriveWheel> wheels) const {
    const Differential& d = differentials[i];
    const float s = std::clamp(d.torqueSplit, 0.0f, 1.0f);
    const float ka = SideInverseInertia(d.outputA, nodes[i].diffA, wheels);
    const float kb = SideInverseInertia(d.outputB, nodes[i].diffB, wheels);
    // The split enters twice, once as the share of torque a side receives and once as that side's
    // weight in the input speed. An even split with 0.4 on both sides gives 0.2.
    return (1.0f - s) * (1.0f - s) * ka + s * s * kb;
}

void Powertrain::ApplyDiff(int i, float torque, std::span<DriveWheel> wheels) const {
    const Differential& d = differentials[i];
    const float s = std::clamp(d.torqueSplit, 0.0f, 1.0f);
    ApplySide(d.outputA, nodes[i].diffA, (1.0f - s) * torque, wheels);
    ApplySide(d.outputB, nodes[i].diffB, s * torque, wheels);
}

float Powertrain::OutputSpeed(std::span<const DriveWheel> wheels) const {
    return root >= 0 ? DiffSpeed(root, wheels) : 0.0f;
}

float Powertrain::ShaftRpm(std::span<const DriveWheel> wheels) const {
    return OutputSpeed(wheels) * transmission.TotalRatio(transmission.TargetGear()) * RadToRpm;
}

void Powertrain::Update(float dt, float throttle, std::span<const DriveWheel> wheels) {
    engine.Update(dt, throttle);
    transmission.Update(dt, ShaftRpm(wheels), throttle);
}

void Powertrain::Substep(float h, std::span<DriveWheel> wheels) {
    // ApplySide only adds, so last sub-step's torques must be cleared here.
    for (DriveWheel& w : wheels) w.torque = 0.0f;
    engine.EvaluateTorque(h);
    float clutchTorque = 0.0f;
    // A zero ratio, also used when there is no tree, skips the clutch calculation and leaves the
    // engine unloaded by the drivetrain.
    const float ratio = root >= 0 ? transmission.TotalRatio() : 0.0f;
    if (ratio != 0.0f) {
        const float engagement = clutch.Engagement(engine.Rpm(), engine.idleRpm);
        const float capacity = clutch.Capacity(engagement, engine.PeakTorque());
        if (capacity > 0.0f) {
            const float ke = 1.0f / std::max(engine.inertia, 1e-3f);
            // Seen from the clutch the ratio counts twice: it multiplies the torque going out and
            // the speed coming back.
            const float kd = ratio * ratio * DiffInverseInertia(root, wheels);
            const float gearboxSide = OutputSpeed(wheels) * ratio;
            // The torque that makes both sides turn alike at the end of the sub-step.
            const float stick = (engine.AngularVelocity() + h * engine.CurrentTorque() * ke - gearboxSide) / (h * (ke + kd));
            // Below capacity the clutch holds; beyond it, it slips at the limit. A speed gap of 10
            // rad/s, no engine torque, h = 0.002 and ke + kd = 10 ask for 500, which a capacity of
            // 400 cuts to 400. A negative value means the wheels drive the engine.
            clutchTorque = std::clamp(stick, -capacity, capacity);
        }
    }
    clutch.SetTorque(clutchTorque);
    // Runs before the root test, so the engine keeps turning without a drive tree.
    engine.Integrate(h, clutchTorque);
    if (root < 0) return;
    if (clutchTorque != 0.0f) ApplyDiff(root, clutchTorque * ratio, wheels);
    // Locking: pull each differential's outputs towards the same speed.
    for (int i : order) {
        const float coupling = differentials[i].Coupling();
        if (coupling <= 0.0f) continue;
        const Differential& d = differentials[i];
        const float wa = SideSpeed(d.outputA, nodes[i].diffA, wheels);
        const float wb = SideSpeed(d.outputB, nodes[i].diffB, wheels);
        const float ka = SideInverseInertia(d.outputA, nodes[i].diffA, wheels);
        const float kb = SideInverseInertia(d.outputB, nodes[i].diffB, wheels);
        // With no wheels to turn on either side the division below would be by zero.
        if (ka + kb <= 0.0f) continue;
        // Fully locked, sides at 12 and 10 rad/s with ka = kb = 0.5 and h = 0.01 give 200, which
        // brings both to 11. The speeds are those from the start of the sub-step, as only torques
        // have been written so far.
        const float lock = coupling * (wa - wb) / (h * (ka + kb));
        ApplySide(d.outputA, nodes[i].diffA, -lock, wheels);
        ApplySide(d.outputB, nodes[i].diffB, lock, wheels);
    }
}

} // namespace engine::vehicle
