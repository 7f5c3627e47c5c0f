#pragma once

namespace engine {

class Device;

// Installs a device as the current one for its lifetime and puts the previous
// one back when it ends. Installs nest.
class DeviceInstall {
public:
    explicit DeviceInstall(Device& device);
    ~DeviceInstall();
    DeviceInstall(const DeviceInstall&) = delete;
    DeviceInstall& operator=(const DeviceInstall&) = delete;

private:
    Device* previous;
};

} // namespace engine
