#pragma once

#include "engine/time/FrameSystem.h"

namespace engine {

class Window;

// Plugs a window into the frame: events pumped at the frame's begin (a close
// request asks the application to quit), the frame started (cleared) at the
// render step before the renderer, which registers after this, draws, and
// shown at the end of the frame.
class WindowSystem final : public FrameSystem {
public:
    explicit WindowSystem(Window& window);

    void OnFrameBegin() override;
    void OnRender() override;
    void OnEndOfFrame() override;

private:
    Window& window;
};

} // namespace engine
