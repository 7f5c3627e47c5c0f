#pragma once

#include "engine/device/Files.h"

#include <filesystem>
#include <map>
#include <string>
#include <variant>

namespace engine {

// A key -> int / float / text store kept in one JSON file, read on first use
// and written atomically on Save. Each key holds one type; reading it as
// another type gives the caller's default. A file that cannot be read or
// parsed logs an error and the store starts empty; the file itself stays
// until the next Save replaces it.
class PreferenceStore {
public:
    explicit PreferenceStore(std::filesystem::path file);

    int GetInt(const std::string& key, int defaultValue = 0) const;
    float GetFloat(const std::string& key, float defaultValue = 0.0f) const;
    std::string GetString(const std::string& key, const std::string& defaultValue = {}) const;
    void SetInt(const std::string& key, int value);
    // A value that is not finite cannot be stored (the file could not hold it
    // and the key would be gone at the next load): refused with an error, the
    // key keeps what it had, and false is returned.
    bool SetFloat(const std::string& key, float value);
    void SetString(const std::string& key, const std::string& value);
    bool HasKey(const std::string& key) const;
    void DeleteKey(const std::string& key);
    void DeleteAll();

    // Writes the whole store (loading it first, so nothing on the disk is lost
    // by saving before any read). Failures are logged and returned.
    FileResult Save();
    // Saves only when something changed since the last load or save.
    FileResult SaveIfChanged();
    bool HasUnsavedChanges() const { return changed; }

    const std::filesystem::path& File() const { return file; }

private:
    using Value = std::variant<int, float, std::string>;

    void Load() const;
    template <class T>
    T Get(const std::string& key, const T& defaultValue) const;
    void Set(const std::string& key, Value value);

    std::filesystem::path file;
    mutable std::map<std::string, Value> values;
    mutable bool loaded = false;
    bool changed = false;
};

} // namespace engine
