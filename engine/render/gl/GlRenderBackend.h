#pragma once

#include "engine/render/RenderBackend.h"
#include "engine/render/gl/GlComputeDevice.h"
#include "engine/render/gl/GlMeshCache.h"
#include "engine/render/gl/GlProgram.h"
#include "engine/render/gl/GlShaderSources.h"
#include "engine/render/gl/GlTextureCache.h"

#include <array>
#include <memory>

namespace engine {

class Material;

// Draws with OpenGL 3.3 core in the current context (the SDL window's); runs
// compute kernels when the context is 4.3 or later.
// The cameras drawing to the screen draw into an offscreen target of the
// render scale's size (multisampled at the highest quality); EndScene
// resolves it and puts it on the screen through the finishing passes (bloom,
// tone mapping, grading, vignette) when they are on, or straight, with an
// edge smoothing filter where the scene was not multisampled; the 2D layers
// then draw at full size. Destroy it while its context is still current: it
// frees its GL objects.
class GlRenderBackend final : public RenderBackend {
public:
    // Null, with the reason logged, when the programs cannot be built.
    static std::unique_ptr<GlRenderBackend> Create();
    ~GlRenderBackend() override;

    static constexpr int TerrainLayers = 5;
    static constexpr int TerrainGroundMapUnit = 11;

    const char* Name() const override { return "gl"; }
    void BeginFrame(const FrameSetup& frame) override;
    void DrawCamera(const CameraPass& pass, std::span<const DrawItem> items) override;
    void EndScene() override;
    void Draw2D(const Batch2D& batch) override;
    void EndFrame() override;
    bool ReadScreen(RgbaImage& image) override;
    int DrawCalls() const override { return drawCalls; }
    // The GL compute device where the context is OpenGL 4.3 or later, else null.
    ComputeDevice* Compute() override { return compute.get(); }
    const TextureUploadStats& UploadStats() const { return textures->UploadStats(); }

private:
    // Uniform locations of the sun, shadow and haze snippet in one program.
    struct SunUniforms {
        int lightDir = -1, lightColor = -1, ambient = -1, fogColor = -1, fogParams = -1, cameraPos = -1;
        int cameraForward = -1, shadowCascades = -1, shadowMatrix = -1, shadowSplits = -1, shadowTexel = -1;
        int shadowParams = -1;
    };
    // Uniform locations of one scene program.
    struct SceneProgram {
        std::unique_ptr<GlProgram> program;
        int model = -1, viewProj = -1, normalMatrix = -1, texST = -1, color = -1, alpha = -1;
        SunUniforms sun;
        int nearFade = -1;
        int displacement = -1, layerTiling = -1, layerColors = -1;
        int instanced = -1, cutoff = -1;
        int layerHasNormal = -1, blend = -1, highMaxSteepness = -1;
        int time = -1, deepColor = -1, waveScale = -1, waveSpeed = -1;
        // What was last set, to skip repeats.
        unsigned cameraSerial = 0;
        const Material* material = nullptr;
        float materialAlpha = -1.0f;
    };
    // The screen cameras' picture: a texture (with its depth), and a
    // multisampled pair drawn into first when the quality level asks for it.
    struct SceneTarget {
        unsigned framebuffer = 0, color = 0, depth = 0;
        unsigned msFramebuffer = 0, msColor = 0, msDepth = 0;
        int width = 0, height = 0, samples = 0;
        bool hdr = false;
    };
    // Bloom at a quarter of the scene's size: two targets blurred into each other.
    struct BloomTargets {
        unsigned framebuffer[2] = {0, 0}, color[2] = {0, 0};
        int width = 0, height = 0;
    };

    GlRenderBackend() = default;
    bool Build();
    void DrawItem3D(const DrawItem& item, const CameraPass& pass);
    // The copies of an instanced draw as vertex attributes 5..8, and off again.
    void BindInstances(const DrawItem& item);
    void UnbindInstances();
    void DrawInstanced(SceneProgram& p, const DrawItem& item, int indexCount, const void* offset);
    void SetCamera(SceneProgram& p, const CameraPass& pass);
    void SetMaterial(SceneProgram& p, const Material& material, float alpha);
    void EnsureSceneTarget(int width, int height, int samples, bool hdr);
    void EnsureBloom(int width, int height);
    void DrawSky(const CameraPass& pass);
    void DrawBloom();
    void DeleteSceneTarget();
    void MakeCloudNoise();

public:
    // Samples a pixel of the scene at a quality level (0: none, the edge filter instead).
    static int SamplesForQuality(int level);

private:
    static SunUniforms LookUpSun(GlProgram& program);
    // Draws each cascade's casters into its layer of the shadow map.
    void DrawShadows(const ShadowPass& shadows);
    void EnsureShadowMap(int resolution, int layers);
    void SetSun(const SunUniforms& u, const CameraPass& pass) const;

    static constexpr int ProgramKinds = 5;
    // Per quality level, per ShaderProgram.
    std::array<std::array<SceneProgram, ProgramKinds>, GlShaderSources::QualityLevels> programs;
    std::unique_ptr<GlProgram> program2D;
    std::unique_ptr<GlProgram> sky;
    SunUniforms skySun;
    int skyInvViewProj = -1, skyColor = -1;
    unsigned cloudNoise = 0;
    // Index: finishing passes x 2 + edge smoothing.
    std::array<std::unique_ptr<GlProgram>, 4> post;
    std::unique_ptr<GlProgram> bloom;
    int bloomTexel = -1, bloomStep = -1;
    int screenLocation2D = -1;
    GlMeshCache meshes;
    std::unique_ptr<GlTextureCache> textures;
    std::unique_ptr<GlComputeDevice> compute;
    SceneTarget scene;
    BloomTargets bloomTargets;
    int maxSamples = 0;
    // A screen camera drew this frame; one of them asked for the finishing passes.
    bool sceneDrawn = false;
    bool finishWanted = false;
    unsigned emptyVao = 0;
    unsigned instanceVbo = 0;
    // Sun shadows: one depth layer per cascade (a 1 x 1 lit layer while there are none).
    unsigned shadowMap = 0;
    unsigned shadowFramebuffer = 0;
    int shadowResolution = 0, shadowLayers = 0;
    std::unique_ptr<GlProgram> shadowProgram;
    int shadowModel = -1, shadowViewProj = -1, shadowTexST = -1, shadowCutoff = -1, shadowInstanced = -1;
    unsigned vao2D = 0, vbo2D = 0, ibo2D = 0;
    FrameSetup frame;
    unsigned cameraSerial = 0;
    const SceneProgram* current = nullptr;
    int blendState = -1;
    int cullState = -1;
    int drawCalls = 0;
};

} // namespace engine
