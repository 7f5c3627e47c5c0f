/*
 * Resolves a sprite name to its own copy of one sheet entry, loading the sheet through the same
 * store.
 */
#include "engine/ui/Sprite.h"

#include "engine/asset/AssetStore.h"
#include "engine/log/Log.h"
#include "engine/ui/SpriteSheet.h"

namespace engine {

std::shared_ptr<Sprite> Sprite::Load(AssetStore& store, const std::string& name) {
    // The last slash splits the name: "menu/hud/btn" gives the sheet "ui/menu/hud" and the sprite
    // "btn".
    const size_t slash = name.rfind('/');
    if (slash == std::string::npos || slash == 0 || slash + 1 == name.size()) {
        Log::Error("Sprite \"" + name + "\": a sprite name is \"<sheet>/<sprite>\"");
        return nullptr;
    }
    const std::string sheetName = "ui/" + name.substr(0, slash);
    const std::string spriteName = name.substr(slash + 1);
    std::shared_ptr<SpriteSheet> sheet = store.Load<SpriteSheet>(sheetName);
    if (!sheet) return nullptr;
    for (const Sprite& entry : sheet->sprites) {
        if (entry.name != spriteName) continue;
        // Copied so that the loaded sheet stays unchanged: its entries keep their short names,
        // which later lookups compare against.
        auto sprite = std::make_shared<Sprite>(entry);
        sprite->name = name;
        sprite->texture = sheet->texture;
        return sprite;
    }
    Log::Error("Sprite \"" + name + "\": the sheet " + sheetName + ".json has no sprite \"" + spriteName + "\"");
    return nullptr;
}

} // namespace engine
