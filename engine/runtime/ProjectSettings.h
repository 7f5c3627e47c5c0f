#pragma once

#include <string>

namespace engine {

// content/project.json: what the game starts with.
struct ProjectSettings {
    // The first scene loaded.
    std::string BootScene;

    template <class V>
    void Fields(V& v) {
        v.Field("BootScene", BootScene);
    }
};

} // namespace engine
