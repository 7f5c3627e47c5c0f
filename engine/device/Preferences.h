#pragma once

#include "engine/device/Files.h"

#include <string>

namespace engine {

// The installed device's preference store ("prefs.json" in the data folder).
class Preferences {
public:
    static int GetInt(const std::string& key, int defaultValue = 0);
    static float GetFloat(const std::string& key, float defaultValue = 0.0f);
    static std::string GetString(const std::string& key, const std::string& defaultValue = {});
    static void SetInt(const std::string& key, int value);
    // False (and an error logged) for a value that is not finite.
    static bool SetFloat(const std::string& key, float value);
    static void SetString(const std::string& key, const std::string& value);
    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();
    static FileResult Save();
};

} // namespace engine
