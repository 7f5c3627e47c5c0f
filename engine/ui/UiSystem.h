#pragma once

#include "engine/time/FrameSystem.h"
#include "engine/ui/EventSystem.h"

#include <vector>

namespace engine {

class Canvas;
class Runtime;

// The UI of one runtime: its canvases and event system. In frame step 3 it
// lays out every canvas, then turns the frame's pointer input into events.
// Registers the sprite loader with the runtime's assets.
class UiSystem : public FrameSystem {
public:
    explicit UiSystem(Runtime& runtime);

    static UiSystem* CurrentOrNull();
    // Adds one to the current runtime when it has none.
    static UiSystem& Current();

    EventSystem& Events() { return events; }
    // Enabled canvases in draw order: by sorting order, then the order they
    // were enabled in.
    std::vector<Canvas*> Canvases() const;
    void UpdateLayout();

    void OnUiEvents() override;

    void AddCanvas(Canvas* canvas);
    void RemoveCanvas(Canvas* canvas);

private:
    EventSystem events;
    std::vector<Canvas*> canvases;
};

} // namespace engine
