#pragma once

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawItem.h"
#include "engine/render/EnvironmentSettings.h"
#include "engine/render/RenderView.h"
#include "engine/render/ShadowCascades.h"

#include <array>

#include <span>

namespace engine {

class Batch2D;
class ComputeDevice;
class RenderTexture;
class RgbaImage;

struct FrameSetup {
    int screenWidth = 0;
    int screenHeight = 0;
    // The cameras drawing to the screen render at this fraction of its size.
    float renderScale = 1.0f;
    // Index into the application's quality level names.
    int qualityLevel = 0;
    // Seconds of unscaled time, for what moves on its own (water).
    float time = 0.0f;
    // The picture goes through tone mapping, grading, bloom and vignette;
    // off, the scene is drawn straight.
    bool postProcessing = true;
};

struct SceneLighting {
    bool hasLight = false;
    Vector3 lightDirection{0.0f, -1.0f, 0.0f};  // the way the light travels
    Color lightColor = Color::White();          // colour times intensity
    EnvironmentSettings environment;
};

// The sun's shadow maps of one camera: each cascade's map and what casts into it.
struct ShadowPass {
    // 0: no shadows.
    int cascades = 0;
    int resolution = 0;
    int filterTaps = 1;
    // Metres along the view where shadows end (they fade out before).
    float distance = 0.0f;
    std::array<ShadowCascade, ShadowCascades::MaxCascades> cascade{};
    // Opaque draws seen from the sun, per cascade; valid for the call.
    std::array<std::span<const DrawItem>, ShadowCascades::MaxCascades> casters{};
};

// One camera's draw: where to, what to clear, how it sees and how the scene is lit.
struct CameraPass {
    RenderTexture* target = nullptr;  // null: the screen
    Rect viewport;                    // pixels of the target (the screen at full size)
    CameraClearFlags clearFlags = CameraClearFlags::SolidColor;
    Color background;
    RenderView view;
    SceneLighting lighting;
    ShadowPass shadows;
    // The camera's picture gets the finishing passes (when the frame has them on).
    bool postProcessing = false;
};

// What draws the frame: the GL backend in a window, the null backend headless.
// Calls come in this order each frame: BeginFrame, DrawCamera for each
// camera (its items sorted), EndScene, Draw2D for each 2D layer, EndFrame.
class RenderBackend {
public:
    virtual ~RenderBackend() = default;

    virtual const char* Name() const = 0;
    virtual void BeginFrame(const FrameSetup& frame) = 0;
    virtual void DrawCamera(const CameraPass& pass, std::span<const DrawItem> items) = 0;
    // The cameras are done: a scene drawn at a reduced scale is put on the screen.
    virtual void EndScene() = 0;
    virtual void Draw2D(const Batch2D& batch) = 0;
    virtual void EndFrame() = 0;
    // The screen as drawn so far this frame, bottom row first. False when
    // there is nothing to read (no window).
    virtual bool ReadScreen(RgbaImage& image) = 0;
    // Draw calls issued since BeginFrame (shadow maps included).
    virtual int DrawCalls() const = 0;
    // The device that runs compute kernels on this backend's GPU, or null
    // when it has none (kernels then run on the CPU device).
    virtual ComputeDevice* Compute() { return nullptr; }
};

} // namespace engine
