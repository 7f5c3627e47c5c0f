#pragma once

#include "engine/device/DeviceFacts.h"

#include <string>

namespace engine {

// The installed device's facts.
class DeviceInfo {
public:
    static int SystemMemoryMB();
    // Empty when the system names no model.
    static std::string Model();
    static bool IsMobile();
    static bool TouchSupported();
    static SystemLanguage Language();
    static NetworkReachability Reachability();
};

} // namespace engine
