#pragma once

#include "engine/device/AppSettings.h"
#include "engine/device/DeviceFacts.h"
#include "engine/device/DeviceFaults.h"
#include "engine/device/LinkOpener.h"
#include "engine/device/PreferenceStore.h"
#include "engine/device/ScreenState.h"
#include "engine/device/VibrationRecord.h"

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>

namespace engine {

// All device state in one object: the data folder, the preference store, the
// device facts, the screen, the application settings, the clipboard fallback,
// the vibration record and the opened links. The runtime owns one and installs
// it (DeviceInstall); the static facades (DataFolder, Preferences, DeviceInfo,
// Screen, Application, Clipboard, Vibration) and Files read the installed one.
// Tests make their own on a temporary folder and install it.
class Device {
public:
    // An empty folder picks DataFolder::FromEnvironment(). The folder is created
    // when missing; failing that is logged and later file operations report it.
    explicit Device(std::filesystem::path dataFolder = {});
    // Saves preferences that changed since their last save.
    ~Device();
    Device(const Device&) = delete;
    Device& operator=(const Device&) = delete;

    // The installed device, or null.
    static Device* TryCurrent();
    // The installed device; without one, a process-wide device on the default
    // data folder (a warning says so once).
    static Device& Current();

    const std::filesystem::path& DataFolderPath() const { return dataFolder; }
    PreferenceStore& Prefs() { return preferences; }
    DeviceFacts& Facts() { return facts; }
    ScreenState& Display() { return screen; }
    AppSettings& App() { return app; }
    LinkOpener& Links() { return links; }
    DeviceFaults& Faults() { return faults; }
    VibrationRecord& Vibrations() { return vibrations; }
    // Used when no window offers the system clipboard.
    std::string& ClipboardFallback() { return clipboard; }

    // Seconds on the device clock: real time since the device was made, unless
    // the runtime or a test sets its own clock.
    double Now() const;
    void SetClock(std::function<double()> clock_) { clock = std::move(clock_); }
    // Seconds since 1970-01-01 UTC on the wall clock, unless a test sets its
    // own. Unlike Now() it goes on across restarts of the program.
    double UtcNow() const;
    void SetUtcClock(std::function<double()> clock_) { utcClock = std::move(clock_); }

private:
    friend class DeviceInstall;
    static Device* installed;

    std::filesystem::path dataFolder;
    PreferenceStore preferences;
    DeviceFacts facts;
    ScreenState screen;
    AppSettings app;
    LinkOpener links;
    DeviceFaults faults;
    VibrationRecord vibrations;
    std::string clipboard;
    std::chrono::steady_clock::time_point created;
    std::function<double()> clock;
    std::function<double()> utcClock;
};

} // namespace engine
