/*
 * Keeps the registered canvases with a cached drawing order, lays them out before handling pointer
 * events, and draws them from a render system layer. Adding or removing a canvas invalidates the
 * cache, and Canvases() also compares sorting orders with saved keys to notice changes.
 */
#include "engine/ui/UiSystem.h"

#include "engine/input/InputSystem.h"
#include "engine/render/RenderSystem.h"
#include "engine/asset/AssetStore.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Sprite.h"

#include <algorithm>

namespace engine {

UiSystem::UiSystem(AssetStore& assets, InputSystem& input_)
    : events(*this), input(input_), renderer(&assets), alive(std::make_shared<UiSystem*>(this)) {
    assets.SetLoader<Sprite>(&Sprite::Load);
}

// The render system usually goes first (it is added later); either may, so
// the layer only draws while this system is alive.
UiSystem::~UiSystem() { alive.reset(); }

void UiSystem::AttachToRenderer(RenderSystem* render) {
    // Attaching to the same render system again would add a second layer and draw the UI twice.
    if (render == renderSystem) return;
    renderSystem = render;
    if (!renderSystem) return;
    // Weak, because a strong copy would outlive the destructor's reset and leave the layer calling
    // a destroyed system.
    std::weak_ptr<UiSystem*> self = alive;
    renderSystem->AddLayer([self](Batch2D& batch) {
        if (auto system = self.lock()) (*system)->renderer.Draw(**system, batch);
    });
}

const std::vector<Canvas*>& UiSystem::Canvases() const {
    if (drawOrderValid)
        for (size_t i = 0; i < drawOrder.size(); ++i)
            if (drawOrder[i]->SortingOrder() != drawOrderKeys[i]) drawOrderValid = false;
    if (drawOrderValid) return drawOrder;
    drawOrder = canvases;
    // Canvases with equal orders stay as added: A, B, C with orders 1, 0, 1 become B, A, C.
    std::stable_sort(drawOrder.begin(), drawOrder.end(),
                     [](const Canvas* a, const Canvas* b) { return a->SortingOrder() < b->SortingOrder(); });
    drawOrderKeys.clear();
    for (const Canvas* canvas : drawOrder) drawOrderKeys.push_back(canvas->SortingOrder());
    drawOrderValid = true;
    return drawOrder;
}

void UiSystem::UpdateLayout() {
    for (Canvas* canvas : Canvases()) canvas->UpdateLayoutIfNeeded();
}

void UiSystem::OnUiEvents() {
    UpdateLayout();
    events.Process(input.State());
}

void UiSystem::AddCanvas(Canvas* canvas) {
    if (std::find(canvases.begin(), canvases.end(), canvas) != canvases.end()) return;
    canvases.push_back(canvas);
    drawOrderValid = false;
}

void UiSystem::RemoveCanvas(Canvas* canvas) {
    // With the flag cleared, Canvases() rebuilds without reading the old entries, so a removed
    // canvas is not dereferenced there.
    if (std::erase(canvases, canvas) > 0) drawOrderValid = false;
}

} // namespace engine
