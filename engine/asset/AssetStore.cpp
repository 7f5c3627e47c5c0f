/*
 * Empties records at the store's end, forgets entries by name and logs failed loads, for the typed
 * loading in the header.
 */
#include "engine/asset/AssetStore.h"

#include "engine/log/Log.h"
#include "engine/core/Installed.h"

namespace engine {

AssetStore::AssetStore(ContentFiles& content_) : content(content_) {}

AssetStore::~AssetStore() {
    // Each reset holds its record weakly: freed records are skipped, while one still held
    // elsewhere is emptied too.
    for (auto& reset : recordResets) reset();
}

void AssetStore::Forget(std::string_view name) {
    std::erase_if(cache, [&](const auto& entry) { return entry.first.second == name; });
    // Without this, Load would keep returning nullptr for the name.
    std::erase_if(failed, [&](const Key& key) { return key.second == name; });
}

AssetStore* AssetStore::CurrentOrNull() {
    return Installed<AssetStore>::Get();
}

void AssetStore::ReportMissing(const std::string& name, const std::string& file) {
    Log::Error("Missing asset \"" + name + "\"" + (file.empty() ? std::string() : " " + file));
}

void AssetStore::ReportMalformed(const std::string& name, const std::string& problem) {
    Log::Error("Malformed asset \"" + name + "\": " + problem);
}

} // namespace engine
