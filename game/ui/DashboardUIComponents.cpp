/*
 * Hides the HUD's element groups on enable and fades them in once the world is ready. The first
 * enable records each active group's alpha and switches, then a routine waits, fades and restores
 * them. Those records outlive a disable, so an interrupted fade starts over towards the same
 * values, and a finished one never replays.
 */
#include "game/ui/DashboardUIComponents.h"

#include "engine/log/Log.h"
#include "engine/math/Mathf.h"
#include "engine/time/Time.h"
#include "engine/time/Wait.h"
#include "game/cameras/FrostkarrCameraView.h"
#include "game/core/GameWorld.h"
#include "game/world/LoadingManager.h"

#include <algorithm>

namespace game {

namespace {

constexpr float MinFadeSeconds = 0.0001f;

bool CarSpawned() { return GameWorld::Self && GameWorld::Self->IsInitialCarSpawnComplete; }

// A world without a loading manager counts as having no loading screen, so the wait can end; no
// world at all keeps it waiting.
bool LoadingScreenGone() {
    const GameWorld* world = GameWorld::Self;
    return world && (!world->LoadingManager || world->LoadingManager->IsHidden());
}

} // namespace

void DashboardUIComponents::OnEnable() {
    if (_fadeInPlayed || _fadeInInProgress) return;
    // Must come before the alphas are zeroed below, or zero would be recorded as the value to fade
    // to.
    TakeStatesOnce();
    if (_canvasGroups.empty()) return;
    for (const CanvasGroupState& state : _canvasGroups)
        if (state.group) state.group->SetAlpha(0.0f);
    _fadeInInProgress = true;
    StartCoroutine(WaitForPlayerFullyLoadedThenFadeInRoutine());
}

void DashboardUIComponents::OnDisable() {
    // The routine stops with the object; the next enable starts it over.
    _fadeInInProgress = false;
}

void DashboardUIComponents::TakeStatesOnce() {
    if (_statesTaken) return;
    // Set before the search, so an empty result is final too and the warning is logged once.
    _statesTaken = true;
    const auto groups = GetComponentsInChildren<engine::ElementGroup>(true);
    if (groups.empty()) {
        engine::Log::Warning("[DashboardUIComponents] No CanvasGroup components found under UI root. Fade-in will be skipped.");
        return;
    }
    for (engine::ElementGroup* group : groups) {
        // Groups inactive now are left alone for good.
        if (!group->GetGameObject().ActiveInHierarchy()) continue;
        _canvasGroups.push_back({group, group->Alpha(), group->Interactable(), group->BlocksRaycasts()});
    }
}

engine::Routine DashboardUIComponents::WaitForPlayerFullyLoadedThenFadeInRoutine() {
    while (!CarSpawned()) co_await engine::Wait::NextFrame();
    while (!LoadingScreenGone()) co_await engine::Wait::NextFrame();
    while (FrostkarrCameraView::IsStartupAnimationPendingOrPlaying()) co_await engine::Wait::NextFrame();
    co_await engine::Wait::NextFrame();
    co_await engine::Wait::NextFrame();

    for (const CanvasGroupState& state : _canvasGroups) {
        if (!state.group) continue;
        state.group->SetInteractable(false);
        state.group->SetBlocksRaycasts(false);
        state.group->SetAlpha(0.0f);
    }

    const GameWorld* world = GameWorld::Self;
    const GameConfig* config = world ? world->gameConfig.get() : nullptr;
    // The floor turns a zero or negative configured duration into a fade that ends on the first
    // step with any measurable time.
    const float duration = std::max(config ? config->dashboardUIFadeInDurationSeconds : DefaultFadeInSeconds, MinFadeSeconds);
    const bool unscaled = !config || config->dashboardUIFadeInUseUnscaledTime;
    float elapsed = 0.0f;
    for (;;) {
        elapsed += unscaled ? engine::Time::UnscaledDeltaTime() : engine::Time::DeltaTime();
        const bool done = elapsed >= duration;
        // The last step uses exactly 1, so a group ends on its recorded alpha. At 0.15 of 0.45
        // seconds, a group recorded at 0.9 gets 0.3.
        const float k = done ? 1.0f : engine::Mathf::Clamp01(elapsed / duration);
        for (const CanvasGroupState& state : _canvasGroups)
            if (state.group) state.group->SetAlpha(k * state.targetAlpha);
        if (done) break;
        co_await engine::Wait::NextFrame();
    }

    // Each group gets back the switches it had when the states were taken:
    // a group authored not interactable stays so.
    for (const CanvasGroupState& state : _canvasGroups) {
        if (!state.group) continue;
        state.group->SetInteractable(state.initialInteractable);
        state.group->SetBlocksRaycasts(state.initialBlocksRaycasts);
    }
    // Set only here, so a fade cut short by a disable does not count as played.
    _fadeInPlayed = true;
    _fadeInInProgress = false;
}

} // namespace game
