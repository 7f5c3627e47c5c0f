/*
 * Swaps the installed pointer and restores it, so nested installs must end in reverse order.
 */
#include "engine/device/DeviceInstall.h"

#include "engine/device/Device.h"

namespace engine {

DeviceInstall::DeviceInstall(Device& device) : previous(Device::installed) { Device::installed = &device; }

DeviceInstall::~DeviceInstall() { Device::installed = previous; }

} // namespace engine
