#pragma once

#include "game/navigation/NavigationSplineConfig.h"
#include "game/navigation/NavigationZoneRoutePointCache.h"

#include "engine/asset/AssetRef.h"
#include "engine/core/Event.h"
#include "engine/math/Vector3.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace game {

class GameWorld;

// The route line of the world scene: while an order is active, a ribbon of
// arrows from its take-order zone to its turn-in zone. The route is baked (the
// point cache); this curves it, lays it on the ground by raycasts, blends the
// old line into the new one when the target changes and scrolls its texture.
//
// A rebuild is spread over frames: the curve is made at once, the samples are
// draped at most DrapeRaysPerFrame a frame, and only a finished route replaces
// the one on screen.
class NavigationSplineController : public engine::Component {
public:
    // Rays cast per frame while a route is being laid on the ground.
    static constexpr int DrapeRaysPerFrame = 160;

    engine::Ref<engine::LineRenderer> lineRenderer;
    engine::AssetRef<NavigationSplineConfig> configOverride;
    engine::AssetRef<NavigationZoneRoutePointCache> routePointCache;

    template <class V>
    void Fields(V& v) {
        v.Field("lineRenderer", lineRenderer);
        v.Field("configOverride", configOverride);
        v.Field("routePointCache", routePointCache);
    }

    NavigationSplineController();

    // From the world scene's host once its controllers are initialised.
    void Initialize();
    // From the host when it disposes its controllers.
    void DisposeController();

    // The renderer's point count while it is enabled, else 0.
    int ActiveRouteWorldPositionCount() const;
    // Copies the shown points; false (count 0) without an enabled renderer
    // with at least 2 points, or when the buffer is too short.
    bool TryCopyRouteWorldPositionsTo(std::span<engine::Vector3> buffer, int& writtenCount) const;

    // Starts a rebuild of the line for the pair: false when the cache has no
    // route of at least 2 points for it, or the curve has fewer than 2 samples.
    bool RebuildRoute(std::string_view sourceId, std::string_view destinationId);
    // A rebuild's samples are still being laid on the ground.
    bool IsRebuildPending() const { return drapeNext < drapeCount; }

    // The curve through the control points (a cardinal spline pulled towards
    // the chords, slope-limited); config may be null (the defaults apply).
    // Output is cleared first.
    static void BuildCurvedPoints(std::span<const engine::Vector3> controlPoints, const NavigationSplineConfig* config,
                                  std::vector<engine::Vector3>& output);

    // State, for the map and tests.
    bool IsInitialized() const { return initialized; }
    bool IsBlending() const { return routeBlendActive; }
    const NavigationSplineConfig* CurrentConfig() const { return config; }
    const std::string& LastSourceId() const { return lastSourceId; }
    const std::string& LastDestinationId() const { return lastDestinationId; }
    int RoutePointCount() const { return routePointCount; }
    // How many times the line settings were applied to the renderer.
    int SettingsApplyCount() const { return settingsApplyCount; }
    // How many rebuilds were started.
    int RebuildCount() const { return rebuildCount; }
    engine::Material* RuntimeLineMaterial() const { return runtimeLineMaterial; }
    float LineUvOffsetX() const { return lineUvOffsetX; }

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    const NavigationSplineConfig* ResolveConfig() const;
    // Step of the frame's route: settings, target, draping, blend, scroll.
    void ApplySettingsIfNeeded();
    void ApplySettings();
    void RefreshTarget();
    bool ResolveTarget(std::string& sourceId, std::string& destinationId) const;
    void ContinueDrape();
    void FinishRebuild();
    void Blend(float dt);
    void Animate(float dt);
    void UpdateRenderer();
    void Orient(engine::Vector3 first, engine::Vector3 last);
    void ApplyTiling();
    void HideLine();
    void RedrapeShownLine();
    engine::Vector3 Drape(engine::Vector3 point) const;
    float FrameDelta() const;
    void EnsureArrays(int count);
    engine::LineRenderer* Renderer() const { return lineRenderer.Get(); }

    GameWorld* gameWorld = nullptr;
    const NavigationSplineConfig* config = nullptr;
    bool initialized = false;
    std::string lastDestinationId;
    std::string lastSourceId;
    const NavigationSplineConfig* lastAppliedConfigRef = nullptr;
    int32_t lastAppliedConfigHash = 0;
    bool forceRebuild = false;
    std::vector<engine::Vector3> cachedPointBuffer;
    std::vector<engine::Vector3> sampledPointBuffer;
    std::vector<engine::Vector3> sampledPointArray;
    std::vector<engine::Vector3> targetPointArray;
    std::vector<engine::Vector3> renderedPointArray;
    int routePointCount = 0;
    bool routeBlendActive = false;
    engine::Material* runtimeLineMaterial = nullptr;
    float lineUvOffsetX = 0.0f;
    int settingsApplyCount = 0;
    int rebuildCount = 0;
    // The rebuild in progress: samples [drapeNext, drapeCount) of
    // sampledPointArray are still to be laid on the ground.
    int drapeCount = 0;
    int drapeNext = 0;
    // A scene came in while a line was shown: its points are laid again.
    bool redrapePending = false;
    int redrapeNext = 0;
    engine::EventToken sceneLoadedToken = 0;
    bool sceneLoadedSubscribed = false;
};

} // namespace game
