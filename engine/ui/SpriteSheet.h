#pragma once

#include "engine/ui/Sprite.h"

#include <string>
#include <vector>

namespace engine {

// The sprites of one texture, authored as content/ui/<sheet>.json:
//   { "texture": "ui/hud", "sprites": [ { "name": "btn_round",
//       "rect": {"x": 0, "y": 0, "width": 64, "height": 64},
//       "border": {"x": 8, "y": 8, "z": 8, "w": 8} } ] }
struct SpriteSheet {
    std::string texture;
    std::vector<Sprite> sprites;

    template <class V>
    void Fields(V& v) {
        v.Field("texture", texture);
        v.Field("sprites", sprites);
    }
};

} // namespace engine
