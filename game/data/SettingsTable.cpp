/*
 * Keeps a table of text settings in memory and mirrors it to a file in the data folder. The first
 * access builds the table and fills it from the file, and later reads come from memory. Setters
 * for numbers turn the value into text and share one path that ends in a rewrite of the whole
 * file; getters for numbers parse the stored text again on each call. The table hangs on one
 * pointer in this file, which a registered callback drops, so that the next access reads the file
 * afresh.
 */
#include "game/data/SettingsTable.h"

#include "engine/device/DataFolder.h"
#include "engine/device/Files.h"
#include "engine/log/Log.h"
#include "engine/runtime/StaticReset.h"
#include "engine/text/NumberText.h"

#include <memory>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <utility>

namespace game {

namespace {

// The pairs in table order, with an index from key to place: the file may
// hold many lines and each one is looked up as it is read.
struct Entries {
    std::vector<std::pair<std::string, std::string>> pairs;
    // Holds positions rather than pointers, because a growing vector moves its pairs. Single pairs
    // are never removed, so a position stays right until Clear.
    std::unordered_map<std::string, size_t> places;

    // The pointer leads into the vector, so use it before the next Put or Clear.
    const std::string* Find(const std::string& key) const {
        auto it = places.find(key);
        return it == places.end() ? nullptr : &pairs[it->second].second;
    }
    // Replaces the value of a key already there (it keeps its place), else appends the pair.
    void Put(std::string key, std::string value) {
        // The size before the append is the new pair's position: with two pairs stored, a new key
        // gets place 2. When the key is added it has been moved from, so the pair is built from
        // it->first.
        auto [it, added] = places.try_emplace(std::move(key), pairs.size());
        if (added)
            pairs.emplace_back(it->first, std::move(value));
        else
            pairs[it->second].second = std::move(value);
    }
    // Both containers must be emptied together, or old places would point past the end of the
    // pairs.
    void Clear() {
        pairs.clear();
        places.clear();
    }
};

// One table per runtime: it belongs to that runtime's data folder.
std::unique_ptr<Entries> table;

void ResetTable() { table.reset(); }

void ReadFile(Entries& entries) {
    const std::filesystem::path path = SettingsTable::GetSavePath();
    // A missing file is normal and leaves the table empty without a log line.
    if (!engine::Files::Exists(path)) return;
    engine::FileText file = engine::Files::Read(path);
    if (!file) {
        engine::Log::Error("Error reading saved data: " + file.error);
        return;
    }
    std::string_view rest = file.text;
    while (!rest.empty()) {
        size_t end = rest.find('\n');
        // Without a final newline, end is npos: substr then takes all that is left, and rest
        // becomes empty, which ends the loop.
        std::string_view line = rest.substr(0, end);
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (line.empty()) continue;
        size_t equals = line.find('=');
        // Exactly one "=" splits a line into a key and a value.
        if (equals == std::string_view::npos || line.find('=', equals + 1) != std::string_view::npos) continue;
        // A repeated key keeps its first place and takes its last value: lines a=1, b=2, a=3 give
        // a=3, then b=2.
        entries.Put(std::string(line.substr(0, equals)), std::string(line.substr(equals + 1)));
    }
}

Entries& Table() {
    if (!table) {
        table = std::make_unique<Entries>();
        // Runs once for each table built, so a table made after a reset registers its callback
        // again.
        engine::StaticReset::Register(&ResetTable);
        ReadFile(*table);
    }
    return *table;
}

const std::string* Find(const std::string& key) { return Table().Find(key); }

// Stores without writing the file.
void Store(const std::string& key, const std::string& value) { Table().Put(key, value); }

// The default only touches memory; SetValue does the single write. On an empty table, SetInt("a",
// 5, 3) stores a=3, replaces it with a=5 and writes only a=5.
void SetWithDefault(const std::string& key, const std::string& value, const std::string& defaultValue) {
    if (!Find(key)) Store(key, defaultValue);
    SettingsTable::SetValue(key, value);
}

template <class T>
T GetParsed(const std::string& key, T defaultValue, std::optional<T> (*parse)(std::string_view)) {
    const std::string* text = Find(key);
    if (!text) return defaultValue;
    // Text that does not parse is treated like an absent key, and the stored text stays as it is.
    return parse(*text).value_or(defaultValue);
}

} // namespace

void SettingsTable::SetInt(const std::string& key, int32_t value, int32_t defaultValue) {
    SetWithDefault(key, std::to_string(value), std::to_string(defaultValue));
}

int32_t SettingsTable::GetInt(const std::string& key, int32_t defaultValue) {
    return GetParsed<int>(key, defaultValue, &engine::NumberText::ParseInt);
}

void SettingsTable::SetFloat(const std::string& key, float value, float defaultValue) {
    SetWithDefault(key, engine::NumberText::ToText(value), engine::NumberText::ToText(defaultValue));
}

float SettingsTable::GetFloat(const std::string& key, float defaultValue) {
    return GetParsed<float>(key, defaultValue, &engine::NumberText::ParseFloat);
}

void SettingsTable::SetString(const std::string& key, const std::string& value, const std::string& defaultValue) {
    SetWithDefault(key, value, defaultValue);
}

std::string SettingsTable::GetString(const std::string& key, const std::string& defaultValue) {
    const std::string* text = Find(key);
    return text ? *text : defaultValue;
}

// True also for a key whose text is not a number, where GetInt would still return the default.
bool SettingsTable::HasKey(const std::string& key) { return Find(key) != nullptr; }

// The emptied table object stays in place, so the next access does not read the file again.
void SettingsTable::DeleteAll() { Table().Clear(); }

void SettingsTable::Save() {
    std::string text;
    for (const auto& [key, value] : Table().pairs) {
        text += key;
        text += '=';
        text += value;
        text += '\n';
    }
    // After a failed write the table keeps its new values, and the next Save tries them again.
    engine::FileResult written = engine::Files::WriteAtomic(GetSavePath(), text);
    if (!written) engine::Log::Error("Error saving data: " + written.error);
}

void SettingsTable::SetValue(const std::string& key, const std::string& value) {
    Store(key, value);
    Save();
}

std::filesystem::path SettingsTable::GetSavePath() { return engine::DataFolder::Join(FileName); }

std::vector<std::string> SettingsTable::GetAllKeys() {
    std::vector<std::string> keys;
    keys.reserve(Table().pairs.size());
    for (const auto& entry : Table().pairs) keys.push_back(entry.first);
    return keys;
}

void SettingsTable::SetAllKeys(const std::map<std::string, std::string>& values) {
    // The map iterates in key order, so new keys are appended sorted; keys already in the table
    // keep their place.
    for (const auto& [key, value] : values) Store(key, value);
    Save();
}

void SettingsTable::LogAllValues() {
    if (Table().pairs.empty()) {
        engine::Log::Info("<color=white>No data saved.</color>");
        return;
    }
    std::string text = "List of all data:\n";
    // Keys and values come from the file: escaped, so each entry stays one line.
    for (const auto& [key, value] : Table().pairs) {
        text += "Key: ";
        text += engine::Log::Printable(key);
        text += ", Value: ";
        text += engine::Log::Printable(value);
        text += '\n';
    }
    engine::Log::Info(text);
}

} // namespace game
