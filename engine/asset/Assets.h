#pragma once

#include "engine/asset/AssetStore.h"
#include "engine/core/Installed.h"

#include <memory>
#include <string_view>

namespace engine {

// The current runtime's shared assets (see AssetStore).
class Assets {
public:
    template <class T>
    static std::shared_ptr<T> Load(std::string_view name) {
        return Installed<AssetStore>::Require().Load<T>(name);
    }
};

} // namespace engine
