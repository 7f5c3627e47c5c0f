#pragma once

#include <memory>
#include <string>
#include <utility>

namespace engine {

class AssetStore;

// A field that refers to a shared asset by name (a configuration record, a
// sprite, a clip, ...). Written and read as the asset's name; reading loads
// the asset through the runtime's asset store. Copies share the asset.
template <class T>
class AssetRef {
public:
    using element_type = T;

    AssetRef() = default;
    AssetRef(std::string name_, std::shared_ptr<T> asset_) : name(std::move(name_)), asset(std::move(asset_)) {}

    T* Get() const { return asset.get(); }
    T* operator->() const { return asset.get(); }
    T& operator*() const { return *asset; }
    explicit operator bool() const { return asset != nullptr; }
    const std::string& Name() const { return name; }
    const std::shared_ptr<T>& Shared() const { return asset; }

    // The named asset from the store (the current runtime's when none is
    // given); empty, with an error logged, when it cannot be loaded.
    static AssetRef Resolve(AssetStore* store, const std::string& name);

private:
    std::string name;
    std::shared_ptr<T> asset;
};

} // namespace engine

#include "engine/asset/AssetStore.h"

namespace engine {

template <class T>
AssetRef<T> AssetRef<T>::Resolve(AssetStore* store, const std::string& name) {
    if (name.empty()) return {};
    if (!store) store = AssetStore::CurrentOrNull();
    if (!store) return AssetRef(name, nullptr);
    return AssetRef(name, store->Load<T>(name));
}

} // namespace engine
