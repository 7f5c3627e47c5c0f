/*
 * Fills the dashboard object with one button per sticker of the preset, each wired to flip its
 * sticker's active state.
 */
#include "game/vehicles/StickerController.h"

#include "engine/log/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/vehicles/CarPreset.h"

#include <vector>

namespace game {

void StickerController::ClearAllChildren(engine::GameObject* parent) {
    if (!parent) {
        engine::Log::Error("The passed object is null.");
        return;
    }
    // The loop walks its own copy of the list, since destroying a child may change the parent's.
    const std::vector<engine::Transform*> children = parent->GetTransform().Children();
    for (engine::Transform* child : children) engine::Object::Destroy(&child->GetGameObject());
}

void StickerController::ToggleSticker(engine::GameObject* sticker, engine::GameObject* select) {
    if (!sticker) return;
    const bool shown = !sticker->ActiveSelf();
    sticker->SetActive(shown);
    if (select) select->SetActive(shown);
}

void StickerController::InitializeButtons() {
    // Old buttons go first, so a repeated call replaces the row, and a missing preset leaves it
    // empty.
    ClearAllChildren(dashboardUIComponents);
    if (!dashboardUIComponents || !buttonTemplate || !preset) return;
    for (const Sticker& sticker : preset->Stickers) {
        engine::GameObject* made = engine::Object::Instantiate(*buttonTemplate, &dashboardUIComponents->GetTransform());
        made->SetActive(true);
        if (auto* image = made->GetComponent<engine::Image>()) image->SetSprite(sticker.sprite);
        if (auto* button = made->GetComponent<engine::Button>()) {
            // The click handler outlives this loop, so it keeps its own reference to the object;
            // ToggleSticker ignores an empty one.
            const engine::Ref<engine::GameObject> target = sticker.Object;
            button->OnClick().Subscribe([target] { ToggleSticker(target.Get(), nullptr); });
        }
    }
}

} // namespace game
