/*
 * Answers every query from the facts of Device::Current() at the time of the call; nothing is
 * cached here, so a newly installed device or a changed field shows at once.
 */
#include "engine/device/DeviceInfo.h"

#include "engine/device/Device.h"

namespace engine {

int DeviceInfo::SystemMemoryMB() { return Device::Current().Facts().systemMemoryMB; }
std::string DeviceInfo::Model() { return Device::Current().Facts().deviceModel; }
bool DeviceInfo::IsMobile() { return Device::Current().Facts().isMobile; }
bool DeviceInfo::TouchSupported() { return Device::Current().Facts().touchSupported; }
SystemLanguage DeviceInfo::Language() { return Device::Current().Facts().systemLanguage; }
NetworkReachability DeviceInfo::Reachability() { return Device::Current().Facts().networkReachability; }

} // namespace engine
