#pragma once

#include "engine/core/Event.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "engine/physics/Rigidbody.h"

namespace engine {
class TetherJoint;
namespace vehicle {
class Brakes;
}
} // namespace engine

namespace game {

class CarCraneView;
class CarView;

// One rope of a winch: a tether from the owner car's body to the body behind
// the far point, whose length limit is the rope's current length.
class WinchConnection {
public:
    // None once either body has gone (the world removed the joint).
    engine::TetherJoint* Joint = nullptr;
    engine::Ref<engine::Transform> FirstPointTransform;
    engine::Ref<CarCraneView> SecondPoint;
    engine::Ref<engine::Rigidbody> TargetRb;
    engine::Ref<CarView> TargetCar;
    // The far point lay on a car when the rope was made (so a target car that
    // reads empty later has gone).
    bool HadTargetCar = false;

    bool TargetPrevAutoSetInput = false;
    float TargetPrevHandbrake = 0.0f;
    float TargetPrevBrakes = 0.0f;
    float TargetPrevThrottle = 0.0f;
    float TargetPrevSteering = 0.0f;
    bool TargetPrevVehicleControllerEnabled = false;
    bool TargetPrevBrakeWhileIdle = false;
    bool _winchBrakeModifierRegistered = false;
    engine::EventToken _winchBrakeToken = 0;

    engine::Ref<CarView> DynamicTowCar;
    bool DynamicPrevAutoSetInput = false;
    float DynamicPrevHandbrake = 0.0f;
    float DynamicPrevBrakes = 0.0f;
    float DynamicPrevThrottle = 0.0f;
    float DynamicPrevSteering = 0.0f;
    bool DynamicPrevVehicleControllerEnabled = false;
    bool DynamicPrevBrakeWhileIdle = false;
    bool _dynamicBrakeModifierRegistered = false;
    engine::EventToken _dynamicBrakeToken = 0;

    float CurrentLength = 0.0f;
    float MinLength = 2.0f;
    float MaxLength = 50.0f;
    bool IsPulling = false;
    bool IsLoosening = false;
    float SmoothedPullAcceleration = 0.0f;
    // Used only without a configuration record.
    float WinchForce = 25000.0f;
    float MaxPullSpeed = 3.0f;

    // A zero brake-torque modifier on those brakes (released brakes); once.
    void RegisterTargetBrakeRelease(engine::vehicle::Brakes* brakes);
    void UnregisterTargetBrakeRelease(engine::vehicle::Brakes* brakes);
    void RegisterDynamicBrakeRelease(engine::vehicle::Brakes* brakes);
    void UnregisterDynamicBrakeRelease(engine::vehicle::Brakes* brakes);
};

} // namespace game
