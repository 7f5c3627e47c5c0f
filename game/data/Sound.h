#pragma once

#include <string>

namespace game {

// One authored sound of the audio configuration.
struct Sound {
    std::string id;
    // Name of the audio clip (a clip library name such as "menu_open").
    std::string clip;
    float volume = 1.0f;
    bool loop = false;

    template <class V>
    void Fields(V& v) {
        v.Field("id", id);
        v.Field("clip", clip);
        v.Field("volume", volume);
        v.Field("loop", loop);
    }
};

} // namespace game
