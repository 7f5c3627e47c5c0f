/*
 * Draws a frame's cameras, sky, shadows, bloom and 2D batches through OpenGL. Create compiles the
 * shader programs and buffers up front; after that a frame runs BeginFrame, DrawCamera per camera,
 * EndScene, Draw2D and EndFrame. Cameras without their own target draw into an offscreen scene
 * target, which EndScene resolves, finishes and copies to the window, so 2D must follow it or be
 * painted over. To skip redundant GL calls, current, blendState, cullState and the camera and
 * material remembered in each SceneProgram mirror what GL was last told. Code that changes GL
 * state behind those mirrors has to reset them to nullptr or -1, or a later draw runs with the
 * wrong state.
 */
#include "engine/render/gl/GlRenderBackend.h"

#include "engine/log/Log.h"
#include "engine/render/Batch2D.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/RgbaImage.h"
#include "engine/render/gl/GlShaderSources.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Writes to whichever program is in use, so the caller's Use() has to come first.
void UploadMatrix(int location, const Matrix4x4& m) {
    // Rows in memory: let GL transpose.
    glUniformMatrix4fv(location, 1, GL_TRUE, &m.m[0][0]);
}

// The order has to follow the ShaderProgram enum, because Build uses one number both as this index
// and as the enum value. A new kind needs a label here too, or the read runs past the array.
const char* ProgramLabel(int index) {
    static const char* labels[] = {"Lit", "Unlit", "Ground", "Terrain", "Water"};
    return labels[index];
}

} // namespace

// A half-built backend never gets out: when Build fails, the unique_ptr destroys it on return and
// the destructor frees what had been made so far.
std::unique_ptr<GlRenderBackend> GlRenderBackend::Create() {
    std::unique_ptr<GlRenderBackend> backend(new GlRenderBackend());
    if (!backend->Build()) return nullptr;
    return backend;
}

// Compiles the scene programs for every quality level, so a change of level during play costs no
// compile. Needs a current GL context. Sampler units are assigned once here because uniform values
// stay with their program; the per-frame code then only binds textures to those units.
bool GlRenderBackend::Build() {
    // One counter walks both dimensions. With five kinds, n = 7 gives i = 2 and level = 1: the
    // Ground program of the second level.
    for (int n = 0; n < GlShaderSources::QualityLevels * ProgramKinds; ++n) {
        const int i = n % ProgramKinds, level = n / ProgramKinds;
        auto kind = static_cast<ShaderProgram>(i);
        SceneProgram& p = programs[static_cast<size_t>(level)][static_cast<size_t>(i)];
        p.program = GlProgram::Build(ProgramLabel(i), GlShaderSources::SceneVertex(kind, level),
                                     GlShaderSources::SceneFragment(kind, level));
        if (!p.program) return false;
        GlProgram& g = *p.program;
        p.model = g.Uniform("uModel");
        p.viewProj = g.Uniform("uViewProj");
        p.normalMatrix = g.Uniform("uNormalMatrix");
        p.texST = g.Uniform("uTexST");
        p.color = g.Uniform("uColor");
        p.alpha = g.Uniform("uAlpha");
        p.sun = LookUpSun(g);
        p.nearFade = g.Uniform("uNearFade");
        p.displacement = g.Uniform("uDisplacement");
        p.layerTiling = g.Uniform("uLayerTiling");
        p.layerColors = g.Uniform("uLayerColor");
        p.instanced = g.Uniform("uInstanced");
        p.cutoff = g.Uniform("uCutoff");
        // glUniform calls act on the program in use, so this has to come before the sampler
        // assignments below.
        g.Use();
        // Plain draws are the resting state; DrawInstanced raises this for one draw and lowers it
        // again.
        glUniform1i(p.instanced, 0);
        glUniform1i(g.Uniform("uMainTex"), 0);
        // Units: 0 the main texture; the ground's map at 1; the terrain's five
        // layers at 1..5, their normal maps at 6..10 and its ground map at 11.
        const bool terrain = kind == ShaderProgram::Terrain;
        glUniform1i(g.Uniform("uGroundMap"), terrain ? TerrainGroundMapUnit : 1);
        // The shadow map gets a unit of its own. GL rejects a draw in which samplers of different
        // types point at the same unit, and a sampler left at its default would share unit 0 with
        // the main texture.
        glUniform1i(g.Uniform("uShadowMap"), GlShaderSources::ShadowUnit);
        for (int layer = 0; layer < TerrainLayers; ++layer) {
            std::string name = "uLayer" + std::to_string(layer);
            // Layer 2, for example, reads its colour from unit 3 and its normal map from unit 1 +
            // 5 + 2 = 8. SetMaterial binds by the same sums, so the two have to change together.
            glUniform1i(g.Uniform(name.c_str()), 1 + layer);
            name = "uLayerNormal" + std::to_string(layer);
            glUniform1i(g.Uniform(name.c_str()), 1 + TerrainLayers + layer);
        }
        p.layerHasNormal = g.Uniform("uLayerHasNormal");
        p.blend = g.Uniform("uBlend");
        p.highMaxSteepness = g.Uniform("uHighMaxSteepness");
        p.time = g.Uniform("uTime");
        p.deepColor = g.Uniform("uDeepColor");
        p.waveScale = g.Uniform("uWaveScale");
        p.waveSpeed = g.Uniform("uWaveSpeed");
        glUniform1i(g.Uniform("uWaterNormals"), 1);
    }
    shadowProgram = GlProgram::Build("Shadow", GlShaderSources::ShadowVertex(), GlShaderSources::ShadowFragment());
    if (!shadowProgram) return false;
    shadowProgram->Use();
    glUniform1i(shadowProgram->Uniform("uMainTex"), 0);
    shadowModel = shadowProgram->Uniform("uModel");
    shadowViewProj = shadowProgram->Uniform("uViewProj");
    shadowTexST = shadowProgram->Uniform("uTexST");
    shadowCutoff = shadowProgram->Uniform("uCutoff");
    shadowInstanced = shadowProgram->Uniform("uInstanced");
    glUniform1i(shadowInstanced, 0);
    // A lit 1 x 1 layer stands in until a quality level draws shadows.
    EnsureShadowMap(1, 1);
    glBindFramebuffer(GL_FRAMEBUFFER, shadowFramebuffer);
    glFramebufferTextureLayer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, shadowMap, 0, 0);
    glClearDepth(1.0);
    // Depth 1.0 everywhere makes the LEQUAL comparison pass for any reference depth up to 1, which
    // reads as lit.
    glClear(GL_DEPTH_BUFFER_BIT);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);

    program2D = GlProgram::Build("Batch2D", GlShaderSources::Batch2DVertex(), GlShaderSources::Batch2DFragment());
    if (!program2D) return false;
    sky = GlProgram::Build("Sky", GlShaderSources::SkyVertex(), GlShaderSources::SkyFragment());
    if (!sky) return false;
    sky->Use();
    skySun = LookUpSun(*sky);
    skyInvViewProj = sky->Uniform("uInvViewProj");
    skyColor = sky->Uniform("uSkyColor");
    glUniform1i(sky->Uniform("uCloudNoise"), 1);
    glUniform1i(sky->Uniform("uShadowMap"), GlShaderSources::ShadowUnit);
    // Four variants of the final pass, indexed by two choices: 2 is added for the finishing
    // effects and 1 for edge smoothing, so index 3 has both. EndScene computes its index the same
    // way.
    for (int i = 0; i < 4; ++i) {
        auto& program = post[static_cast<size_t>(i)];
        program = GlProgram::Build("Post", GlShaderSources::BlitVertex(), GlShaderSources::PostFragment(i >= 2, i % 2 == 1));
        if (!program) return false;
        program->Use();
        glUniform1i(program->Uniform("uScene"), 0);
        glUniform1i(program->Uniform("uBloom"), 1);
    }
    bloom = GlProgram::Build("Bloom", GlShaderSources::BlitVertex(), GlShaderSources::BloomFragment());
    if (!bloom) return false;
    bloom->Use();
    glUniform1i(bloom->Uniform("uSource"), 0);
    bloomTexel = bloom->Uniform("uTexel");
    bloomStep = bloom->Uniform("uStep");
    // The driver's limit on samples, applied to the wanted count in BeginFrame.
    glGetIntegerv(GL_MAX_SAMPLES, &maxSamples);
    MakeCloudNoise();
    program2D->Use();
    glUniform1i(program2D->Uniform("uTexture"), 0);
    screenLocation2D = program2D->Uniform("uScreen");
    glUseProgram(0);

    textures = std::make_unique<GlTextureCache>();
    // Has to follow the texture cache, which it is built on. Without driver support the pointer
    // stays null, so it needs a check before use.
    if (GlComputeDevice::Supported()) compute = std::make_unique<GlComputeDevice>(*textures);
    glGenBuffers(1, &instanceVbo);
    // The full-screen passes feed no vertex attributes, yet a core profile context refuses to draw
    // without a vertex array bound.
    glGenVertexArrays(1, &emptyVao);
    glGenVertexArrays(1, &vao2D);
    glGenBuffers(1, &vbo2D);
    glGenBuffers(1, &ibo2D);
    glBindVertexArray(vao2D);
    glBindBuffer(GL_ARRAY_BUFFER, vbo2D);
    // The index buffer binding is stored in the bound vertex array, so Draw2D gets it back by
    // binding vao2D alone. GL_ARRAY_BUFFER is not stored that way and has to be bound again there
    // before uploading.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo2D);
    // Attributes 0, 1 and 2 are position, uv and colour, read straight from Vertex2D. A change to
    // that struct's field types has to be matched in the component counts below.
    const GLsizei stride = sizeof(Vertex2D);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex2D, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex2D, uv)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex2D, color)));
    glBindVertexArray(0);
    return true;
}

// Handles that are still 0 are skipped, so this also serves a backend whose Build stopped early.
// The GL context must still be current.
GlRenderBackend::~GlRenderBackend() {
    if (shadowFramebuffer) glDeleteFramebuffers(1, &shadowFramebuffer);
    if (shadowMap) glDeleteTextures(1, &shadowMap);
    DeleteSceneTarget();
    for (int i = 0; i < 2; ++i) {
        if (bloomTargets.framebuffer[i]) glDeleteFramebuffers(1, &bloomTargets.framebuffer[i]);
        if (bloomTargets.color[i]) glDeleteTextures(1, &bloomTargets.color[i]);
    }
    if (cloudNoise) glDeleteTextures(1, &cloudNoise);
    if (instanceVbo) glDeleteBuffers(1, &instanceVbo);
    if (emptyVao) glDeleteVertexArrays(1, &emptyVao);
    if (vao2D) glDeleteVertexArrays(1, &vao2D);
    if (vbo2D) glDeleteBuffers(1, &vbo2D);
    if (ibo2D) glDeleteBuffers(1, &ibo2D);
}

// Shared by the scene programs and the sky, so that SetSun can light either through the same
// struct. Locations belong to the program they were looked up in and mean nothing in another.
GlRenderBackend::SunUniforms GlRenderBackend::LookUpSun(GlProgram& g) {
    SunUniforms u;
    u.lightDir = g.Uniform("uLightDir");
    u.lightColor = g.Uniform("uLightColor");
    u.ambient = g.Uniform("uAmbient");
    u.fogColor = g.Uniform("uFogColor");
    u.fogParams = g.Uniform("uFogParams");
    u.cameraPos = g.Uniform("uCameraPos");
    u.cameraForward = g.Uniform("uCameraForward");
    u.shadowCascades = g.Uniform("uShadowCascades");
    u.shadowMatrix = g.Uniform("uShadowMatrix");
    u.shadowSplits = g.Uniform("uShadowSplits");
    u.shadowTexel = g.Uniform("uShadowTexel");
    u.shadowParams = g.Uniform("uShadowParams");
    return u;
}

// Sends sun, fog, camera and shadow values to the program in use, which has to be the one u was
// looked up in.
void GlRenderBackend::SetSun(const SunUniforms& u, const CameraPass& pass) const {
    const SceneLighting& l = pass.lighting;
    Vector3 dir = l.lightDirection.Normalized();
    glUniform3f(u.lightDir, dir.x, dir.y, dir.z);
    // Without a light the colour goes out as black, so its contribution is zero and the shader
    // needs no separate switch.
    Color lc = l.hasLight ? l.lightColor : Color::Black();
    glUniform3f(u.lightColor, lc.r, lc.g, lc.b);
    const EnvironmentSettings& e = l.environment;
    glUniform3f(u.ambient, e.ambientLight.r, e.ambientLight.g, e.ambientLight.b);
    glUniform4f(u.fogColor, e.fogColor.r, e.fogColor.g, e.fogColor.b, e.fogColor.a);
    // A mode of -1 stands for fog switched off, since the real modes come from the enum's values.
    glUniform4f(u.fogParams, e.fog ? static_cast<float>(e.fogMode) : -1.0f, e.fogStartDistance, e.fogEndDistance,
                e.fogDensity);
    glUniform3f(u.cameraPos, pass.view.position.x, pass.view.position.y, pass.view.position.z);
    const Vector3 f = pass.view.forward;
    glUniform3f(u.cameraForward, f.x, f.y, f.z);
    const ShadowPass& s = pass.shadows;
    glUniform1i(u.shadowCascades, s.cascades);
    // The zero count has already been sent. The matrices and splits keep their earlier values in
    // the program, so a shader must look at the count before using them.
    if (s.cascades <= 0) return;
    // From the cascade's clip space (-1..1) to the map's 0..1.
    Matrix4x4 toMap = Matrix4x4::Translate({0.5f, 0.5f, 0.5f}) * Matrix4x4::Scale({0.5f, 0.5f, 0.5f});
    float matrices[16 * ShadowCascades::MaxCascades] = {};
    // Each array travels as a single vec4, one component per cascade, so MaxCascades has to stay
    // at 4 or below.
    float splits[4] = {}, texels[4] = {};
    for (int c = 0; c < s.cascades && c < ShadowCascades::MaxCascades; ++c) {
        const ShadowCascade& cascade = s.cascade[static_cast<size_t>(c)];
        // The right-hand factor applies first: the cascade's projection, then a halving, then a
        // shift by 0.5. A clip coordinate of -1 becomes 0 and 1 becomes 1, for depth as well as
        // for x and y.
        const Matrix4x4 m = toMap * cascade.viewProjection;
        // Columns in memory, as GL reads them without a transpose.
        for (int col = 0; col < 4; ++col)
            for (int row = 0; row < 4; ++row) matrices[c * 16 + col * 4 + row] = m.m[row][col];
        splits[c] = cascade.splitFar;
        // The width one shadow texel covers: a cascade of radius 20 on a 2048 map spans 40 units,
        // about 0.02 per texel. The max keeps a resolution of 0 from dividing by zero.
        texels[c] = 2.0f * cascade.radius / static_cast<float>(std::max(s.resolution, 1));
    }
    glUniformMatrix4fv(u.shadowMatrix, s.cascades, GL_FALSE, matrices);
    glUniform4fv(u.shadowSplits, 1, splits);
    glUniform4fv(u.shadowTexel, 1, texels);
    // Packed as the size of a texel in map coordinates, the filter taps, the shadow distance and
    // 15 percent of that distance. A distance of 100 sends 15 as the last value.
    glUniform4f(u.shadowParams, 1.0f / static_cast<float>(std::max(s.resolution, 1)),
                static_cast<float>(s.filterTaps), s.distance, s.distance * 0.15f);
}

// Reallocates the depth array when the resolution or the layer count changes, and returns at once
// otherwise. The texture keeps its name across sizes, but its contents are lost, so each layer has
// to be cleared and drawn afterwards.
void GlRenderBackend::EnsureShadowMap(int resolution, int layers) {
    if (shadowMap && shadowResolution == resolution && shadowLayers == layers) return;
    if (!shadowMap) {
        glGenTextures(1, &shadowMap);
        glGenFramebuffers(1, &shadowFramebuffer);
    }
    shadowResolution = resolution;
    shadowLayers = layers;
    // Done on the shadow unit so that the binding at unit 0 is not disturbed. Unit 0 is made
    // active again at the end, which the plain glBindTexture calls elsewhere count on.
    glActiveTexture(GL_TEXTURE0 + GlShaderSources::ShadowUnit);
    glBindTexture(GL_TEXTURE_2D_ARRAY, shadowMap);
    glTexImage3D(GL_TEXTURE_2D_ARRAY, 0, GL_DEPTH_COMPONENT24, resolution, resolution, layers, 0, GL_DEPTH_COMPONENT,
                 GL_UNSIGNED_INT, nullptr);
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // Compared on lookup: filtering then blends the lit and shadowed answers (soft edges).
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    glActiveTexture(GL_TEXTURE0);
}

// Renders the casters' depth from the sun, one array layer per cascade. It leaves its own
// framebuffer and viewport bound, so DrawCamera runs it before setting up the camera's target.
void GlRenderBackend::DrawShadows(const ShadowPass& shadows) {
    EnsureShadowMap(shadows.resolution, shadows.cascades);
    glBindFramebuffer(GL_FRAMEBUFFER, shadowFramebuffer);
    // The framebuffer has depth only; with no colour attachment, drawing and reading colour have
    // to be switched off for it to be complete.
    glDrawBuffer(GL_NONE);
    glReadBuffer(GL_NONE);
    glViewport(0, 0, shadows.resolution, shadows.resolution);
    glDisable(GL_BLEND);
    // Blending and depth writes are set directly here, so the remembered state is dropped and the
    // next DrawItem3D sets both again.
    blendState = -1;
    // glClear obeys the depth mask. An earlier camera may have ended on blended draws with depth
    // writes off, and the clears below would then do nothing.
    glDepthMask(GL_TRUE);
    glEnable(GL_DEPTH_TEST);
    // Pushed away from the sun a little against self-shadowing stripes.
    glEnable(GL_POLYGON_OFFSET_FILL);
    // The first number scales with the slope of the triangle and the second is a constant push.
    // Larger values remove more striping but detach shadows from the foot of their casters.
    glPolygonOffset(1.5f, 3.0f);
    shadowProgram->Use();
    current = nullptr;
    static const ShaderPropertyId cutoffId = ShaderPropertyId::Of("_Cutoff");
    for (int c = 0; c < shadows.cascades; ++c) {
        glFramebufferTextureLayer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, shadowMap, 0, c);
        glClearDepth(1.0);
        glClear(GL_DEPTH_BUFFER_BIT);
        UploadMatrix(shadowViewProj, shadows.cascade[static_cast<size_t>(c)].viewProjection);
        // Starts empty so that the first caster always sends its cutoff. After that, neighbouring
        // casters with the same material skip the uniform and texture work.
        const Material* lastMaterial = nullptr;
        for (const DrawItem& item : shadows.casters[static_cast<size_t>(c)]) {
            const GlMeshCache::Entry* mesh = meshes.Prepare(*item.mesh);
            // A mesh that cannot be prepared, or a submesh number outside its ranges, drops that
            // caster alone and the rest still draw.
            if (!mesh || item.subMesh < 0 || item.subMesh >= static_cast<int>(mesh->ranges.size())) continue;
            const auto [first, count] = mesh->ranges[static_cast<size_t>(item.subMesh)];
            if (count == 0) continue;
            if (item.material != lastMaterial) {
                lastMaterial = item.material;
                const float cutoff = item.material->HasProperty(cutoffId) ? item.material->GetFloat(cutoffId) : 0.0f;
                glUniform1f(shadowCutoff, cutoff);
                // Only cut-out materials need the texture to decide which pixels cast. The others
                // skip the binding and leave the old uTexST in place.
                if (cutoff > 0.0f) {
                    const ShaderPropertyId main = item.material->MainTextureId();
                    Vector2 scale = item.material->GetTextureScale(main), offset = item.material->GetTextureOffset(main);
                    glUniform4f(shadowTexST, scale.x, scale.y, offset.x, offset.y);
                    textures->Bind(item.material->TextureAt(main), 0);
                }
            }
            // Shares cullState with DrawItem3D, so the value stays true when the camera pass
            // follows. 1 means back faces are culled, 0 that both sides draw.
            const int cull = item.twoSided ? 0 : 1;
            if (cull != cullState) {
                cullState = cull;
                if (cull)
                    glEnable(GL_CULL_FACE);
                else
                    glDisable(GL_CULL_FACE);
            }
            glBindVertexArray(mesh->vao);
            // GL takes a byte offset into the index buffer dressed as a pointer: first = 300
            // becomes 1200.
            const void* offset = reinterpret_cast<void*>(static_cast<uintptr_t>(first) * sizeof(uint32_t));
            if (item.instanceData && item.instanceCount > 0) {
                BindInstances(item);
                glUniform1i(shadowInstanced, 1);
                glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(count), GL_UNSIGNED_INT, offset,
                                        item.instanceCount);
                // Back to 0 at once, because the next plain caster places itself by uModel and
                // does not touch this flag.
                glUniform1i(shadowInstanced, 0);
                UnbindInstances();
            } else {
                UploadMatrix(shadowModel, item.model);
                glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(count), GL_UNSIGNED_INT, offset);
            }
            ++drawCalls;
        }
    }
    // The offset is global state; left on, it would push the camera's own geometry back as well.
    glDisable(GL_POLYGON_OFFSET_FILL);
    glBindVertexArray(0);
}

// Resetting the struct zeroes the handles, which is what makes EnsureSceneTarget build afresh and
// keeps the destructor from deleting a name twice.
void GlRenderBackend::DeleteSceneTarget() {
    if (scene.framebuffer) glDeleteFramebuffers(1, &scene.framebuffer);
    if (scene.color) glDeleteTextures(1, &scene.color);
    if (scene.depth) glDeleteRenderbuffers(1, &scene.depth);
    if (scene.msFramebuffer) glDeleteFramebuffers(1, &scene.msFramebuffer);
    if (scene.msColor) glDeleteRenderbuffers(1, &scene.msColor);
    if (scene.msDepth) glDeleteRenderbuffers(1, &scene.msDepth);
    scene = SceneTarget();
}

// Keeps the offscreen target matched to the frame's size, sample count and format, rebuilding the
// whole of it when any one differs. With samples above 0 there are two framebuffers: cameras draw
// into the multisampled one, and EndScene resolves it into the plain one, whose colour is a
// texture the final pass can read.
void GlRenderBackend::EnsureSceneTarget(int width, int height, int samples, bool hdr) {
    if (scene.framebuffer && scene.width == width && scene.height == height && scene.samples == samples &&
        scene.hdr == hdr)
        return;
    DeleteSceneTarget();
    scene.width = width;
    scene.height = height;
    // Holds the count that was asked for, even if the multisampled target fails below. The next
    // frame then matches and does not rebuild and log the failure again.
    scene.samples = samples;
    scene.hdr = hdr;
    // Values above 1 (the sun, its glow) survive into the bloom and the tone mapping.
    const GLenum format = hdr ? GL_RGBA16F : GL_RGBA8;
    glGenFramebuffers(1, &scene.framebuffer);
    glGenTextures(1, &scene.color);
    glGenRenderbuffers(1, &scene.depth);
    glBindTexture(GL_TEXTURE_2D, scene.color);
    glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(format), width, height, 0, GL_RGBA,
                 hdr ? GL_HALF_FLOAT : GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glBindRenderbuffer(GL_RENDERBUFFER, scene.depth);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
    glBindFramebuffer(GL_FRAMEBUFFER, scene.framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, scene.color, 0);
    // This depth buffer is used when there is no multisampled target and cameras draw straight
    // into this framebuffer.
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, scene.depth);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        Log::Error("The scene's render target cannot be drawn into");
    if (samples > 0) {
        glGenFramebuffers(1, &scene.msFramebuffer);
        glGenRenderbuffers(1, &scene.msColor);
        glGenRenderbuffers(1, &scene.msDepth);
        glBindRenderbuffer(GL_RENDERBUFFER, scene.msColor);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, width, height);
        glBindRenderbuffer(GL_RENDERBUFFER, scene.msDepth);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH_COMPONENT24, width, height);
        glBindFramebuffer(GL_FRAMEBUFFER, scene.msFramebuffer);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, scene.msColor);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, scene.msDepth);
        if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
            Log::Error("The multisampled scene target cannot be drawn into; drawing without multisampling");
            glDeleteFramebuffers(1, &scene.msFramebuffer);
            glDeleteRenderbuffers(1, &scene.msColor);
            glDeleteRenderbuffers(1, &scene.msDepth);
            // A zero msFramebuffer is the signal the other methods test: cameras then draw into
            // the plain target, and EndScene skips the resolve and picks the smoothing filter.
            scene.msFramebuffer = scene.msColor = scene.msDepth = 0;
        }
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

// Two equal colour targets, because a blur pass cannot read the texture it is writing. A new size
// reallocates their storage under the same names, so the attachments are simply set again.
void GlRenderBackend::EnsureBloom(int width, int height) {
    if (bloomTargets.framebuffer[0] && bloomTargets.width == width && bloomTargets.height == height) return;
    bloomTargets.width = width;
    bloomTargets.height = height;
    for (int i = 0; i < 2; ++i) {
        if (!bloomTargets.framebuffer[i]) {
            glGenFramebuffers(1, &bloomTargets.framebuffer[i]);
            glGenTextures(1, &bloomTargets.color[i]);
        }
        glBindTexture(GL_TEXTURE_2D, bloomTargets.color[i]);
        // Half floats keep brightness above 1 through the blur; an 8-bit format would clip it.
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA16F, width, height, 0, GL_RGBA, GL_HALF_FLOAT, nullptr);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glBindFramebuffer(GL_FRAMEBUFFER, bloomTargets.framebuffer[i]);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, bloomTargets.color[i], 0);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void GlRenderBackend::MakeCloudNoise() {
    // Tiling value noise, two octaves: the high cloud's pattern.
    constexpr int Size = 128;
    // Hashes a grid point to a fixed value in 0..1. The double modulo wraps negatives too: with
    // period 8, x = -1 gives 7 and x = 8 gives 0, so the right edge reads the same values as the
    // left and the texture tiles. The unsigned products overflow on purpose-neutral modulo
    // arithmetic, which is well defined.
    auto lattice = [](int x, int y, int period, uint32_t seed) {
        x = ((x % period) + period) % period;
        y = ((y % period) + period) % period;
        uint32_t h = static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u + seed * 2246822519u;
        h = (h ^ (h >> 13)) * 1274126177u;
        return static_cast<float>((h ^ (h >> 16)) & 0xFFFF) / 65535.0f;
    };
    auto octave = [&](float x, float y, int period, uint32_t seed) {
        const int x0 = static_cast<int>(std::floor(x)), y0 = static_cast<int>(std::floor(y));
        float fx = x - static_cast<float>(x0), fy = y - static_cast<float>(y0);
        // Eases the fraction so that its slope is zero at both ends, which hides the grid lines
        // plain linear blending would show. 0.25 becomes 0.0625 * 2.5 = 0.15625, while 0, 0.5 and
        // 1 stay put.
        fx = fx * fx * (3.0f - 2.0f * fx);
        fy = fy * fy * (3.0f - 2.0f * fy);
        const float a = lattice(x0, y0, period, seed), b = lattice(x0 + 1, y0, period, seed);
        const float c = lattice(x0, y0 + 1, period, seed), d = lattice(x0 + 1, y0 + 1, period, seed);
        return (a + (b - a) * fx) * (1.0f - fy) + (c + (d - c) * fx) * fy;
    };
    std::vector<uint8_t> texels(static_cast<size_t>(Size) * Size);
    for (int y = 0; y < Size; ++y)
        for (int x = 0; x < Size; ++x) {
            const float u = static_cast<float>(x) / Size, v = static_cast<float>(y) / Size;
            // Grids of 8, 16 and 32 cells are summed with weights that add up to 1, keeping n
            // within 0..1. Each scale has to equal its period or the edges stop meeting: at x =
            // 127 the first grid is at 7.94, between points 7 and 8, and 8 wraps to 0.
            const float n = 0.6f * octave(u * 8.0f, v * 8.0f, 8, 1) + 0.3f * octave(u * 16.0f, v * 16.0f, 16, 2) +
                            0.1f * octave(u * 32.0f, v * 32.0f, 32, 3);
            texels[static_cast<size_t>(y) * Size + static_cast<size_t>(x)] = static_cast<uint8_t>(std::clamp(n, 0.0f, 1.0f) * 255.0f);
        }
    glGenTextures(1, &cloudNoise);
    glBindTexture(GL_TEXTURE_2D, cloudNoise);
    // Rows are one byte per texel with no padding. At 128 wide the default alignment of 4 would
    // also fit, but a Size that is not a multiple of 4 needs this.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, Size, Size, 0, GL_RED, GL_UNSIGNED_BYTE, texels.data());
    // Needs the image uploaded first. The minifying filter below reads mipmaps, and without them
    // the texture would be incomplete.
    glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
    glBindTexture(GL_TEXTURE_2D, 0);
}

// A result of 0 means no multisampled target is made at all, so levels 0 and 1 go the filter route
// in EndScene, while 2 and above ask for 4.
int GlRenderBackend::SamplesForQuality(int level) {
    // Low and Medium smooth edges with a filter on the final pass instead:
    // multisampling triples the cost of a frame on a software rasteriser
    // (which takes four samples for any count) and is the dearest part of a
    // mid-range phone's frame too.
    return level <= 1 ? 0 : 4;
}

// Takes over the frame's settings, sizes and clears the scene target and puts the cached GL state
// back to unknown. Whatever other code did to the context between frames therefore cannot mislead
// the first draw.
void GlRenderBackend::BeginFrame(const FrameSetup& frame_) {
    frame = frame_;
    drawCalls = 0;
    current = nullptr;
    blendState = cullState = -1;
    sceneDrawn = finishWanted = false;
    // Clamping alone would let a NaN through, so a scale that is not finite falls back to 1 first.
    const float scale = std::isfinite(frame.renderScale) ? std::clamp(frame.renderScale, 0.05f, 2.0f) : 1.0f;
    // Values within a thousandth of 1 snap to exactly 1, so a scale of 1.0005 does not produce a
    // target a pixel off the window's size.
    frame.renderScale = std::fabs(scale - 1.0f) > 1e-3f ? scale : 1.0f;
    // With no window area, as a minimised window may report, the target of an earlier frame is
    // left as it is.
    if (frame.screenWidth > 0 && frame.screenHeight > 0) {
        const int samples = std::min(SamplesForQuality(frame.qualityLevel), maxSamples);
        // A 1280 x 720 window at scale 0.75 gets a 960 x 540 target. The floor of 1 keeps a tiny
        // window at a small scale from asking for an empty texture.
        EnsureSceneTarget(std::max(1, static_cast<int>(std::lround(frame.screenWidth * frame.renderScale))),
                          std::max(1, static_cast<int>(std::lround(frame.screenHeight * frame.renderScale))),
                          samples, frame.postProcessing);
        // Has to be the same choice as in DrawCamera, or this would clear one target while the
        // cameras draw into the other.
        glBindFramebuffer(GL_FRAMEBUFFER, scene.msFramebuffer ? scene.msFramebuffer : scene.framebuffer);
        glViewport(0, 0, scene.width, scene.height);
        glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
        glClearDepth(1.0);
        glDepthMask(GL_TRUE);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }
    glEnable(GL_DEPTH_TEST);
    // Lets a fragment at exactly the stored depth pass, including one at the cleared value of 1.0,
    // which GL_LESS would reject.
    glDepthFunc(GL_LEQUAL);
    // Front faces wind clockwise on screen.
    glFrontFace(GL_CW);
    glCullFace(GL_BACK);
}

// Draws one camera: shadows first, then its target and viewport, the clear, and the items in the
// order given. The items must arrive sorted with the opaque queues ahead of the blended ones,
// since the sky is slotted in at the first blended item.
void GlRenderBackend::DrawCamera(const CameraPass& pass, std::span<const DrawItem> items) {
    if (pass.shadows.cascades > 0 && pass.shadows.resolution > 0) DrawShadows(pass.shadows);
    glActiveTexture(GL_TEXTURE0 + GlShaderSources::ShadowUnit);
    // Bound even for a camera without shadows, so the shadow sampler has a depth array behind it
    // in every scene draw.
    glBindTexture(GL_TEXTURE_2D_ARRAY, shadowMap);
    glActiveTexture(GL_TEXTURE0);
    Rect vp = pass.viewport;
    // A camera with its own texture uses its viewport unscaled and does not count as having drawn
    // the scene, so EndScene ignores it.
    if (pass.target) {
        glBindFramebuffer(GL_FRAMEBUFFER, textures->Framebuffer(*pass.target));
    } else {
        if (!scene.framebuffer) return;
        glBindFramebuffer(GL_FRAMEBUFFER, scene.msFramebuffer ? scene.msFramebuffer : scene.framebuffer);
        const float s = frame.renderScale;
        // Viewports arrive in window pixels. At scale 0.75 the right half of a 1280 wide window, x
        // = 640 and width 640, becomes 480 and 480.
        vp = {std::round(vp.x * s), std::round(vp.y * s), std::round(vp.width * s), std::round(vp.height * s)};
        sceneDrawn = true;
        // One camera asking for the finishing effects turns them on for the whole picture, because
        // they run once in EndScene.
        finishWanted = finishWanted || pass.postProcessing;
    }
    const GLint x = static_cast<GLint>(vp.x), y = static_cast<GLint>(vp.y);
    const GLsizei w = static_cast<GLsizei>(std::max(vp.width, 1.0f)), h = static_cast<GLsizei>(std::max(vp.height, 1.0f));
    glViewport(x, y, w, h);
    const bool skyDome = pass.clearFlags == CameraClearFlags::Sky;
    if (pass.clearFlags != CameraClearFlags::Nothing) {
        // glClear ignores the viewport; without the scissor a camera covering half the screen
        // would wipe the other half.
        glEnable(GL_SCISSOR_TEST);
        glScissor(x, y, w, h);
        glDepthMask(GL_TRUE);
        // For the sky only depth is cleared, as the sky pass fills in the colour.
        GLbitfield bits = GL_DEPTH_BUFFER_BIT;
        if (pass.clearFlags == CameraClearFlags::SolidColor) {
            glClearColor(pass.background.r, pass.background.g, pass.background.b, pass.background.a);
            bits |= GL_COLOR_BUFFER_BIT;
        }
        glClear(bits);
        glDisable(GL_SCISSOR_TEST);
    }
    // A new number makes each program's stored serial stale, so it gets this camera's uniforms the
    // first time an item uses it. Programs that this camera never uses cost nothing.
    ++cameraSerial;
    // The sky goes behind the opaque draws (only the pixels they left are
    // shaded) and before the blended ones, which blend over it.
    size_t firstBlended = items.size();
    // With three opaque items followed by two blended ones, firstBlended is 3 and the sky comes
    // fourth. Without a sky it stays at items.size(), and the first loop below draws everything.
    if (skyDome)
        for (size_t i = 0; i < items.size(); ++i)
            if (items[i].queue >= RenderQueue::Transparent) {
                firstBlended = i;
                break;
            }
    for (size_t i = 0; i < firstBlended; ++i) DrawItem3D(items[i], pass);
    if (skyDome) DrawSky(pass);
    for (size_t i = firstBlended; i < items.size(); ++i) DrawItem3D(items[i], pass);
    glBindVertexArray(0);
}

// Draws one triangle, with the inverse view-projection to let the shader turn screen positions
// back into view directions. It changes program, texture unit 1, blending and culling, so the
// matching mirrors are reset.
void GlRenderBackend::DrawSky(const CameraPass& pass) {
    sky->Use();
    // Forces the next item to choose its program again, which also rebinds its textures; unit 1
    // now holds the cloud noise instead of a material's map.
    current = nullptr;
    SetSun(skySun, pass);
    UploadMatrix(skyInvViewProj, pass.view.viewProjection.Inverse());
    const Color c = pass.lighting.environment.skyColor;
    glUniform3f(skyColor, c.r, c.g, c.b);
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, cloudNoise);
    glActiveTexture(GL_TEXTURE0);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    // The sky must not write depth, or it could hide the blended items drawn after it. Writes are
    // switched back on before returning.
    glDepthMask(GL_FALSE);
    blendState = cullState = -1;
    glBindVertexArray(emptyVao);
    // The three vertices carry no data; the shader has to work out the corners from the vertex
    // number.
    glDrawArrays(GL_TRIANGLES, 0, 3);
    ++drawCalls;
    glDepthMask(GL_TRUE);
}

// Brings a program up to date with the current camera; the program must be in use already.
// Forgetting the material makes DrawItem3D send it again right after.
void GlRenderBackend::SetCamera(SceneProgram& p, const CameraPass& pass) {
    p.cameraSerial = cameraSerial;
    p.material = nullptr;
    UploadMatrix(p.viewProj, pass.view.viewProjection);
    SetSun(p.sun, pass);
}

// Sends a material's values to the program in use and binds its textures. DrawItem3D skips the
// call while the material's address and the alpha stay the same, so alpha is remembered next to
// the pointer: two items sharing a material can fade differently.
void GlRenderBackend::SetMaterial(SceneProgram& p, const Material& material, float alpha) {
    p.material = &material;
    p.materialAlpha = alpha;
    const ShaderInfo& shader = material.Shader();
    Color c = material.MainColor();
    glUniform4f(p.color, c.r, c.g, c.b, c.a);
    glUniform1f(p.alpha, alpha);
    // The static ids here are looked up on first use and kept, so the names are not resolved again
    // for each material.
    static const ShaderPropertyId cutoff = ShaderPropertyId::Of("_Cutoff");
    glUniform1f(p.cutoff, material.GetFloat(cutoff));
    // Particles fade out within a couple of metres of the camera.
    if (material.Shader().name == "Particles")
        glUniform2f(p.nearFade, 0.6f, 2.5f);
    else
        glUniform2f(p.nearFade, 0.0f, 0.0f);
    const ShaderPropertyId main = material.MainTextureId();
    Vector2 scale = material.GetTextureScale(main), offset = material.GetTextureOffset(main);
    glUniform4f(p.texST, scale.x, scale.y, offset.x, offset.y);
    textures->Bind(material.TextureAt(main), 0);
    if (shader.program == ShaderProgram::Ground) {
        static const ShaderPropertyId groundMap = ShaderPropertyId::Of("_GroundMap");
        static const ShaderPropertyId displacement = ShaderPropertyId::Of("_DisplacementStrength");
        // Unit 1 is the ground map here, the first layer for terrain and the normals for water.
        // That sharing is why a change of program has to bind the textures again.
        textures->Bind(material.TextureAt(groundMap), 1);
        glUniform1f(p.displacement, material.GetFloat(displacement));
    } else if (shader.program == ShaderProgram::Terrain) {
        static const ShaderPropertyId layers[TerrainLayers] = {
            ShaderPropertyId::Of("_Layer0Tex"), ShaderPropertyId::Of("_Layer1Tex"), ShaderPropertyId::Of("_Layer2Tex"),
            ShaderPropertyId::Of("_Layer3Tex"), ShaderPropertyId::Of("_Layer4Tex")};
        static const ShaderPropertyId normals[TerrainLayers] = {
            ShaderPropertyId::Of("_Layer0Normal"), ShaderPropertyId::Of("_Layer1Normal"),
            ShaderPropertyId::Of("_Layer2Normal"), ShaderPropertyId::Of("_Layer3Normal"),
            ShaderPropertyId::Of("_Layer4Normal")};
        static const ShaderPropertyId tints[TerrainLayers] = {
            ShaderPropertyId::Of("_Layer0Color"), ShaderPropertyId::Of("_Layer1Color"), ShaderPropertyId::Of("_Layer2Color"),
            ShaderPropertyId::Of("_Layer3Color"), ShaderPropertyId::Of("_Layer4Color")};
        float colors[TerrainLayers * 3];
        float hasNormal[TerrainLayers];
        for (int i = 0; i < TerrainLayers; ++i) {
            textures->Bind(material.TextureAt(layers[i]), 1 + i);
            const Texture* normal = material.TextureAt(normals[i]);
            textures->Bind(normal, 1 + TerrainLayers + i);
            // Tells the shader which layers have a normal map of their own, so the missing ones
            // are known by flag and not by what sits in their unit.
            hasNormal[i] = normal ? 1.0f : 0.0f;
            Color tint = material.GetColor(tints[i]);
            colors[i * 3] = tint.r;
            colors[i * 3 + 1] = tint.g;
            colors[i * 3 + 2] = tint.b;
        }
        static const ShaderPropertyId groundMap = ShaderPropertyId::Of("_GroundMap");
        textures->Bind(material.TextureAt(groundMap), TerrainGroundMapUnit);
        glUniform3fv(p.layerColors, TerrainLayers, colors);
        glUniform1fv(p.layerHasNormal, TerrainLayers, hasNormal);
        static const ShaderPropertyId layerTiling = ShaderPropertyId::Of("_LayerTiling");
        float tiling = material.GetFloat(layerTiling);
        // A tiling of zero or nearly so, as an unset property may give, would stretch one texel
        // over everything, so 8 is used instead.
        glUniform1f(p.layerTiling, tiling > 0.01f ? tiling : 8.0f);
        static const ShaderPropertyId steepStart = ShaderPropertyId::Of("_SteepStart"),
                                      steepFull = ShaderPropertyId::Of("_SteepFull"),
                                      highStart = ShaderPropertyId::Of("_HighStart"),
                                      highFull = ShaderPropertyId::Of("_HighFull"),
                                      highMax = ShaderPropertyId::Of("_HighMaxSteepness");
        glUniform4f(p.blend, material.GetFloat(steepStart), material.GetFloat(steepFull), material.GetFloat(highStart),
                    material.GetFloat(highFull));
        glUniform1f(p.highMaxSteepness, material.GetFloat(highMax));
    } else if (shader.program == ShaderProgram::Water) {
        static const ShaderPropertyId normals = ShaderPropertyId::Of("_NormalMap"), deep = ShaderPropertyId::Of("_DeepColor"),
                                      scale = ShaderPropertyId::Of("_WaveScale"), speed = ShaderPropertyId::Of("_WaveSpeed");
        textures->Bind(material.TextureAt(normals), 1);
        Color d = material.GetColor(deep);
        glUniform3f(p.deepColor, d.r, d.g, d.b);
        const float waveScale = material.GetFloat(scale);
        // The same guard as for the terrain's tiling: 0.01 and below, negatives included, become
        // 6.
        glUniform1f(p.waveScale, waveScale > 0.01f ? waveScale : 6.0f);
        glUniform1f(p.waveSpeed, material.GetFloat(speed));
        glUniform1f(p.time, frame.time);
    }
}

// Draws one item, sending only what differs from the previous draw. The checks nest in a fixed
// order: program, then camera, then material, because each of the first two forgets the material
// when it changes.
void GlRenderBackend::DrawItem3D(const DrawItem& item, const CameraPass& pass) {
    const GlMeshCache::Entry* mesh = meshes.Prepare(*item.mesh);
    if (!mesh || item.subMesh < 0 || item.subMesh >= static_cast<int>(mesh->ranges.size())) return;
    const auto [first, count] = mesh->ranges[static_cast<size_t>(item.subMesh)];
    if (count == 0) return;

    const Material& material = *item.material;
    // The level is clamped because it comes from the frame's settings and indexes an array;
    // anything beyond the last level uses the last level's programs.
    SceneProgram& p = programs[static_cast<size_t>(std::clamp(frame.qualityLevel, 0, GlShaderSources::QualityLevels - 1))]
                              [static_cast<size_t>(material.Shader().program)];
    if (current != &p) {
        p.program->Use();
        current = &p;
        // Another program may have bound other textures to the units.
        p.material = nullptr;
    }
    if (p.cameraSerial != cameraSerial) SetCamera(p, pass);
    if (p.material != &material || p.materialAlpha != item.alpha) SetMaterial(p, material, item.alpha);

    // One flag covers both blending and depth writes. Blended items still test against depth but
    // do not write it, so one does not cut out another that lies behind it.
    const int blend = item.queue >= RenderQueue::Transparent ? 1 : 0;
    if (blend != blendState) {
        blendState = blend;
        if (blend) {
            glEnable(GL_BLEND);
            // Alpha has its own factors so that the target's coverage adds up properly.
            // Half-transparent over opaque gives 0.5 + 1 * 0.5 = 1; using source alpha for that
            // channel too would give 0.25 + 0.5 = 0.75 and leave the target partly see-through.
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
            glDepthMask(GL_FALSE);
        } else {
            glDisable(GL_BLEND);
            glDepthMask(GL_TRUE);
        }
    }
    const int cull = item.twoSided ? 0 : 1;
    if (cull != cullState) {
        cullState = cull;
        if (cull)
            glEnable(GL_CULL_FACE);
        else
            glDisable(GL_CULL_FACE);
    }

    UploadMatrix(p.model, item.model);
    // Normals go through the inverse transpose; GL reading the inverse's rows
    // as columns transposes it.
    Matrix4x4 inverse = item.model.Inverse();
    // Only the upper 3 x 3 is taken, as translation does not affect directions. For a model
    // stretched by 2 along x the inverse holds 0.5 there, which keeps normals perpendicular to the
    // stretched surface.
    float normal[9] = {inverse.m[0][0], inverse.m[0][1], inverse.m[0][2], inverse.m[1][0], inverse.m[1][1],
                       inverse.m[1][2], inverse.m[2][0], inverse.m[2][1], inverse.m[2][2]};
    glUniformMatrix3fv(p.normalMatrix, 1, GL_FALSE, normal);

    glBindVertexArray(mesh->vao);
    const void* offset = reinterpret_cast<void*>(static_cast<uintptr_t>(first) * sizeof(uint32_t));
    if (item.instanceData && item.instanceCount > 0) {
        DrawInstanced(p, item, static_cast<GLsizei>(count), offset);
    } else {
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(count), GL_UNSIGNED_INT, offset);
    }
    ++drawCalls;
}

// Needs the mesh's vertex array bound, since the attribute setup is recorded in it.
// UnbindInstances has to follow while that array is still bound.
void GlRenderBackend::BindInstances(const DrawItem& item) {
    // The copies stream through one buffer, bound to the mesh's vertex array
    // for this draw only, so plain draws of the same mesh read no copies.
    constexpr GLsizei stride = 16 * sizeof(float);
    glBindBuffer(GL_ARRAY_BUFFER, instanceVbo);
    // Respecifying the whole buffer lets the driver hand out fresh storage rather than wait for an
    // earlier draw still reading the old copies.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(item.instanceCount) * stride, item.instanceData,
                 GL_STREAM_DRAW);
    // A matrix does not fit in one attribute, so it takes four vec4 slots, 5 to 8, at byte offsets
    // 0, 16, 32 and 48 of each 64-byte copy. The divisor of 1 moves on per copy instead of per
    // vertex.
    for (GLuint a = 0; a < 4; ++a) {
        glEnableVertexAttribArray(5 + a);
        glVertexAttribPointer(5 + a, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(a * 4 * sizeof(float)));
        glVertexAttribDivisor(5 + a, 1);
    }
}

void GlRenderBackend::UnbindInstances() {
    for (GLuint a = 0; a < 4; ++a) glDisableVertexAttribArray(5 + a);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
}

// The caller has bound the mesh's vertex array and the program p, and counts the draw call itself.
void GlRenderBackend::DrawInstanced(SceneProgram& p, const DrawItem& item, int indexCount, const void* offset) {
    BindInstances(item);
    glUniform1i(p.instanced, 1);
    glDrawElementsInstanced(GL_TRIANGLES, indexCount, GL_UNSIGNED_INT, offset, item.instanceCount);
    glUniform1i(p.instanced, 0);
    UnbindInstances();
}

// Pulls the bright parts of the scene into a quarter-size target and blurs them in two passes. It
// relies on EndScene having resolved the scene, bound the empty vertex array and switched off
// depth test, culling and blending.
void GlRenderBackend::DrawBloom() {
    // 1920 x 1080 becomes 480 x 270; a scene under 4 pixels across still gets 1.
    const int w = std::max(1, scene.width / 4), h = std::max(1, scene.height / 4);
    EnsureBloom(w, h);
    bloom->Use();
    glViewport(0, 0, w, h);
    glActiveTexture(GL_TEXTURE0);
    // The bright parts, four taps per quarter texel block.
    glBindFramebuffer(GL_FRAMEBUFFER, bloomTargets.framebuffer[0]);
    glBindTexture(GL_TEXTURE_2D, scene.color);
    glUniform2f(bloomTexel, 1.0f / static_cast<float>(scene.width), 1.0f / static_cast<float>(scene.height));
    // The third component is above zero only for this extracting pass; the blur passes send 0
    // there and a direction in the first two.
    glUniform3f(bloomStep, 0.0f, 0.0f, 0.85f);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    // Blurred across, then down.
    glUniform2f(bloomTexel, 1.0f / static_cast<float>(w), 1.0f / static_cast<float>(h));
    // Pass 0 reads target 0 and writes target 1, and pass 1 goes back the other way. The result
    // lands in target 0, which is the one EndScene binds; another pass added here would change
    // that.
    for (int pass = 0; pass < 2; ++pass) {
        glBindFramebuffer(GL_FRAMEBUFFER, bloomTargets.framebuffer[1 - pass]);
        glBindTexture(GL_TEXTURE_2D, bloomTargets.color[pass]);
        glUniform3f(bloomStep, pass == 0 ? 1.0f : 0.0f, pass == 0 ? 0.0f : 1.0f, 0.0f);
        glDrawArrays(GL_TRIANGLES, 0, 3);
    }
    drawCalls += 3;
}

// Turns the offscreen scene into the window's picture. Runs after the last camera and before
// Draw2D.
void GlRenderBackend::EndScene() {
    glBindVertexArray(0);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    blendState = -1;
    // No camera drew to the screen, so the window's contents are left alone and only bound, ready
    // for Draw2D.
    if (!sceneDrawn) {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        return;
    }
    if (scene.msFramebuffer) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, scene.msFramebuffer);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, scene.framebuffer);
        // Averages the samples into the texture the later passes read. GL requires both rectangles
        // of a multisample resolve to be the same size, so any scaling is left to the final draw.
        // Depth is not copied because nothing after this reads it.
        glBlitFramebuffer(0, 0, scene.width, scene.height, 0, 0, scene.width, scene.height, GL_COLOR_BUFFER_BIT,
                          GL_NEAREST);
    }
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    cullState = -1;
    current = nullptr;
    glBindVertexArray(emptyVao);
    // Both the frame's setting and at least one screen camera have to ask for it.
    const bool finish = frame.postProcessing && finishWanted;
    // Bloom from the middle level up.
    const bool glow = finish && frame.qualityLevel >= 1;
    if (glow) DrawBloom();
    // Without multisampling (by the level, or where the driver has none) the filter smooths the edges.
    const bool smoothEdges = scene.msFramebuffer == 0;
    // Matches the table filled in Build: finishing without smoothing is 2, smoothing alone is 1.
    GlProgram& program = *post[static_cast<size_t>((finish ? 2 : 0) + (smoothEdges ? 1 : 0))];
    program.Use();
    glUniform2f(program.Uniform("uTexel"), 1.0f / static_cast<float>(scene.width), 1.0f / static_cast<float>(scene.height));
    glUniform1f(program.Uniform("uBloomStrength"), glow ? 0.55f : 0.0f);
    glActiveTexture(GL_TEXTURE1);
    // With the glow off, the scene's own texture fills the unit so that the sampler has something
    // valid to read, and a strength of 0 cancels it.
    glBindTexture(GL_TEXTURE_2D, glow ? bloomTargets.color[0] : scene.color);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, scene.color);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // The viewport is the window's full size while the texture may be scaled, so this draw also
    // stretches or shrinks the picture, smoothed by the texture's linear filter.
    glViewport(0, 0, frame.screenWidth, frame.screenHeight);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    ++drawCalls;
    glBindVertexArray(0);
    glEnable(GL_DEPTH_TEST);
}

// Draws a batch straight into the window at full resolution, untouched by the render scale or the
// finishing effects. Commands run in order with the depth test off, so later ones cover earlier
// ones.
void GlRenderBackend::Draw2D(const Batch2D& batch) {
    if (batch.Empty() || frame.screenWidth <= 0 || frame.screenHeight <= 0) return;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, frame.screenWidth, frame.screenHeight);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    cullState = -1;
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    blendState = -1;
    program2D->Use();
    current = nullptr;
    glUniform2f(screenLocation2D, static_cast<float>(frame.screenWidth), static_cast<float>(frame.screenHeight));
    glBindVertexArray(vao2D);
    glBindBuffer(GL_ARRAY_BUFFER, vbo2D);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(batch.Vertices().size() * sizeof(Vertex2D)),
                 batch.Vertices().data(), GL_STREAM_DRAW);
    // Goes into ibo2D, which binding vao2D has brought back; with another vertex array bound this
    // would overwrite that one's indices.
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(batch.Indices().size() * sizeof(uint32_t)),
                 batch.Indices().data(), GL_STREAM_DRAW);
    for (const Batch2DCommand& c : batch.Commands()) {
        if (c.indexCount == 0) continue;
        if (c.clipped) {
            glEnable(GL_SCISSOR_TEST);
            const GLint x0 = static_cast<GLint>(std::floor(c.clip.XMin()));
            const GLint y0 = static_cast<GLint>(std::floor(c.clip.YMin()));
            const GLint x1 = static_cast<GLint>(std::ceil(c.clip.XMax()));
            const GLint y1 = static_cast<GLint>(std::ceil(c.clip.YMax()));
            // Rounded outwards so that partly covered pixels stay: a clip from 10.4 to 20.2 gives
            // 10 to 21, a width of 11. An inverted rectangle comes out as width 0, as GL rejects
            // negative sizes.
            glScissor(x0, y0, std::max(x1 - x0, 0), std::max(y1 - y0, 0));
        } else {
            glDisable(GL_SCISSOR_TEST);
        }
        textures->Bind(c.texture, 0);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(c.indexCount), GL_UNSIGNED_INT,
                       reinterpret_cast<void*>(static_cast<uintptr_t>(c.firstIndex) * sizeof(uint32_t)));
        ++drawCalls;
    }
    // The last command may have been clipped, and a scissor left on would also limit BeginFrame's
    // clear.
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    glBindVertexArray(0);
    glEnable(GL_DEPTH_TEST);
}

// The caches collect here, after the frame's last draw, so nothing still to be drawn depends on
// what they hold.
void GlRenderBackend::EndFrame() {
    glUseProgram(0);
    current = nullptr;
    meshes.Collect();
    textures->Collect();
}

// Has to run after the drawing and before the buffers are swapped, because the back buffer's
// contents are undefined after a swap. GL returns the bottom row first, so row 0 of the image is
// the bottom of the window.
bool GlRenderBackend::ReadScreen(RgbaImage& image) {
    if (frame.screenWidth <= 0 || frame.screenHeight <= 0) return false;
    image = RgbaImage(frame.screenWidth, frame.screenHeight);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    glReadBuffer(GL_BACK);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, frame.screenWidth, frame.screenHeight, GL_RGBA, GL_UNSIGNED_BYTE, image.Pixel(0, 0));
    // The window's alpha channel means nothing: the picture is opaque.
    for (int y = 0; y < image.Height(); ++y)
        for (int x = 0; x < image.Width(); ++x) image.Pixel(x, y)[3] = 255;
    return true;
}

} // namespace engine
