#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {

class AssetStore;
class Object;

// What a JSON read needs besides the JSON: where shared assets come from,
// how scene ids map to objects, and where errors go. Errors name the path of
// the value ("Vehicles[2].fuelAmount: expected a number, got a string").
class ReadContext {
public:
    ReadContext() = default;
    explicit ReadContext(AssetStore* assets_) : assets(assets_) {}

    AssetStore* Assets() const { return assets; }
    // Scene-local ids for object references; without them references stay empty.
    void SetIds(const std::unordered_map<int64_t, Object*>* map) { ids = map; }
    Object* Resolve(int64_t id) const;
    bool HasIds() const { return ids != nullptr; }

    void Push(std::string_view key) { path.push_back({key, 0, false}); }
    void Push(size_t index) { path.push_back({{}, index, true}); }
    void Pop() { path.pop_back(); }
    std::string Path() const;

    // Records an error at the current path.
    void Fail(std::string_view message);
    const std::vector<std::string>& Errors() const { return errors; }

    // For data that must not be thrown away whole for one bad number (a saved
    // game): a number the field cannot hold (out of its type's range, or not
    // finite: null, 1e39 in a float) keeps the field's current value and is
    // recorded as a warning instead of an error.
    void SetKeepFieldOnBadNumber(bool keep) { keepFieldOnBadNumber = keep; }
    bool KeepFieldOnBadNumber() const { return keepFieldOnBadNumber; }
    // A bad number: a warning when the field is kept, else an error.
    void BadNumber(std::string_view message);
    const std::vector<std::string>& Warnings() const { return warnings; }

private:
    struct Step {
        std::string_view key;
        size_t index;
        bool isIndex;
    };

    AssetStore* assets = nullptr;
    const std::unordered_map<int64_t, Object*>* ids = nullptr;
    std::vector<Step> path;
    std::vector<std::string> errors;
    std::vector<std::string> warnings;
    bool keepFieldOnBadNumber = false;
};

} // namespace engine
