#pragma once

// Three representative vehicles on the vehicle package, from published
// figures of their kind: a small 4x4 car, a 6 t 4x4 truck and a 12 t
// articulated 4x4 tractor (steered by its wheels: front axle +1, rear -1).
// Shared by the vehicle tests and bench_vehicles.

#include "engine/object/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/vehicle/VehicleController.h"

#include <string>
#include <vector>

namespace testvehicles {

using namespace engine;
using namespace engine::vehicle;

// Chassis colliders sit on their own layer, which the wheel casts leave out.
constexpr int ChassisLayer = 3;
constexpr uint32_t WheelMask = ~LayerBit(ChassisLayer);

enum class Kind { Car, Truck, Tractor };

struct Figures {
    const char* name;
    float mass;
    Vector3 chassisSize;
    float chassisY;
    Vector3 centerOfMass;
    std::vector<Keyframe> torque;
    float idleRpm, limiterRpm, engineInertia, engineBrake;
    std::vector<float> gears;
    float finalDrive, lowRange, upshift, downshift;
    float radius, wheelMass, track, wheelbase, wheelY, travel;
    float maxSteer, frontSteer, rearSteer;
    float brakeTorque, handbrakeTorque;
    float drag, rolling;
};

inline Figures FiguresOf(Kind kind) {
    switch (kind) {
    case Kind::Car:
        // 1.2 t, 58 kW / 122 Nm petrol, 5 speeds, high range 1.2, low 2.135, 175/80R16.
        return {"Car", 1200.0f, {1.7f, 0.8f, 3.8f}, 0.35f, {0, 0.05f, 0},
                {{0, 70}, {1000, 95}, {2000, 112}, {3400, 122}, {4500, 116}, {5400, 102}, {5800, 90}},
                850.0f, 5800.0f, 0.15f, 35.0f,
                {-3.53f, 3.67f, 2.10f, 1.36f, 1.00f, 0.82f}, 3.9f * 1.2f, 2.135f / 1.2f, 5000.0f, 2200.0f,
                0.343f, 18.0f, 1.44f, 2.2f, -0.3f, 0.2f, 32.0f, 1.0f, 0.0f, 1500.0f, 1600.0f, 0.75f, 0.015f};
    case Kind::Truck:
        // 5.8 t, 85 kW / 284 Nm V8, 4 speeds, final 6.83, low range 1.982, 12.00-18 tyres.
        return {"Truck", 5800.0f, {2.3f, 1.6f, 6.0f}, 0.55f, {0, 0.2f, 0},
                {{0, 160}, {1000, 240}, {2000, 284}, {2600, 275}, {3200, 255}, {3400, 240}},
                600.0f, 3400.0f, 0.6f, 90.0f,
                {-7.77f, 6.55f, 3.09f, 1.71f, 1.00f}, 6.83f, 1.982f, 3000.0f, 1300.0f,
                0.53f, 90.0f, 1.8f, 3.3f, -0.45f, 0.25f, 30.0f, 1.0f, 0.0f, 9000.0f, 9000.0f, 3.0f, 0.02f};
    case Kind::Tractor:
        // 12 t, 165 kW / 1000 Nm diesel, 6 speeds, 28.1R26 tyres, articulated frame.
        return {"Tractor", 12000.0f, {2.8f, 2.0f, 7.0f}, 0.9f, {0, 0.1f, 0},
                {{0, 600}, {800, 850}, {1300, 1000}, {1700, 930}, {1900, 850}},
                600.0f, 1900.0f, 2.5f, 250.0f,
                {-4.0f, 6.0f, 3.9f, 2.6f, 1.8f, 1.3f, 0.95f}, 13.9f, 2.0f, 1750.0f, 1100.0f,
                0.775f, 350.0f, 2.1f, 3.2f, -0.6f, 0.2f, 20.0f, 1.0f, -1.0f, 20000.0f, 20000.0f, 4.8f, 0.03f};
    }
    return FiguresOf(Kind::Car);
}

// Wheel-side top speed (m/s) the gearing allows at the limiter in top gear.
inline float GearingLimit(const Figures& s) {
    const float top = s.gears.back();
    return s.limiterRpm * 2.0f * 3.14159265f / 60.0f / (top * s.finalDrive) * s.radius;
}

inline Wheel MakeWheel(const Figures& s, const char* name, float x, float z, float steer, bool handbrake) {
    Wheel w;
    w.name = name;
    w.position = {x, s.wheelY, z};
    w.radius = s.radius;
    w.width = 0.25f;
    w.mass = s.wheelMass;
    w.travel = s.travel;
    const float load = s.mass * 9.81f / 4.0f;
    w.springRate = load / (0.5f * s.travel);
    const float sprung = s.mass / 4.0f;
    w.damperBump = 2.0f * 0.3f * std::sqrt(w.springRate * sprung);
    w.damperRebound = 2.0f * 0.4f * std::sqrt(w.springRate * sprung);
    w.steerMultiplier = steer;
    w.handbrake = handbrake;
    w.rollingResistance = s.rolling;
    w.loadRating = load;
    return w;
}

// A vehicle at position facing heading (degrees about Y), engine running,
// automatic gearbox, all-wheel drive through open axle differentials and a
// centre differential.
inline VehicleController* MakeVehicle(Kind kind, Vector3 position, float heading = 0.0f,
                                      const std::string& name = std::string()) {
    const Figures s = FiguresOf(kind);
    GameObject* root = GameObject::Create(name.empty() ? s.name : name);
    root->SetLayer(ChassisLayer);
    root->GetTransform().SetPositionAndRotation(position, Quaternion::Euler(0, heading, 0));
    auto* body = root->AddComponent<Rigidbody>();
    body->SetMass(s.mass);
    body->SetAngularDrag(0.0f);
    body->SetCollisionDetection(CollisionDetectionMode::Continuous);
    auto* box = root->AddComponent<BoxCollider>();
    box->SetSize(s.chassisSize);
    box->SetCenter({0, s.chassisY, 0});
    body->SetCenterOfMass(s.centerOfMass);

    auto* v = root->AddComponent<VehicleController>();
    v->wheelCastMask = WheelMask;
    v->dragCoefficient = s.drag;
    const float hx = 0.5f * s.track, hz = 0.5f * s.wheelbase;
    v->wheels.push_back(MakeWheel(s, "FL", -hx, hz, s.frontSteer, false));
    v->wheels.push_back(MakeWheel(s, "FR", hx, hz, s.frontSteer, false));
    v->wheels.push_back(MakeWheel(s, "RL", -hx, -hz, s.rearSteer, true));
    v->wheels.push_back(MakeWheel(s, "RR", hx, -hz, s.rearSteer, true));
    v->wheels[0].brakeMultiplier = v->wheels[1].brakeMultiplier = 1.2f;
    v->wheels[2].brakeMultiplier = v->wheels[3].brakeMultiplier = 0.8f;

    Powertrain& p = v->powertrain;
    p.engine.torqueCurve = AnimationCurve(s.torque);
    p.engine.idleRpm = s.idleRpm;
    p.engine.limiterRpm = s.limiterRpm;
    p.engine.inertia = s.engineInertia;
    p.engine.engineBrakeTorque = s.engineBrake;
    p.engine.startTime = 0.5f;
    p.transmission.SetGears(s.gears);
    p.transmission.finalDriveRatio = s.finalDrive;
    p.transmission.upshiftRpm = s.upshift;
    p.transmission.downshiftRpm = s.downshift;
    p.clutch.engagementRpm = s.idleRpm + 0.3f * (s.limiterRpm - s.idleRpm);

    Differential front{"Front", DifferentialType::Open, 0.5f, 0.5f, {"Left", "", {0}}, {"Right", "", {1}}};
    Differential rear{"Rear", DifferentialType::Open, 0.5f, 0.5f, {"Left", "", {2}}, {"Right", "", {3}}};
    Differential center{"Center", DifferentialType::Open, 0.5f, 0.5f, {"Front", "Front", {}}, {"Rear", "Rear", {}}};
    p.differentials = {front, rear, center};

    v->brakes.maxTorque = s.brakeTorque;
    v->brakes.handbrakeTorque = s.handbrakeTorque;
    v->steering.maxSteerAngle = s.maxSteer;
    v->steering.maxSteeringSpeed = 90.0f;
    // Less lock at speed: the articulated tractor would otherwise lift a wheel.
    v->steering.highSpeedFactor = kind == Kind::Tractor ? 0.5f : 0.8f;
    v->steering.speedReductionSpeed = kind == Kind::Tractor ? 10.0f : 30.0f;
    v->fuel.capacity = v->fuel.amount = 80.0f;
    v->Rebuild();
    p.engine.SetRpm(s.idleRpm);
    p.engine.Start();
    return v;
}

} // namespace testvehicles
