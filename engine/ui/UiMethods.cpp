/*
 * Keeps one process-wide list of named invokers and calls the first that has the name and accepts
 * the target's type.
 */
#include "engine/ui/UiMethods.h"

#include "engine/log/Log.h"
#include "engine/object/Component.h"
#include "engine/object/ComponentType.h"

#include <set>
#include <utility>

namespace engine {

namespace {
struct Entry {
    std::string name;
    std::function<bool(Component&, float)> invoker;
};
// Built on first use, so methods can be added even during static initialisation.
std::vector<Entry>& Entries() {
    static std::vector<Entry> entries;
    return entries;
}
} // namespace

void UiMethods::Add(std::string name, Invoker invoker) { Entries().push_back({std::move(name), std::move(invoker)}); }

bool UiMethods::Invoke(Component& target, std::string_view name, float argument) {
    for (const Entry& entry : Entries()) {
        // False means the cast failed, so the search continues: unrelated types may share a name.
        if (entry.name == name && entry.invoker(target, argument)) return true;
    }
    static std::set<std::string> reported;
    const std::string key = target.Type().DisplayName() + "." + std::string(name);
    if (reported.insert(key).second) Log::Error("UI call: " + key + " is no registered method");
    return false;
}

} // namespace engine
