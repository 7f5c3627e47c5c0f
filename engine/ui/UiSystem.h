#pragma once

#include "engine/time/FrameSystem.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiRenderer.h"

#include <memory>
#include <vector>

namespace engine {

class Canvas;
class InputSystem;
class RenderSystem;
class AssetStore;

// The UI of one runtime: its canvases and event system. In frame step 3 it
// lays out every canvas, then turns the frame's pointer input into events.
// Registers the sprite loader with the runtime's assets. When the runtime
// has a render system, the canvases draw on a 2D layer of it, over the
// cameras (the runtime hands it over when it adds one). Canvases and
// elements find it through their store (SystemOf<UiSystem>).
class UiSystem : public FrameSystem {
public:
    UiSystem(AssetStore& assets, InputSystem& input);
    ~UiSystem() override;

    EventSystem& Events() { return events; }
    // Enabled canvases in draw order: by sorting order, then the order they
    // were enabled in. Sorted again only after a canvas was enabled or
    // disabled or changed its sorting order, so the list read in one call
    // stands until the next call after such a change.
    const std::vector<Canvas*>& Canvases() const;
    // Lays out the canvases in which something changed since their last pass.
    void UpdateLayout();

    void OnUiEvents() override;

    void AddCanvas(Canvas* canvas);
    void RemoveCanvas(Canvas* canvas);

    UiRenderer& Renderer() { return renderer; }

    // Puts the canvases on the render system's 2D layers, once per render
    // system (null: none to draw on).
    void AttachToRenderer(RenderSystem* render);

private:

    EventSystem events;
    // In the order enabled.
    std::vector<Canvas*> canvases;
    // Canvases() and the sorting orders it was sorted by.
    mutable std::vector<Canvas*> drawOrder;
    mutable std::vector<int> drawOrderKeys;
    mutable bool drawOrderValid = false;
    InputSystem& input;
    UiRenderer renderer;
    RenderSystem* renderSystem = nullptr;
    std::shared_ptr<UiSystem*> alive;
};

} // namespace engine
