#pragma once

#include "engine/render/Batch2D.h"
#include "engine/render/DrawItem.h"
#include "engine/render/EnvironmentSettings.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/RenderStats.h"
#include "engine/render/RenderView.h"
#include "engine/render/RgbaImage.h"
#include "engine/time/FrameSystem.h"

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Camera;

// The draws one camera made in the last frame, in draw order.
struct CameraDrawList {
    const Camera* camera = nullptr;
    std::vector<DrawItem> items;
};

// Draws the frame at the render step: every enabled camera (those with a
// render texture first, then by depth) collects the draws of the renderers
// whose bounds meet its frustum (far clip included) and whose layer it
// shows, sorts them (opaque front to back, transparent back to front) and
// hands them to the backend; then the 2D layers go over the top. Register it
// after the window's system, which clears before and presents after.
// Headless it runs on the null backend: everything but the drawing happens,
// so tests can read the draw lists and counts.
class RenderSystem final : public FrameSystem {
public:
    explicit RenderSystem(std::unique_ptr<RenderBackend> backend);
    ~RenderSystem() override;

    void OnRender() override;

    RenderBackend& Backend() { return *backend; }
    const RenderStats& Stats() const { return stats; }
    const std::vector<CameraDrawList>& LastDrawLists() const { return drawLists; }

    // How many vertices of on-demand geometry (terrain patches) the renderers
    // may build in one frame; what does not fit is built in the next frames,
    // a coarser mesh standing in meanwhile (the coarsest level is always built
    // at once when nothing else can stand in).
    void SetMeshBuildBudget(int verticesPerFrame) { meshBuildVerticesPerFrame = verticesPerFrame; }
    int MeshBuildBudgetPerFrame() const { return meshBuildVerticesPerFrame; }

    // Ambient light and fog where no scene has RenderSettings.
    EnvironmentSettings& GlobalEnvironment() { return globalEnvironment; }

    // A 2D layer: called every frame, after the cameras, to fill a batch that
    // is drawn over the scene at the screen's full size. Layers draw in the
    // order added. Returns an id for RemoveLayer.
    using Layer2D = std::function<void(Batch2D& batch)>;
    int AddLayer(Layer2D layer);
    void RemoveLayer(int id);

    // Screenshots: keep the finished picture of the next frame, or of every
    // frame, in memory. Reading back costs time, so ask only when needed.
    void CaptureNextFrame() { captureNext = true; }
    void SetCaptureEveryFrame(bool value) { captureEvery = value; }
    // The last picture kept, or null.
    const RgbaImage* LastCapture() const { return hasCapture ? &capture : nullptr; }
    // Writes the last picture kept as a PNG; false (logged) when there is none or it cannot be written.
    bool SaveLastCapture(const std::string& path) const;

private:
    void DrawCamera(Camera& camera, const SceneLighting& lighting, size_t listIndex);
    // The sun's cascades for a camera drawing to the screen and what casts into them.
    void PrepareShadows(const Camera& camera, const SceneLighting& lighting, CameraPass& pass);

    std::unique_ptr<RenderBackend> backend;
    EnvironmentSettings globalEnvironment;
    RenderStats stats;
    std::vector<CameraDrawList> drawLists;
    // This frame's shadow casters, per cascade (kept to reuse their storage).
    std::array<std::vector<DrawItem>, ShadowCascades::MaxCascades> casters;
    std::vector<Camera*> cameraOrder;
    std::vector<std::pair<int, Layer2D>> layers;
    int nextLayerId = 1;
    Batch2D batch;
    RgbaImage capture;
    bool hasCapture = false;
    bool captureNext = false;
    bool captureEvery = false;
    float detailScale = 1.0f;
    int qualityLevel = 0;
    bool shadowsDrawn = false;
    int meshBuildVerticesPerFrame = 20000;
    MeshBuildBudget buildBudget;
};

} // namespace engine
