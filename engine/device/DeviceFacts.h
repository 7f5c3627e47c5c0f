#pragma once

#include <string>
#include <string_view>

namespace engine {

// The system's interface language as the device reports it; localization maps
// it to the languages the game has.
enum class SystemLanguage {
    Unknown,
    English,
    Russian,
    Ukrainian,
    Belarusian,
    Polish,
    French,
    German,
    Italian,
    Portuguese,
    Spanish,
    Turkish,
    Korean,
    Japanese,
    Chinese,
    Vietnamese,
    Indonesian,
    Hindi,
    Filipino,
    Urdu,
};

enum class NetworkReachability { NotReachable, ViaCarrierData, ViaLocalAreaNetwork };

// What the device is. Detected once when the Device is made; the window backend
// fills in what only it knows (touch), and tests set any field they need.
struct DeviceFacts {
    int systemMemoryMB = 0;
    std::string deviceModel; // empty when the system names none
    bool isMobile = false;
    bool touchSupported = false;
    SystemLanguage systemLanguage = SystemLanguage::Unknown;
    NetworkReachability networkReachability = NetworkReachability::NotReachable;

    // Memory from the system, the model from the firmware's product name, the
    // language from LC_ALL, LC_MESSAGES or LANG, reachability from the network
    // interfaces that are up. A desktop is never mobile.
    static DeviceFacts Detect();
    // "ru_RU.UTF-8", "uk", "pt-BR" -> the language; "C" and "POSIX" are English.
    static SystemLanguage LanguageFromLocale(std::string_view locale);
    static SystemLanguage LanguageFromEnvironment();
};

} // namespace engine
