/*
 * Gathers the facts about the machine from sysconf, files under /sys and the locale variables.
 * Detect runs the separate probes and collects their answers; a probe that finds nothing yields
 * zero, an empty text, Unknown or NotReachable instead of an error, so detection never stops
 * halfway.
 */
#include "engine/device/DeviceFacts.h"

#include "engine/device/Files.h"
#include "engine/text/TextCase.h"

#include <cstdlib>
#include <unistd.h>

namespace engine {

namespace {

std::string TrimmedLine(std::string text) {
    // Keeps the first line only and then strips blanks at both ends: " Model X \n" becomes "Model
    // X".
    size_t end = text.find_first_of("\r\n");
    if (end != std::string::npos) text.resize(end);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.pop_back();
    size_t start = text.find_first_not_of(" \t");
    return start == std::string::npos ? std::string() : text.substr(start);
}

int DetectMemoryMB() {
    long pages = sysconf(_SC_PHYS_PAGES);
    long pageSize = sysconf(_SC_PAGESIZE);
    // sysconf gives -1 for a value it cannot tell; zero then stands for unknown.
    if (pages <= 0 || pageSize <= 0) return 0;
    // Multiplied as long long before dividing, so the byte count is not cut to an int: 4194304
    // pages of 4096 bytes give 16384 MB.
    return static_cast<int>(static_cast<long long>(pages) * pageSize / (1024 * 1024));
}

std::string DetectModel() {
    FileText name = Files::Read("/sys/devices/virtual/dmi/id/product_name");
    return name ? TrimmedLine(name.text) : std::string();
}

NetworkReachability DetectReachability() {
    const std::filesystem::path interfaces = "/sys/class/net";
    std::error_code ec;
    // With the error-code forms a missing or unreadable folder ends the loop, and the result is
    // NotReachable.
    for (std::filesystem::directory_iterator it(interfaces, ec); !ec && it != std::filesystem::directory_iterator();
         it.increment(ec)) {
        // The loopback interface says nothing about a network outside the machine.
        if (it->path().filename() == "lo") continue;
        FileText state = Files::Read(it->path() / "operstate");
        // The first interface that is up decides, whatever its kind, so ViaCarrierData is not told
        // apart here.
        if (state && TrimmedLine(state.text) == "up") return NetworkReachability::ViaLocalAreaNetwork;
    }
    return NetworkReachability::NotReachable;
}

} // namespace

DeviceFacts DeviceFacts::Detect() {
    DeviceFacts facts;
    facts.systemMemoryMB = DetectMemoryMB();
    facts.deviceModel = DetectModel();
    facts.systemLanguage = LanguageFromEnvironment();
    facts.networkReachability = DetectReachability();
    return facts;
}

SystemLanguage DeviceFacts::LanguageFromLocale(std::string_view locale) {
    // Tested before the cut below, which would turn "C.UTF-8" into "C", a code the table does not
    // hold.
    if (locale == "C" || locale == "POSIX" || locale.starts_with("C.")) return SystemLanguage::English;
    // "pt-BR" and "pt_BR.UTF-8" both leave "pt"; without a separator the whole text is the code.
    std::string_view code = locale.substr(0, locale.find_first_of("_-.@"));
    struct Entry {
        const char* code;
        SystemLanguage language;
    };
    static const Entry table[] = {
        {"en", SystemLanguage::English},    {"ru", SystemLanguage::Russian},     {"uk", SystemLanguage::Ukrainian},
        {"be", SystemLanguage::Belarusian}, {"pl", SystemLanguage::Polish},      {"fr", SystemLanguage::French},
        {"de", SystemLanguage::German},     {"it", SystemLanguage::Italian},     {"pt", SystemLanguage::Portuguese},
        {"es", SystemLanguage::Spanish},    {"tr", SystemLanguage::Turkish},     {"ko", SystemLanguage::Korean},
        {"ja", SystemLanguage::Japanese},   {"zh", SystemLanguage::Chinese},     {"vi", SystemLanguage::Vietnamese},
        {"id", SystemLanguage::Indonesian}, {"hi", SystemLanguage::Hindi},       {"fil", SystemLanguage::Filipino},
        {"tl", SystemLanguage::Filipino},   {"ur", SystemLanguage::Urdu},
    };
    for (const Entry& entry : table) {
        if (TextCase::EqualsIgnoreCase(code, entry.code)) return entry.language;
    }
    return SystemLanguage::Unknown;
}

SystemLanguage DeviceFacts::LanguageFromEnvironment() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        // The first variable that is set and not empty decides alone: LC_ALL=sv_SE gives Unknown
        // even when LANG=de_DE.
        if (value && *value) return LanguageFromLocale(value);
    }
    return SystemLanguage::Unknown;
}

} // namespace engine
