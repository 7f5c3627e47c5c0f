/*
 * Turns the registered cameras, renderers and 2D layers into one backend frame. OnRender sets up
 * the frame's shared state (quality level, detail scale, build budget, sun and environment),
 * orders the cameras and calls DrawCamera for those with a non-empty pixel size. DrawCamera builds
 * the view, lets PrepareShadows claim the sun's cascades, then gathers, sorts and submits the draw
 * items. The backend is called in a fixed order: BeginFrame, the cameras, EndScene, the 2D layers,
 * EndFrame, and last the optional read-back.
 */
#include "engine/render/RenderSystem.h"

#include "engine/device/Application.h"
#include "engine/device/Screen.h"
#include "engine/log/Log.h"
#include "engine/object/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderWorld.h"
#include "engine/time/Time.h"
#include "engine/render/Renderer.h"
#include "engine/render/Material.h"

#include <algorithm>

namespace engine {

namespace {

RenderView MakeView(const Camera& camera, float detailScale, MeshBuildBudget* budget) {
    RenderView v;
    v.camera = &camera;
    v.view = camera.WorldToCameraMatrix();
    v.projection = camera.ProjectionMatrix();
    // World points go through the view matrix first, then the projection. The frustum taken from
    // this product is therefore in world space, like the bounds tested against it.
    v.viewProjection = v.projection * v.view;
    const Transform& t = camera.GetTransform();
    v.position = t.Position();
    v.forward = t.Forward();
    v.up = t.Up();
    v.right = t.Right();
    v.frustum = Frustum::FromMatrix(v.viewProjection);
    v.cullingMask = camera.cullingMask;
    v.detailScale = detailScale;
    v.buildBudget = budget;
    return v;
}

// Ordered by queue, then distance, then ids. Of two items at squared distances 4 and 9, an opaque
// queue draws the 4 first and a blended one the 9. The ids settle equal distances, since std::sort
// gives no order of its own to ties.
bool DrawsBefore(const DrawItem& a, const DrawItem& b) {
    if (a.queue != b.queue) return a.queue < b.queue;
    const bool blended = a.queue >= RenderQueue::Transparent;
    if (a.distance != b.distance) return blended ? a.distance > b.distance : a.distance < b.distance;
    if (a.material != b.material) return a.material->Id() < b.material->Id();
    return a.mesh->Id() < b.mesh->Id();
}

} // namespace

RenderSystem::RenderSystem(std::unique_ptr<RenderBackend> backend_) : backend(std::move(backend_)) {}

RenderSystem::~RenderSystem() = default;

int RenderSystem::AddLayer(Layer2D layer) {
    // The id is stored beside the layer and then advanced, so ids start at 1 and a removed one is
    // not handed out again.
    layers.emplace_back(nextLayerId, std::move(layer));
    return nextLayerId++;
}

void RenderSystem::RemoveLayer(int id) {
    // The remaining layers keep their drawing order; an unknown id removes nothing.
    std::erase_if(layers, [id](const auto& entry) { return entry.first == id; });
}

void RenderSystem::OnRender() {
    FrameSetup frame;
    frame.screenWidth = Screen::Width();
    frame.screenHeight = Screen::Height();
    frame.renderScale = Application::RenderScale();
    frame.qualityLevel = Application::QualityLevel();
    frame.time = Time::UnscaledTime();
    frame.postProcessing = Application::PostProcessing();
    // PrepareShadows reads both members later in the frame. Were shadowsDrawn not cleared here, no
    // camera would get shadows again after the first one that did.
    qualityLevel = frame.qualityLevel;
    shadowsDrawn = false;
    backend->BeginFrame(frame);
    stats = RenderStats();
    // Refilled from the setting each frame, so unspent vertices do not add up.
    buildBudget.vertices = meshBuildVerticesPerFrame;
    // Low, Medium, Ultra: detail drops nearer on lower levels.
    static const float detailScales[] = {0.5f, 1.0f, 1.5f};
    // The clamp keeps the index inside the three entries: level 5 gives 1.5 and level -1 gives
    // 0.5.
    detailScale = detailScales[std::clamp(frame.qualityLevel, 0, 2)];

    SceneLighting lighting;
    if (const Light* sun = Light::Sun()) {
        lighting.hasLight = true;
        lighting.lightDirection = sun->GetTransform().Forward();
        lighting.lightColor = sun->color * sun->intensity;
        lighting.lightColor.a = 1.0f;
    }
    lighting.environment = RenderSettings::Current(globalEnvironment);

    // Cameras drawing into textures first (their pictures may be on screen), then by depth.
    cameraOrder.assign(RenderWorld::Cameras().begin(), RenderWorld::Cameras().end());
    // Stable, so cameras of equal depth keep their order in RenderWorld. For example, screen
    // cameras at depths 0 and -1 and a texture camera at depth 5 are drawn as 5, -1, 0.
    std::stable_sort(cameraOrder.begin(), cameraOrder.end(), [](const Camera* a, const Camera* b) {
        const bool at = a->targetTexture.Get() != nullptr, bt = b->targetTexture.Get() != nullptr;
        if (at != bt) return at;
        return a->depth < b->depth;
    });
    // Counts drawn cameras only, so a skipped one leaves no gap in drawLists.
    size_t used = 0;
    for (Camera* camera : cameraOrder) {
        if (camera->PixelWidth() <= 0 || camera->PixelHeight() <= 0) continue;
        if (drawLists.size() <= used) drawLists.emplace_back();
        DrawCamera(*camera, lighting, used++);
    }
    // Drops lists left from a frame with more cameras: after three cameras and then two, the third
    // list goes.
    drawLists.resize(used);
    backend->EndScene();

    for (size_t i = 0; i < layers.size(); ++i) {
        // One batch serves every layer in turn; without clearing it, a layer would draw the
        // earlier layers' commands again.
        batch.Clear();
        layers[i].second(batch);
        if (batch.Empty()) continue;
        backend->Draw2D(batch);
        for (const Batch2DCommand& command : batch.Commands()) stats.drawCalls2D += command.indexCount > 0 ? 1 : 0;
    }
    backend->EndFrame();
    stats.drawCalls = backend->DrawCalls();

    if (captureNext || captureEvery) {
        // Cleared before the read, so a single request is tried once. If the read fails,
        // hasCapture turns false and LastCapture returns null.
        captureNext = false;
        hasCapture = backend->ReadScreen(capture);
    }
}

void RenderSystem::DrawCamera(Camera& camera, const SceneLighting& lighting, size_t listIndex) {
    CameraPass pass;
    pass.target = camera.targetTexture.Get();
    pass.viewport = camera.PixelRect();
    pass.clearFlags = camera.clearFlags;
    pass.background = camera.backgroundColor;
    pass.postProcessing = camera.postProcessing;
    pass.view = MakeView(camera, detailScale, &buildBudget);
    // A copy for this camera: the fog changes below must not reach the cameras that follow.
    pass.lighting = lighting;
    // The haze is whole by the far clip plane, so the clipped edge of the
    // world never shows against the sky.
    EnvironmentSettings& e = pass.lighting.environment;
    if (e.fog && !camera.orthographic) {
        // At least 1, which also keeps the divisions below away from zero.
        const float far = std::max(camera.farClipPlane, 1.0f);
        if (e.fogMode == FogMode::Linear) {
            // With far at 200, fog authored from 150 to 400 ends at 200 and starts at 100. The
            // start is held to half the end even when the end did not move.
            e.fogEndDistance = std::min(e.fogEndDistance, far);
            e.fogStartDistance = std::min(e.fogStartDistance, e.fogEndDistance * 0.5f);
        } else {
            // e^-4 of the ground left, in either exponential mode.
            const float least = e.fogMode == FogMode::Exponential ? 4.0f / far : 2.0f / far;
            // Thicker authored fog stays as it is. With far at 400 the least density is 0.01 for
            // Exponential and 0.005 otherwise; the latter is squared with distance, (0.005 *
            // 400)^2 = 4, so both reach e^-4.
            e.fogDensity = std::max(e.fogDensity, least);
        }
    }
    // Before the camera collects: a renderer building geometry for a view is left with the camera's.
    PrepareShadows(camera, lighting, pass);

    CameraDrawList& list = drawLists[listIndex];
    list.camera = &camera;
    // Clearing keeps the storage from the last frame for reuse.
    list.items.clear();
    const auto& renderers = RenderWorld::Renderers();
    for (size_t i = 0; i < renderers.size(); ++i) renderers[i]->CollectDraws(pass.view, list.items);
    std::sort(list.items.begin(), list.items.end(), DrawsBefore);
    if (pass.target) pass.target->Create();
    backend->DrawCamera(pass, list.items);

    // A caster is counted once per cascade it falls in, so one item in three cascades adds 3.
    for (int i = 0; i < pass.shadows.cascades; ++i)
        stats.shadowDrawCalls += static_cast<int>(pass.shadows.casters[static_cast<size_t>(i)].size());
    ++stats.cameras;
    stats.renderersConsidered += static_cast<int>(renderers.size());
    stats.itemsDrawn += static_cast<int>(list.items.size());
    // Three indices make a triangle: 36 indices drawn as 10 instances add 120. Without instance
    // data the item counts once, whatever instanceCount holds.
    for (const DrawItem& item : list.items)
        stats.trianglesDrawn += item.mesh->Triangles(item.subMesh).size() / 3 *
                                static_cast<size_t>(item.instanceData ? item.instanceCount : 1);
}

void RenderSystem::PrepareShadows(const Camera& camera, const SceneLighting& lighting, CameraPass& pass) {
    // One camera a frame gets the sun's shadows: the first perspective one drawing to the screen.
    if (shadowsDrawn || !lighting.hasLight || pass.target || camera.orthographic) return;
    const ShadowQuality quality = ShadowCascades::ForQualityLevel(qualityLevel);
    if (quality.cascades <= 0) return;
    // Set only after all the checks, so a texture or orthographic camera drawn earlier does not
    // use up the frame's one shadow pass.
    shadowsDrawn = true;
    ShadowPass& shadows = pass.shadows;
    // Must not exceed ShadowCascades::MaxCascades, the size of the casters array indexed below.
    shadows.cascades = quality.cascades;
    shadows.resolution = quality.resolution;
    shadows.filterTaps = quality.filterTaps;
    shadows.distance = std::min(quality.distance, camera.farClipPlane);
    const auto splits =
        ShadowCascades::SplitDistances(camera.nearClipPlane, shadows.distance, quality.cascades);
    const auto& renderers = RenderWorld::Renderers();
    for (int c = 0; c < quality.cascades; ++c) {
        const size_t i = static_cast<size_t>(c);
        // Cascade i covers splits[i] to splits[i + 1], so neighbours share an edge and n cascades
        // need n + 1 distances.
        shadows.cascade[i] = ShadowCascades::Fit(pass.view.position, pass.view.forward, camera.fieldOfView,
                                                 camera.Aspect(), splits[i], splits[i + 1],
                                                 lighting.lightDirection, quality.resolution);
        // The camera's place (detail and distance culling as the camera sees
        // them), the cascade's box (with the reach toward the sun) for culling.
        RenderView sunView = pass.view;
        // Only the frustum is replaced, so an object outside the camera's picture can still cast
        // into it. The culling mask stays the camera's.
        sunView.frustum = Frustum::FromMatrix(shadows.cascade[i].viewProjection);
        std::vector<DrawItem>& list = casters[i];
        list.clear();
        for (Renderer* renderer : renderers)
            if (renderer->castShadows) renderer->CollectDraws(sunView, list);
        // castShadows holds for a whole renderer, but its slots may mix materials, so single items
        // are filtered after collecting.
        std::erase_if(list, [](const DrawItem& item) {
            return item.queue >= RenderQueue::Transparent || item.material->Shader().program == ShaderProgram::Unlit;
        });
        // Grouped by mesh: the depth pass changes nothing else between most of them.
        std::sort(list.begin(), list.end(), [](const DrawItem& a, const DrawItem& b) {
            if (a.mesh != b.mesh) return a.mesh->Id() < b.mesh->Id();
            return a.material->Id() < b.material->Id();
        });
        shadows.casters[i] = list;
    }
}

// hasCapture tells how the latest read-back went, so a failed one also makes this return false.
bool RenderSystem::SaveLastCapture(const std::string& path) const {
    if (!hasCapture) {
        Log::Error("No frame was captured; cannot write " + path);
        return false;
    }
    return capture.SavePng(path);
}

} // namespace engine
