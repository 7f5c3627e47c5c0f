/*
 * Turns a baked list of route points into the line on screen, in stages driven by Update.
 * RefreshTarget notices a changed pair of zones, RebuildRoute samples the curve into
 * sampledPointBuffer, ContinueDrape writes grounded copies to sampledPointArray, and FinishRebuild
 * publishes them to targetPointArray, which renderedPointArray copies or blends towards on its way
 * to the renderer. Update does nothing until Initialize has run, and HideLine is the common exit
 * that cancels the stages. The drape counters tell what is in progress, the renderer's enabled
 * state and point count what is shown.
 */
#include "game/navigation/NavigationSplineController.h"

#include "game/core/GameWorld.h"
#include "game/data/GameConfig.h"
#include "game/data/GameData.h"
#include "game/navigation/NavigationRouteTarget.h"

#include "engine/math/Quaternion.h"
#include "engine/object/GameObject.h"
#include "engine/physics/Physics.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace game {

using engine::Vector3;

namespace {

constexpr size_t ControlPointCapacity = 256;
constexpr size_t SampleCapacity = 1024;
constexpr size_t ArrayCapacity = 512;

// Smallest power of two not below n: 513 gives 1024, and 0 gives 1.
size_t NextPowerOfTwo(size_t n) {
    size_t p = 1;
    while (p < n) p <<= 1;
    return p;
}

float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }

// FNV-1a over the bytes of each value.
struct Hasher {
    uint32_t h = 2166136261u;
    template <class T>
    void Add(const T& value) {
        const auto* bytes = reinterpret_cast<const unsigned char*>(&value);
        for (size_t i = 0; i < sizeof(T); ++i) h = (h ^ bytes[i]) * 16777619u;
    }
};

} // namespace

// Fields are added one by one, so padding bytes in the object cannot make equal settings look
// different. ApplySettingsIfNeeded notices an edit inside the same asset only through this hash,
// so a new setting that affects the line has to be added here too.
int32_t NavigationSplineConfig::SettingsHash() const {
    Hasher hash;
    hash.Add(enabled);
    hash.Add(lineHeightOffset);
    hash.Add(maxLineSlopeAngle);
    hash.Add(samplesPerSegment);
    hash.Add(additionalSamplesPerSegment);
    hash.Add(curveTension);
    hash.Add(nodeFollowTightness);
    hash.Add(useSmoothStepInterpolation);
    hash.Add(maxRenderedPoints);
    hash.Add(snapToGround);
    hash.Add(groundRaycastStartHeight);
    hash.Add(groundRaycastDistance);
    hash.Add(groundMask);
    hash.Add(lineWidthStart);
    hash.Add(lineWidthEnd);
    hash.Add(lineColor.r);
    hash.Add(lineColor.g);
    hash.Add(lineColor.b);
    hash.Add(lineColor.a);
    // The address stands for the material: assigning another one changes the hash, an edit inside
    // the same one does not.
    hash.Add(static_cast<const void*>(lineMaterial.Get()));
    hash.Add(numCornerVertices);
    hash.Add(numCapVertices);
    hash.Add(textureMode);
    hash.Add(animateLine);
    hash.Add(lineUvScrollSpeed);
    hash.Add(useUnscaledTimeForLineAnimation);
    hash.Add(routeBlendSpeed);
    hash.Add(worldMetersPerTextureTile);
    hash.Add(arrowRollDegrees);
    hash.Add(arrowPitchDegrees);
    return static_cast<int32_t>(hash.h);
}

NavigationSplineController::NavigationSplineController() {
    cachedPointBuffer.reserve(ControlPointCapacity);
    sampledPointBuffer.reserve(SampleCapacity);
    // Sized rather than reserved, because these three are written by index. They must stay equally
    // long, since EnsureArrays checks only targetPointArray.
    sampledPointArray.resize(ArrayCapacity);
    targetPointArray.resize(ArrayCapacity);
    renderedPointArray.resize(ArrayCapacity);
}

// The override wins over the world's config. The result may be null, in which case Update hides
// the line.
const NavigationSplineConfig* NavigationSplineController::ResolveConfig() const {
    if (configOverride) return configOverride.Get();
    if (gameWorld && gameWorld->gameConfig) return gameWorld->gameConfig->navigationSplineConfig.Get();
    return nullptr;
}

void NavigationSplineController::Initialize() {
    gameWorld = GameWorld::Self;
    config = ResolveConfig();
    if (!lineRenderer) lineRenderer = GetComponent<engine::LineRenderer>();
    initialized = true;
    lastDestinationId.clear();
    lastSourceId.clear();
    lastAppliedConfigRef = nullptr;
    lastAppliedConfigHash = 0;
    routeBlendActive = false;
    routePointCount = 0;
    drapeCount = drapeNext = 0;
    redrapePending = false;
    if (config) {
        ApplySettings();
        // Recording what was just applied keeps the first Update from applying the same settings
        // again and forcing a rebuild.
        lastAppliedConfigRef = config;
        lastAppliedConfigHash = config->SettingsHash();
    }
    HideLine();
}

void NavigationSplineController::DisposeController() {
    initialized = false;
    lastDestinationId.clear();
    lastSourceId.clear();
    HideLine();
}

int NavigationSplineController::ActiveRouteWorldPositionCount() const {
    const engine::LineRenderer* renderer = Renderer();
    return renderer && renderer->IsEnabled() ? renderer->PositionCount() : 0;
}

bool NavigationSplineController::TryCopyRouteWorldPositionsTo(std::span<engine::Vector3> buffer,
                                                              int& writtenCount) const {
    writtenCount = 0;
    const engine::LineRenderer* renderer = Renderer();
    if (!renderer || !renderer->IsEnabled() || buffer.data() == nullptr) return false;
    const int count = renderer->PositionCount();
    if (count < 2 || buffer.size() < static_cast<size_t>(count)) return false;
    writtenCount = renderer->GetPositions(buffer);
    return true;
}

void NavigationSplineController::OnEnable() {
    if (!lineRenderer) lineRenderer = GetComponent<engine::LineRenderer>();
    if (sceneLoadedSubscribed) return;
    // The callback captures this, so OnDisable has to end the subscription; the flag keeps a
    // repeated OnEnable from subscribing twice.
    sceneLoadedToken = engine::SceneManager::SceneLoaded().Subscribe([this](engine::Scene, engine::LoadSceneMode) {
        // New ground under the line: lay what is shown, and what is being
        // laid, on it again (spread over the next frames).
        const engine::LineRenderer* renderer = Renderer();
        if (renderer && renderer->IsEnabled() && renderer->PositionCount() > 1) {
            redrapePending = true;
            redrapeNext = 0;
        }
        // Starting over adds no second height offset, because draping reads sampledPointBuffer and
        // writes to sampledPointArray.
        if (IsRebuildPending()) drapeNext = 0;
    });
    sceneLoadedSubscribed = true;
}

void NavigationSplineController::OnDisable() {
    if (sceneLoadedSubscribed) engine::SceneManager::SceneLoaded().Unsubscribe(sceneLoadedToken);
    sceneLoadedSubscribed = false;
}

float NavigationSplineController::FrameDelta() const {
    if (config && !config->useUnscaledTimeForLineAnimation) return engine::Time::DeltaTime();
    return engine::Time::UnscaledDeltaTime();
}

void NavigationSplineController::Update() {
    // The world state is read through Self each frame: a test harness may
    // have replaced the one taken at Initialize.
    if (!initialized || !gameWorld || gameWorld != GameWorld::Self) return;
    config = ResolveConfig();
    if (!config) {
        HideLine();
        return;
    }
    const GameData* data = gameWorld->currentGameData.get();
    // Missing game data does not hide the line; only data that says the tutorial is not passed
    // does.
    if (!config->enabled || (data && !data->TutorialPassed)) {
        HideLine();
        return;
    }
    // The order matters: changed settings set forceRebuild before RefreshTarget reads it, a
    // rebuild started there gets its first rays in the same frame, and the shown line is laid
    // again only when no rebuild is about to replace it.
    ApplySettingsIfNeeded();
    RefreshTarget();
    ContinueDrape();
    if (!IsRebuildPending()) RedrapeShownLine();
    const float dt = FrameDelta();
    Blend(dt);
    Animate(dt);
}

void NavigationSplineController::ApplySettingsIfNeeded() {
    const int32_t hash = config->SettingsHash();
    // The pointer catches a switch to another asset with equal values, the hash an edit within the
    // same asset.
    if (config == lastAppliedConfigRef && hash == lastAppliedConfigHash) return;
    ApplySettings();
    lastAppliedConfigRef = config;
    lastAppliedConfigHash = hash;
    // The curve and the ground offset depend on the settings as well, so the route is built again
    // even for an unchanged pair.
    forceRebuild = true;
}

void NavigationSplineController::ApplySettings() {
    engine::LineRenderer* renderer = Renderer();
    if (!renderer || !config) return;
    ++settingsApplyCount;
    // The points are world positions, so the rotation that Orient gives the transform does not
    // move them.
    renderer->useWorldSpace = true;
    renderer->alignment = engine::LineAlignment::TransformZ;
    renderer->SetWidth(config->lineWidthStart, config->lineWidthEnd);
    renderer->startColor = config->lineColor;
    renderer->endColor = config->lineColor;
    renderer->numCornerVertices = config->numCornerVertices;
    renderer->numCapVertices = config->numCapVertices;
    renderer->textureMode = config->textureMode;
    if (config->lineMaterial) {
        renderer->SetSharedMaterial(config->lineMaterial.Shared());
        // Animate and ApplyTiling write to this material, so it is fetched again whenever the
        // shared one is set. It stays null until a config with a material is applied, and both
        // methods check for that.
        runtimeLineMaterial = renderer->GetMaterial(0);
    }
}

bool NavigationSplineController::ResolveTarget(std::string& sourceId, std::string& destinationId) const {
    return NavigationRouteTarget::Resolve(gameWorld, sourceId, destinationId);
}

void NavigationSplineController::RefreshTarget() {
    std::string sourceId, destinationId;
    if (!ResolveTarget(sourceId, destinationId) || destinationId.empty()) {
        lastSourceId.clear();
        lastDestinationId.clear();
        HideLine();
        return;
    }
    const engine::LineRenderer* renderer = Renderer();
    const bool shown = renderer && renderer->IsEnabled() && renderer->PositionCount() > 1;
    // Matching ids alone are not enough to skip the work. HideLine leaves the ids set, so a line
    // hidden by a disabled config is rebuilt for the same pair once it may show again. For the
    // same reason, a pair without a route is looked up again on each Update.
    if (sourceId == lastSourceId && destinationId == lastDestinationId && (shown || IsRebuildPending()) &&
        !forceRebuild)
        return;
    lastSourceId = sourceId;
    lastDestinationId = destinationId;
    forceRebuild = false;
    if (!RebuildRoute(sourceId, destinationId)) HideLine();
}

bool NavigationSplineController::RebuildRoute(std::string_view sourceId, std::string_view destinationId) {
    // Dropping the previous drape first means that a failed rebuild leaves nothing pending.
    drapeCount = drapeNext = 0;
    if (!Renderer()) return false;
    const NavigationZoneRoutePointCache* cache = routePointCache.Get();
    if (!cache || !cache->TryGetPoints(sourceId, destinationId, &cachedPointBuffer) || cachedPointBuffer.size() < 2)
        return false;
    BuildCurvedPoints(cachedPointBuffer, config, sampledPointBuffer);
    if (sampledPointBuffer.size() < 2) return false;
    const size_t cap = static_cast<size_t>(std::max(32, config ? config->maxRenderedPoints : 2048));
    if (sampledPointBuffer.size() > cap) sampledPointBuffer.resize(cap);
    const int count = static_cast<int>(sampledPointBuffer.size());
    ++rebuildCount;
    // Must come before any draping, which writes sampledPointArray by index.
    EnsureArrays(count);
    drapeCount = count;
    drapeNext = 0;
    // Without rays the whole route is laid at once.
    if (config && !config->snapToGround) ContinueDrape();
    return true;
}

void NavigationSplineController::ContinueDrape() {
    if (!IsRebuildPending()) return;
    const bool rays = !config || config->snapToGround;
    // With 400 samples and 160 rays a frame, the batches end at 160, 320 and 400, so the third
    // call finishes the route.
    const int end = rays ? std::min(drapeCount, drapeNext + DrapeRaysPerFrame) : drapeCount;
    for (int i = drapeNext; i < end; ++i)
        sampledPointArray[static_cast<size_t>(i)] = Drape(sampledPointBuffer[static_cast<size_t>(i)]);
    drapeNext = end;
    if (drapeNext >= drapeCount) {
        FinishRebuild();
        return;
    }
}

void NavigationSplineController::FinishRebuild() {
    const int count = drapeCount;
    drapeCount = drapeNext = 0;
    engine::LineRenderer* renderer = Renderer();
    if (!renderer || count < 2) return;
    std::copy_n(sampledPointArray.begin(), count, targetPointArray.begin());
    routePointCount = count;
    // Blending pairs old and new points by index, so it needs equal counts; otherwise the new line
    // appears at once. The start positions are read back from the renderer, so a change in the
    // middle of a blend continues from what is on screen.
    if (renderer->IsEnabled() && renderer->PositionCount() == count) {
        renderer->GetPositions(std::span<Vector3>(renderedPointArray.data(), static_cast<size_t>(count)));
        routeBlendActive = true;
    } else {
        std::copy_n(targetPointArray.begin(), count, renderedPointArray.begin());
        routeBlendActive = false;
    }
    // A fresh line needs no second pass over ground that came in while it was laid.
    redrapePending = false;
    UpdateRenderer();
}

// The ray starts above the point, so ground higher than the baked height is found too: with y 10,
// start height 25 and distance 120 it runs from 35 down to -85. Where it hits nothing, the point
// keeps its own height plus the offset.
Vector3 NavigationSplineController::Drape(Vector3 point) const {
    const float offset = std::max(0.02f, config ? config->lineHeightOffset : 0.2f);
    if (config && !config->snapToGround) return {point.x, point.y + offset, point.z};
    const float start = std::max(1.0f, config ? config->groundRaycastStartHeight : 25.0f);
    const float distance = std::max(1.0f, config ? config->groundRaycastDistance : 120.0f);
    uint32_t mask = config ? config->groundMask : engine::AllLayers;
    // An empty mask would match no layer, so it is taken to mean all of them.
    if (mask == 0) mask = engine::AllLayers;
    engine::PhysicsHit hit;
    if (engine::Physics::Raycast({point.x, point.y + start, point.z}, {0.0f, -1.0f, 0.0f}, hit, distance, mask,
                                 engine::QueryTriggers::Ignore))
        return {point.x, hit.point.y + offset, point.z};
    return {point.x, point.y + offset, point.z};
}

void NavigationSplineController::RedrapeShownLine() {
    engine::LineRenderer* renderer = Renderer();
    if (!redrapePending || !renderer || !renderer->IsEnabled() || renderer->PositionCount() < 2) {
        redrapePending = false;
        return;
    }
    const int count = renderer->PositionCount();
    const int end = std::min(count, redrapeNext + DrapeRaysPerFrame);
    const float offset = std::max(0.02f, config ? config->lineHeightOffset : 0.2f);
    for (int i = redrapeNext; i < end; ++i) {
        Vector3 p = renderer->GetPosition(i);
        // Shown points already contain the offset. Taking it off first keeps a miss from raising
        // the line on each pass: 5.2 with offset 0.2 goes in as 5.0 and comes back as 5.2.
        Vector3 draped = Drape({p.x, p.y - offset, p.z});
        renderer->SetPosition(i, draped);
    }
    redrapeNext = end;
    if (redrapeNext >= count) redrapePending = false;
}

// Grows but never shrinks the arrays. Rounding up, such as 513 to 1024, spares slightly longer
// routes another reallocation.
void NavigationSplineController::EnsureArrays(int count) {
    const size_t needed = static_cast<size_t>(count);
    if (needed <= targetPointArray.size()) return;
    const size_t size = NextPowerOfTwo(needed);
    sampledPointArray.resize(size);
    targetPointArray.resize(size);
    renderedPointArray.resize(size);
}

void NavigationSplineController::Blend(float dt) {
    engine::LineRenderer* renderer = Renderer();
    if (!routeBlendActive || !renderer || !renderer->IsEnabled() || routePointCount < 2) return;
    const float speed = std::max(0.01f, config ? config->routeBlendSpeed : 8.0f);
    // Exponential easing makes the progress depend on elapsed time rather than on frame count: two
    // steps of half the length cover the same share as one. Speed 8 and dt 0.016 give t of about
    // 0.12.
    const float t = Clamp01(1.0f - std::exp(-speed * dt));
    float largest = 0.0f;
    for (int i = 0; i < routePointCount; ++i) {
        Vector3& p = renderedPointArray[static_cast<size_t>(i)];
        const Vector3& target = targetPointArray[static_cast<size_t>(i)];
        p = Vector3::Lerp(p, target, t);
        largest = std::max(largest, (target - p).SqrMagnitude());
    }
    UpdateRenderer();
    // Easing alone approaches the target without a definite end. Once the farthest point is within
    // 0.01 units (0.0001 squared), the rest is snapped and the blend stops.
    if (largest < 0.0001f) {
        std::copy_n(targetPointArray.begin(), routePointCount, renderedPointArray.begin());
        UpdateRenderer();
        routeBlendActive = false;
    }
}

void NavigationSplineController::Animate(float dt) {
    const engine::LineRenderer* renderer = Renderer();
    if (!config || !config->animateLine || !renderer || !renderer->IsEnabled() || !runtimeLineMaterial ||
        !runtimeLineMaterial->MainTexture())
        return;
    // A positive speed lowers the offset: speed 0.5 over 0.02 seconds moves it by -0.01. It
    // carries on across route changes, so the arrows do not jump back to a start position.
    lineUvOffsetX -= dt * config->lineUvScrollSpeed;
    runtimeLineMaterial->SetMainTextureOffset({lineUvOffsetX, 0.0f});
}

void NavigationSplineController::UpdateRenderer() {
    engine::LineRenderer* renderer = Renderer();
    if (!renderer || routePointCount < 2) return;
    const auto points = std::span<const Vector3>(renderedPointArray.data(), static_cast<size_t>(routePointCount));
    renderer->SetPositions(points);
    Orient(points.front(), points.back());
    ApplyTiling();
    // Enabled last, so the line first appears with its new points, facing and tiling in place.
    if (!renderer->IsEnabled()) renderer->SetEnabled(true);
}

void NavigationSplineController::Orient(Vector3 first, Vector3 last) {
    engine::LineRenderer* renderer = Renderer();
    Vector3 d{last.x - first.x, 0.0f, last.z - first.z};
    // Ends less than 0.01 units apart on the ground plane, as on a closed loop, give no usable
    // direction, so the previous rotation stays.
    if (!renderer || d.SqrMagnitude() < 0.0001f) return;
    const float pitch = config ? config->arrowPitchDegrees : 90.0f;
    const float roll = config ? config->arrowRollDegrees : 0.0f;
    engine::Quaternion rotation = engine::Quaternion::LookRotation(d.Normalized(), Vector3::Up());
    // Multiplying on the right turns about the local axis. A pitch of 90 tips the forward axis
    // from horizontal to vertical.
    if (std::fabs(pitch) > 0.001f) rotation = rotation * engine::Quaternion::AngleAxis(pitch, Vector3::Right());
    if (std::fabs(roll) > 0.001f) rotation = rotation * engine::Quaternion::AngleAxis(roll, d.Normalized());
    renderer->GetTransform().SetRotation(rotation);
}

void NavigationSplineController::ApplyTiling() {
    if (!runtimeLineMaterial || !runtimeLineMaterial->MainTexture()) return;
    float length = 0.0f;
    for (int i = 1; i < routePointCount; ++i)
        length += Vector3::Distance(renderedPointArray[static_cast<size_t>(i)],
                                    renderedPointArray[static_cast<size_t>(i - 1)]);
    // The lower bound prevents a division by zero. A 60 metre route at 12 metres per tile repeats
    // the texture 5 times, and one shorter than a tile still gets a full repeat.
    const float perTile = std::max(0.1f, config ? config->worldMetersPerTextureTile : 12.0f);
    const engine::Vector2 scale = runtimeLineMaterial->MainTextureScale();
    runtimeLineMaterial->SetMainTextureScale({std::max(1.0f, length / perTile), scale.y});
}

// Cancels draping and blending together with the picture; a drape left pending would finish later
// and switch the renderer on again through UpdateRenderer. Calling it every frame is cheap, as the
// renderer is written only when something is still shown.
void NavigationSplineController::HideLine() {
    drapeCount = drapeNext = 0;
    redrapePending = false;
    routeBlendActive = false;
    routePointCount = 0;
    engine::LineRenderer* renderer = Renderer();
    if (!renderer) return;
    if (renderer->PositionCount() != 0) renderer->SetPositionCount(0);
    if (renderer->IsEnabled()) renderer->SetEnabled(false);
}

void NavigationSplineController::BuildCurvedPoints(std::span<const Vector3> control,
                                                   const NavigationSplineConfig* config,
                                                   std::vector<Vector3>& output) {
    output.clear();
    const size_t n = control.size();
    if (n == 0) return;
    if (n == 1) {
        output.push_back(control[0]);
        return;
    }
    // Samples per segment, counting both ends. Three control points with 10 samples give 9 + 10 =
    // 19 points, because the shared point is emitted once.
    const int c = config ? std::max(4, config->samplesPerSegment + std::max(0, config->additionalSamplesPerSegment)) : 10;
    const size_t cap = static_cast<size_t>(config ? std::max(32, config->maxRenderedPoints) : 2048);
    // Tangent scale: tension 0 gives 0.5, a Catmull-Rom curve, and tension 1 gives 0, which leaves
    // the samples on the straight chords.
    const float s = (1.0f - Clamp01(config ? config->curveTension : 0.0f)) * 0.5f;
    const float tightness = config ? config->nodeFollowTightness : 0.0f;
    const bool smooth = config && config->useSmoothStepInterpolation;
    const float slopeDegrees = std::clamp(config ? config->maxLineSlopeAngle : 35.0f, 1.0f, 89.0f);
    // Keeping the angle within 1 to 89 degrees keeps the tangent positive and finite. At 35
    // degrees, samples 1 metre apart may differ by about 0.7 metres in height.
    const float maxRise = std::tan(slopeDegrees * std::numbers::pi_v<float> / 180.0f);

    for (size_t i = 0; i + 1 < n; ++i) {
        // The first and last segments lack an outer neighbour, so the end point itself is used in
        // its place.
        const Vector3& p0 = control[i == 0 ? 0 : i - 1];
        const Vector3& p1 = control[i];
        const Vector3& p2 = control[i + 1];
        const Vector3& p3 = control[std::min(i + 2, n - 1)];
        // Inner segments stop one sample short, since the next segment begins on that control
        // point; the final one runs to u = 1 to reach the end of the route.
        const int last = i + 2 == n ? c - 1 : c - 2;
        for (int j = 0; j <= last; ++j) {
            // At the limit the far end of the route is cut off; the samples are not spread wider
            // to fit.
            if (output.size() >= cap) return;
            float u = static_cast<float>(j) / static_cast<float>(c - 1);
            if (smooth) {
                u = Clamp01(u);
                // Respaces the samples without changing the unpulled curve, crowding them near the
                // control points: u 0.25 becomes about 0.156.
                u = u * u * (3.0f - 2.0f * u);
            }
            const float u2 = u * u, u3 = u2 * u;
            const float h00 = 2.0f * u3 - 3.0f * u2 + 1.0f;
            const float h10 = u3 - 2.0f * u2 + u;
            const float h01 = -2.0f * u3 + 3.0f * u2;
            const float h11 = u3 - u2;
            Vector3 point = p1 * h00 + (p2 - p0) * (h10 * s) + p2 * h01 + (p3 - p1) * (h11 * s);
            if (tightness > 0.0f) point = point + (Vector3::Lerp(p1, p2, u) - point) * tightness;
            if (!output.empty()) {
                const Vector3& prev = output.back();
                const float h = std::hypot(point.x - prev.x, point.z - prev.z);
                // Samples almost directly above each other are exempt, as a limit scaled by that
                // distance would flatten the step to nearly nothing.
                if (h >= 0.001f) {
                    const float limit = h * maxRise;
                    // The limit is measured from the previous sample after its own clamping, so on
                    // steep stretches the line can miss a control point's height and catch up
                    // later. Ground hits in Drape replace these heights afterwards.
                    point.y = std::clamp(point.y, prev.y - limit, prev.y + limit);
                }
            }
            output.push_back(point);
        }
    }
}

} // namespace game
