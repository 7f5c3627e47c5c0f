/*
 * Holds the driver's controls, each setter limiting its value to the control's range, with NaN
 * stored as 0.
 */
#include "engine/vehicle/InputHandler.h"

#include <algorithm>
#include <cmath>

namespace engine::vehicle {

namespace {
// NaN counts as released.
float Clamp(float v, float lo, float hi) { return std::isnan(v) ? 0.0f : std::clamp(v, lo, hi); }
} // namespace

void InputHandler::SetThrottle(float value) { throttle = Clamp(value, 0.0f, 1.0f); }
void InputHandler::SetBrakes(float value) { brakes = Clamp(value, 0.0f, 1.0f); }
void InputHandler::SetSteering(float value) { steering = Clamp(value, -1.0f, 1.0f); }
void InputHandler::SetHandbrake(float value) { handbrake = Clamp(value, 0.0f, 1.0f); }
void InputHandler::SetClutch(float value) { clutch = Clamp(value, 0.0f, 1.0f); }

void InputHandler::Poll() {
    // The source gets this handler itself and can write through the same clamping setters. Without
    // a source, or with automaticInput off, the controls keep their last values.
    if (automaticInput && source) source(*this);
}

} // namespace engine::vehicle
