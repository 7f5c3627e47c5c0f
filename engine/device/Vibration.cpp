/*
 * Counts each pulse on the current device and stamps it with that device's clock, so both values
 * belong to the device, not to this class.
 */
#include "engine/device/Vibration.h"

#include "engine/device/Device.h"

namespace engine {

void Vibration::Pulse() {
    Device& device = Device::Current();
    ++device.Vibrations().count;
    device.Vibrations().lastTime = device.Now();
}

int Vibration::PulseCount() { return Device::Current().Vibrations().count; }
double Vibration::LastPulseTime() { return Device::Current().Vibrations().lastTime; }

} // namespace engine
