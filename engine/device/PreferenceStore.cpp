/*
 * Keeps typed preferences in one map in memory and stores them as a JSON file. The first access of
 * any kind loads the file; after that reads and changes touch only the map, and changed records
 * that the file is behind. Save writes the map out through Files::WriteAtomic, grouped by type,
 * and Load takes the same groups apart again, leaving out single values it cannot use. A key has
 * one value of one type at a time.
 */
#include "engine/device/PreferenceStore.h"

#include "engine/log/Log.h"

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

namespace engine {

namespace {

// The file's layout: one object per value type, keys sorted.
constexpr const char* IntsKey = "ints";
constexpr const char* FloatsKey = "floats";
constexpr const char* StringsKey = "strings";

} // namespace

PreferenceStore::PreferenceStore(std::filesystem::path file_) : file(std::move(file_)) {}

void PreferenceStore::Load() const {
    if (loaded) return;
    // Set before reading, so an unreadable or corrupt file is reported once and not read again at
    // each access.
    loaded = true;
    values.clear();
    // A missing file is the normal first start and is not logged.
    if (!Files::Exists(file)) return;

    FileText read = Files::Read(file);
    if (!read) {
        Log::Error("Preferences unreadable, starting empty: " + read.error);
        return;
    }
    // The last argument turns exceptions off; broken JSON comes back as a discarded value, tested
    // next.
    nlohmann::json root = nlohmann::json::parse(read.text, nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        Log::Error("Preferences file " + file.string() + " is corrupt, starting empty");
        return;
    }
    auto section = [&](const char* name) -> const nlohmann::json* {
        auto it = root.find(name);
        if (it == root.end()) return nullptr;
        if (!it->is_object()) {
            Log::Warning("Preferences file " + file.string() + ": \"" + name + "\" is not an object, ignored");
            return nullptr;
        }
        // Points into root, so it is valid only while this Load runs.
        return &*it;
    };
    auto skip = [&](const std::string& key) {
        Log::Warning("Preferences file " + file.string() + ": the value of \"" + Log::Printable(key) +
                     "\" has the wrong type or is out of range, ignored");
    };
    if (const nlohmann::json* ints = section(IntsKey)) {
        for (auto it = ints->begin(); it != ints->end(); ++it) {
            // Unsigned numbers are compared as unsigned, because 18446744073709551615 read as long
            // long would come out as -1 and seem to fit. 3000000000 is above 2147483647 and is
            // skipped, as is 1.0, which is not an integer in JSON.
            bool fits = it->is_number_unsigned()
                            ? it->get<unsigned long long>() <= static_cast<unsigned long long>(std::numeric_limits<int>::max())
                            : it->is_number_integer() && it->get<long long>() >= std::numeric_limits<int>::min() &&
                                  it->get<long long>() <= std::numeric_limits<int>::max();
            if (fits) {
                values[it.key()] = static_cast<int>(it->get<long long>());
            } else {
                skip(it.key());
            }
        }
    }
    if (const nlohmann::json* floats = section(FloatsKey)) {
        for (auto it = floats->begin(); it != floats->end(); ++it) {
            // A number too large for a float would read as infinity.
            const double wide = it->is_number() ? it->get<double>() : 0.0;
            if (it->is_number() && std::isfinite(static_cast<float>(wide))) values[it.key()] = static_cast<float>(wide);
            else skip(it.key());
        }
    }
    // The sections share one map and are read in turn, so a key found in several keeps the last
    // usable value: strings over floats over ints.
    if (const nlohmann::json* strings = section(StringsKey)) {
        for (auto it = strings->begin(); it != strings->end(); ++it) {
            if (it->is_string()) values[it.key()] = it->get<std::string>();
            else skip(it.key());
        }
    }
}

// The stored type must match exactly: after SetInt("a", 3), GetFloat("a", 1.5f) returns 1.5, since
// nothing is converted.
template <class T>
T PreferenceStore::Get(const std::string& key, const T& defaultValue) const {
    Load();
    auto it = values.find(key);
    if (it == values.end()) return defaultValue;
    const T* value = std::get_if<T>(&it->second);
    return value ? *value : defaultValue;
}

void PreferenceStore::Set(const std::string& key, Value value) {
    // Loading has to come first: a load after the assignment would clear the map and lose the new
    // value.
    Load();
    values[key] = std::move(value);
    // Set even when the same value is stored again.
    changed = true;
}

int PreferenceStore::GetInt(const std::string& key, int defaultValue) const { return Get(key, defaultValue); }
float PreferenceStore::GetFloat(const std::string& key, float defaultValue) const { return Get(key, defaultValue); }
std::string PreferenceStore::GetString(const std::string& key, const std::string& defaultValue) const {
    return Get(key, defaultValue);
}
void PreferenceStore::SetInt(const std::string& key, int value) { Set(key, value); }
bool PreferenceStore::SetFloat(const std::string& key, float value) {
    // JSON has no NaN or infinity. The library would write null, which the next Load would skip,
    // so the value is refused here and the old one stays.
    if (!std::isfinite(value)) {
        Log::Error("Preference \"" + Log::Printable(key) + "\" not set: " + (std::isnan(value) ? "NaN" : "an infinite value") +
                   " cannot be stored");
        return false;
    }
    Set(key, value);
    return true;
}
void PreferenceStore::SetString(const std::string& key, const std::string& value) { Set(key, value); }

bool PreferenceStore::HasKey(const std::string& key) const {
    Load();
    return values.count(key) != 0;
}

void PreferenceStore::DeleteKey(const std::string& key) {
    Load();
    // Deleting a key that is not there causes no write later.
    if (values.erase(key) != 0) changed = true;
}

void PreferenceStore::DeleteAll() {
    Load();
    // Must be tested before the clear, which would make the map look empty every time.
    if (!values.empty()) changed = true;
    values.clear();
}

FileResult PreferenceStore::Save() {
    // Without this, saving a store that was never read would replace the file with empty sections.
    Load();
    nlohmann::json root = {{IntsKey, nlohmann::json::object()},
                           {FloatsKey, nlohmann::json::object()},
                           {StringsKey, nlohmann::json::object()}};
    for (const auto& [key, value] : values) {
        // A float widens to double exactly, so Load narrows it back to the same value.
        if (const int* i = std::get_if<int>(&value)) root[IntsKey][key] = *i;
        else if (const float* f = std::get_if<float>(&value)) root[FloatsKey][key] = static_cast<double>(*f);
        else root[StringsKey][key] = std::get<std::string>(value);
    }
    // Text that is not valid UTF-8 is written with replacement characters rather than failing the save.
    FileResult result = Files::WriteAtomic(file, root.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n");
    // changed stays set after a failure, so a later SaveIfChanged tries again.
    if (!result) {
        Log::Error("Preferences not saved: " + result.error);
        return result;
    }
    changed = false;
    return result;
}

FileResult PreferenceStore::SaveIfChanged() {
    // A store that was only read, or never used, leaves the file alone.
    if (!changed) return {};
    return Save();
}

} // namespace engine
