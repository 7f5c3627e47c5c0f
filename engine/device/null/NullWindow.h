#pragma once

#include "engine/device/Window.h"

namespace engine {

// Headless runs: no window, no events, nothing drawn.
class NullWindow final : public Window {
public:
    void PumpEvents() override {}
    bool CloseRequested() const override { return closeRequested; }
    void BeginDraw() override {}
    void Present() override {}
    int DrawableWidth() const override { return 0; }
    int DrawableHeight() const override { return 0; }

    void RequestClose() { closeRequested = true; }

private:
    bool closeRequested = false;
};

} // namespace engine
