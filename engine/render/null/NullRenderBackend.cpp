/*
 * Turns a frame into a number: BeginFrame keeps the setup and zeroes the counter, then DrawCamera
 * and Draw2D add to it until the next BeginFrame.
 */
#include "engine/render/null/NullRenderBackend.h"

#include "engine/render/Batch2D.h"

namespace engine {

void NullRenderBackend::BeginFrame(const FrameSetup& frame_) {
    frame = frame_;
    drawCalls = 0;
}

void NullRenderBackend::DrawCamera(const CameraPass& pass, std::span<const DrawItem> items) {
    lighting = pass.lighting;
    drawCalls += static_cast<int>(items.size());
    // The sky dome is one more draw.
    if (pass.clearFlags == CameraClearFlags::Sky) ++drawCalls;
    // A caster counts once per cascade: 10 items, a sky and cascades of 3 and 4 casters add 18.
    for (int i = 0; i < pass.shadows.cascades; ++i)
        drawCalls += static_cast<int>(pass.shadows.casters[static_cast<size_t>(i)].size());
}

void NullRenderBackend::Draw2D(const Batch2D& batch) {
    for (const Batch2DCommand& c : batch.Commands())
        if (c.indexCount > 0) ++drawCalls;
}

bool NullRenderBackend::ReadScreen(RgbaImage&) { return false; }

} // namespace engine
