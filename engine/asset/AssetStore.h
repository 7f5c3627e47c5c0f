#pragma once

#include "engine/asset/ContentFiles.h"
#include "engine/serial/JsonSerializer.h"

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>
#include <vector>

namespace engine {

// Shared assets of one runtime, by type and name, loaded once and cached.
//
// A record type (anything with a Fields list, such as a configuration record)
// loads from the content file "<name>.json" through its field list: the name
// is the path below a content root without the extension, e.g.
// "config/GameConfig". Other kinds (sprites, clips, fonts, materials,
// textures) load through the loader their subsystem registers with SetLoader.
// A missing or malformed asset logs one error and gives nullptr (the failure
// is remembered until Put or Forget).
class AssetStore {
public:
    explicit AssetStore(ContentFiles& content);
    // Records are reset first, so records that refer to each other are freed.
    ~AssetStore();
    AssetStore(const AssetStore&) = delete;
    AssetStore& operator=(const AssetStore&) = delete;

    template <class T>
    using Loader = std::function<std::shared_ptr<T>(AssetStore& store, const std::string& name)>;

    template <class T>
    std::shared_ptr<T> Load(std::string_view name);

    // An asset made in code (tests, generated content).
    template <class T>
    void Put(std::string name, std::shared_ptr<T> asset) {
        Key key{typeid(T), std::move(name)};
        failed.erase(key);
        cache[key] = std::move(asset);
    }

    template <class T>
    void SetLoader(Loader<T> loader) {
        loaders[typeid(T)] = [loader = std::move(loader)](AssetStore& store, const std::string& name) {
            return std::static_pointer_cast<void>(loader(store, name));
        };
    }

    // Drops every cached or failed entry with this name.
    void Forget(std::string_view name);

    ContentFiles& Content() { return content; }
    static AssetStore* CurrentOrNull();

private:
    using Key = std::pair<std::type_index, std::string>;

    template <class T>
    std::shared_ptr<T> LoadRecord(const Key& key);
    void ReportMissing(const std::string& name, const std::string& file);
    void ReportMalformed(const std::string& name, const std::string& problem);

    ContentFiles& content;
    std::map<Key, std::shared_ptr<void>> cache;
    std::set<Key> failed;
    std::vector<std::function<void()>> recordResets;
    std::map<std::type_index, std::function<std::shared_ptr<void>(AssetStore&, const std::string&)>> loaders;
};

template <class T>
std::shared_ptr<T> AssetStore::Load(std::string_view name) {
    Key key{typeid(T), std::string(name)};
    if (auto it = cache.find(key); it != cache.end()) return std::static_pointer_cast<T>(it->second);
    if (failed.count(key)) return nullptr;
    std::shared_ptr<T> asset;
    if (auto loader = loaders.find(typeid(T)); loader != loaders.end()) {
        asset = std::static_pointer_cast<T>(loader->second(*this, key.second));
        if (!asset) ReportMissing(key.second, {});
    } else if constexpr (HasFieldList<T, JsonReader>) {
        asset = LoadRecord<T>(key);
    } else {
        ReportMissing(key.second, "(no loader for this kind of asset)");
    }
    if (asset)
        cache[key] = asset;
    else
        failed.insert(key);
    return asset;
}

template <class T>
std::shared_ptr<T> AssetStore::LoadRecord(const Key& key) {
    const std::string file = key.second + ".json";
    std::optional<std::string> text = content.Read(file);
    if (!text) {
        ReportMissing(key.second, file);
        return nullptr;
    }
    Result<JsonValue> json = JsonSerializer::ParseJson(*text);
    if (!json) {
        ReportMalformed(key.second, json.Error());
        return nullptr;
    }
    auto record = std::make_shared<T>();
    // Cached before its fields are read, so records that refer to each other
    // get the same shared instance instead of loading forever.
    cache[key] = record;
    ReadContext context(this);
    Status status = JsonSerializer::FromJson(json.Value(), *record, &context);
    if (!status) {
        cache.erase(key);
        *record = T();
        ReportMalformed(key.second, status.Error());
        return nullptr;
    }
    recordResets.push_back([weak = std::weak_ptr<T>(record)] {
        if (auto alive = weak.lock()) *alive = T();
    });
    return record;
}

} // namespace engine
