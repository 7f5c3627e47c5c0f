/*
 * Builds the device state, tracks which device is installed and supplies two clocks. Current
 * serves the installed device, or a fallback made at the first call that finds none; a clock
 * function that was set takes the place of the real clock.
 */
#include "engine/device/Device.h"

#include "engine/device/DataFolder.h"
#include "engine/log/Log.h"

namespace engine {

Device* Device::installed = nullptr;

namespace {

std::filesystem::path Prepared(std::filesystem::path folder) {
    if (folder.empty()) folder = DataFolder::FromEnvironment();
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec) Log::Error("Cannot create the data folder " + folder.string() + ": " + ec.message());
    return folder;
}

} // namespace

// Members initialise in the order the class declares them, so dataFolder must stay declared ahead
// of preferences, whose path is built from it.
Device::Device(std::filesystem::path dataFolder_)
    : dataFolder(Prepared(std::move(dataFolder_))),
      preferences(dataFolder / "prefs.json"),
      facts(DeviceFacts::Detect()),
      created(std::chrono::steady_clock::now()) {}

Device::~Device() {
    preferences.SaveIfChanged();
    // Another device that is installed at this moment stays installed.
    if (installed == this) installed = nullptr;
}

Device* Device::TryCurrent() { return installed; }

Device& Device::Current() {
    if (installed) return *installed;
    static Device* fallback = [] {
        Log::Warning("No device installed; using one on the default data folder");
        // Lives to the end of the process so that late callers still find it.
        static Device device;
        return &device;
    }();
    return *fallback;
}

double Device::Now() const {
    if (clock) return clock();
    // The steady clock does not jump when the system time is changed.
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - created).count();
}

double Device::UtcNow() const {
    if (utcClock) return utcClock();
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

} // namespace engine
