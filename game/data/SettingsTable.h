#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace game {

// A few display and audio settings outside the saved game: text keys and
// values in insertion order, mirrored in "save2.dat" in the data folder as
// one "key=value" line each. Read from the file on first use; every set
// rewrites the file. Numbers are text in the invariant culture.
class SettingsTable {
public:
    // When the key is absent the default is stored first, so the key keeps
    // the place it would have had; the value then replaces it.
    static void SetInt(const std::string& key, int32_t value, int32_t defaultValue);
    // The default when the key is absent or its text is not an integer.
    static int32_t GetInt(const std::string& key, int32_t defaultValue);
    static void SetFloat(const std::string& key, float value, float defaultValue);
    static float GetFloat(const std::string& key, float defaultValue);
    static void SetString(const std::string& key, const std::string& value, const std::string& defaultValue);
    static std::string GetString(const std::string& key, const std::string& defaultValue);
    static bool HasKey(const std::string& key);

    // Empties the table in memory; the file keeps its content until the next write.
    static void DeleteAll();
    static void Save();
    // Adds or replaces the pair and rewrites the file.
    static void SetValue(const std::string& key, const std::string& value);
    static std::filesystem::path GetSavePath();
    static std::vector<std::string> GetAllKeys();
    // Stores every pair, then writes the file once.
    static void SetAllKeys(const std::map<std::string, std::string>& values);
    // One info line listing every entry.
    static void LogAllValues();

    static constexpr const char* FileName = "save2.dat";
};

} // namespace game
