/*
 * Maps component names to their type descriptions, one name per type and one type per name. Add
 * fills the table and Find reads it.
 */
#include "engine/object/ComponentRegistry.h"

#include "engine/log/Log.h"

#include <map>

namespace engine {

namespace {
// Built on first use, so it exists however early registration runs. The transparent comparator
// lets find take a string_view without building a string.
std::map<std::string, ComponentType*, std::less<>>& Table() {
    static std::map<std::string, ComponentType*, std::less<>> table;
    return table;
}
} // namespace

bool ComponentRegistry::Add(std::string name, ComponentType& type) {
    auto& table = Table();
    if (auto it = table.find(name); it != table.end()) {
        if (it->second == &type) return true;
        Log::Error("Component name \"" + name + "\" is already registered for another type");
        return false;
    }
    // A type holds a single name, so a second one is refused before anything is changed.
    if (!type.name.empty() && type.name != name) {
        Log::Error("Component type \"" + type.name + "\" cannot be registered again as \"" + name + "\"");
        return false;
    }
    type.name = name;
    // Moves name, so it must follow the copy into type.name.
    table.emplace(std::move(name), &type);
    return true;
}

const ComponentType* ComponentRegistry::Find(std::string_view name) {
    auto& table = Table();
    auto it = table.find(name);
    return it == table.end() ? nullptr : it->second;
}

} // namespace engine
