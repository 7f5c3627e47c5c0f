#pragma once

#include "engine/render/RenderBackend.h"

namespace engine {

// Headless runs: takes every call, draws nothing, counts one draw call per
// item and per 2D command, so tests and benchmarks see what would be drawn.
class NullRenderBackend final : public RenderBackend {
public:
    const char* Name() const override { return "null"; }
    void BeginFrame(const FrameSetup& frame) override;
    void DrawCamera(const CameraPass& pass, std::span<const DrawItem> items) override;
    void EndScene() override {}
    void Draw2D(const Batch2D& batch) override;
    void EndFrame() override {}
    bool ReadScreen(RgbaImage& image) override;
    int DrawCalls() const override { return drawCalls; }

    const FrameSetup& LastFrame() const { return frame; }
    // How the last camera's scene was lit (its fog as drawn).
    const SceneLighting& LastLighting() const { return lighting; }

private:
    FrameSetup frame;
    SceneLighting lighting;
    int drawCalls = 0;
};

} // namespace engine
