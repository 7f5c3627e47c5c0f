#pragma once

#include <climits>
#include <functional>

namespace engine::vehicle {

// The driver's controls. With automaticInput on, the source (set by whoever
// owns the device controls) fills them every fixed step; otherwise code sets
// them. Pedals are 0..1 and steering -1..1: every write is clamped.
//
// Requests: shiftInto (a gear, NoShift for none), engine start/stop and
// trailer attach/detach are taken by the controller's next fixed step.
// swapInputInReverse: in an automatic gearbox the brake pedal selects reverse
// at a standstill and then drives, and the throttle brakes.
class InputHandler {
public:
    static constexpr int NoShift = INT_MIN;

    bool automaticInput = false;
    bool swapInputInReverse = true;
    std::function<void(InputHandler&)> source;

    float Throttle() const { return throttle; }
    float Brakes() const { return brakes; }
    float Steering() const { return steering; }
    float Handbrake() const { return handbrake; }
    float Clutch() const { return clutch; }
    void SetThrottle(float value);
    void SetBrakes(float value);
    void SetSteering(float value);
    void SetHandbrake(float value);
    void SetClutch(float value);

    int shiftInto = NoShift;
    // Raised for one step each.
    bool engineStartStop = false;
    bool trailerAttachDetach = false;

    // Reads the source when automaticInput is on.
    void Poll();

    // The settings only: the controls themselves are run-time state.
    template <class V>
    void Fields(V& v) {
        v.Field("automaticInput", automaticInput);
        v.Field("swapInputInReverse", swapInputInReverse);
    }

private:
    float throttle = 0.0f;
    float brakes = 0.0f;
    float steering = 0.0f;
    float handbrake = 0.0f;
    float clutch = 0.0f;
};

} // namespace engine::vehicle
