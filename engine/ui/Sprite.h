#pragma once

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector4.h"

#include <memory>
#include <string>

namespace engine {

class AssetStore;

// A picture cut from a texture. Sprites are assets named "<sheet>/<sprite>":
// "hud/btn_round" is the sprite "btn_round" of the sheet content/ui/hud.json
// (see SpriteSheet). The renderer loads the textures.
struct Sprite {
    std::string name;
    // The texture's asset name (its content path without the extension).
    std::string texture;
    // The part of the texture, in texture pixels from its bottom left.
    Rect rect;
    // Pixels kept unstretched by a sliced image: left, bottom, right, top.
    Vector4 border;

    Vector2 Size() const { return rect.Size(); }

    template <class V>
    void Fields(V& v) {
        v.Field("name", name);
        v.Field("rect", rect);
        v.Field("border", border);
    }

    // The asset loader: finds the sprite in its sheet; null (with an error
    // naming the sheet) when the sheet or the sprite is missing.
    static std::shared_ptr<Sprite> Load(AssetStore& store, const std::string& name);
};

} // namespace engine
