/*
 * Runs each scene load as a coroutine that shows the panel, waits for its own fade, pauses for
 * startDelay and then requests the scene, falling back to the menu and finally to quitting. At
 * most one fade runs at a time, tracked by fadeRoutine and fadeCount. The status line works
 * separately: streamer events, scene loads and language changes all end in ApplyText, which
 * renders statusKey. Since the streamer may appear later than this component, it is looked for on
 * enable, on start, after a scene load and by a waiting coroutine.
 */
#include "game/world/LoadingManager.h"

#include "engine/device/Application.h"
#include "engine/log/Log.h"
#include "engine/math/Mathf.h"
#include "engine/math/Random.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "engine/time/Wait.h"
#include "engine/ui/Image.h"
#include "game/core/GlobalGameInit.h"
#include "game/services/LanguageFont.h"
#include "game/services/RLM.h"
#include "game/world/LoadingStatusKeys.h"

#include <chrono>
#include <exception>
#include <random>

namespace game {

namespace {

// At or below this the panel counts as faded out.
constexpr float HiddenAlpha = 0.001f;
// The streamer is waited for this long (real seconds) before the line gives up on it.
constexpr float StreamerWaitSeconds = 60.0f;

} // namespace

void LoadingManager::LoadScene(const std::string& sceneName) { StartCoroutine(LoadSceneRoutine(sceneName)); }

// The name is taken by value because the coroutine can outlive the caller's string across its
// waits.
engine::Routine LoadingManager::LoadSceneRoutine(std::string sceneName) {
    ShowRandomForeground();
    if (!loadingScreen) {
        LoadOrGiveUp(sceneName);
        co_return;
    }
    engine::GameObject& panel = loadingScreen->GetGameObject();
    if (!panel.ActiveSelf()) panel.SetActive(true);
    loadingScreen->SetBlocksRaycasts(true);
    loadingScreen->SetInteractable(true);
    loadingScreen->SetAlpha(0.0f);
    StartFade(1.0f, fadeDuration);
    // Read after StartFade has counted this fade: if the count was 4, the load remembers 5, and a
    // Hide that makes it 6 ends the wait.
    const uint64_t fade = fadeCount;
    // Until it ends, or a later fade (a Hide) takes its place.
    co_await engine::Wait::Until([this, fade] { return fadeCount != fade || !fadeRoutine.IsRunning(); });
    if (startDelay > 0.0f) co_await engine::Wait::RealSeconds(startDelay);
    LoadOrGiveUp(sceneName);
    if (loadingScreen) loadingScreen->SetAlpha(1.0f);
}

void LoadingManager::LoadOrGiveUp(const std::string& sceneName) {
    if (engine::SceneManager::LoadScene(sceneName)) return;
    const std::string menu = GlobalGameInit::MenuScene;
    if (sceneName != menu) {
        engine::Log::Error("The scene \"" + sceneName + "\" could not be loaded; going back to \"" + menu + "\"");
        if (engine::SceneManager::LoadScene(menu)) return;
    }
    // Without the menu there is nowhere to go: the screen would stay up for ever.
    engine::Log::Error("The scene \"" + menu + "\" could not be loaded; the game cannot go on and quits");
    engine::Application::Quit(FailedLoadExitCode);
}

void LoadingManager::StartFade(float targetAlpha, float duration) {
    // The old fade's last step would otherwise switch input blocking during this one.
    StopCoroutine(fadeRoutine);
    ++fadeCount;
    fadeRoutine = StartCoroutine(Fade(targetAlpha, duration));
}

engine::Routine LoadingManager::Fade(float targetAlpha, float duration) {
    if (!loadingScreen) co_return;
    // Starting from the current alpha lets one fade take over from another without a jump: a Hide
    // at 0.4 runs from 0.4 down to 0, still over the full duration.
    const float startAlpha = loadingScreen->Alpha();
    if (startAlpha < targetAlpha) {
        loadingScreen->SetBlocksRaycasts(true);
        loadingScreen->SetInteractable(true);
    }
    // A duration of zero or less skips the loop, so the division below never sees zero and the
    // target alpha is set directly.
    for (float elapsed = 0.0f; elapsed < duration;) {
        co_await engine::Wait::NextFrame();
        if (!loadingScreen) co_return;
        elapsed += engine::Time::UnscaledDeltaTime();
        // With a duration of 2, a fade from 0 to 1 stands at 0.25 after 0.5 s; the clamp keeps a
        // long last frame from overshooting.
        loadingScreen->SetAlpha(startAlpha + (targetAlpha - startAlpha) * engine::Mathf::Clamp01(elapsed / duration));
    }
    loadingScreen->SetAlpha(targetAlpha);
    // A fade-out lifts input blocking only here, so a half-transparent panel still holds back
    // clicks.
    const bool visible = targetAlpha > HiddenAlpha;
    loadingScreen->SetBlocksRaycasts(visible);
    loadingScreen->SetInteractable(visible);
}

void LoadingManager::Hide() {
    if (loadingScreen) StartFade(0.0f, fadeDuration);
}

void LoadingManager::Show() {
    if (!loadingScreen) return;
    // Left running, the old fade would overwrite the alpha set below on its next step.
    StopCoroutine(fadeRoutine);
    loadingScreen->GetGameObject().SetActive(true);
    loadingScreen->SetAlpha(1.0f);
    loadingScreen->SetBlocksRaycasts(true);
    loadingScreen->SetInteractable(true);
}

bool LoadingManager::IsHidden() const {
    if (!loadingScreen) return true;
    // Alpha alone is not enough: a fade-in starts at 0 with blocking already on, and that must not
    // count as hidden.
    return loadingScreen->Alpha() <= HiddenAlpha && !loadingScreen->BlocksRaycasts();
}

void LoadingManager::ShowRandomForeground() {
    if (loadingBackground.empty() || !foreground) return;
    auto* image = foreground->GetComponent<engine::Image>();
    if (!image) return;
    const int pick = pictureRandom.Next(static_cast<int>(loadingBackground.size()));
    image->SetSprite(loadingBackground[static_cast<size_t>(pick)]);
}

uint64_t LoadingManager::EntropySeed() {
    std::random_device device;
    const uint64_t high = static_cast<uint64_t>(device()) << 32 | device();
    // The standard allows std::random_device to be deterministic, so the clock is mixed in to vary
    // the seed even then.
    return high ^ static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
}

std::string LoadingManager::SafeTranslate(const std::string& key) {
    if (key.empty()) return {};
    try {
        return RLM::Translate(key);
    } catch (const std::exception&) {
        return key;
    }
}

void LoadingManager::OnEnable() {
    languageToken = RLM::OnUpdateAllTexts.Subscribe([this](int32_t) { ApplyText(); });
    sceneLoadedToken = engine::SceneManager::SceneLoaded().Subscribe([this](engine::Scene, engine::LoadSceneMode) {
        FollowStreaming();
        ApplyText();
    });
    FollowStreaming();
    ApplyText();
    if (chunkLoadingStatusText && !subscribeRoutine.IsRunning()) subscribeRoutine = StartCoroutine(SubscribeRoutine());
}

void LoadingManager::Start() {
    FollowStreaming();
    ApplyText();
}

void LoadingManager::OnDisable() {
    StopCoroutine(subscribeRoutine);
    engine::SceneManager::SceneLoaded().Unsubscribe(sceneLoadedToken);
    StopFollowingStreaming();
    RLM::OnUpdateAllTexts.Unsubscribe(languageToken);
}

engine::Routine LoadingManager::SubscribeRoutine() {
    float waited = 0.0f;
    while (chunkLoadingStatusText && IsEnabled() && !ChunkStreamingSystem::Instance) {
        co_await engine::Wait::NextFrame();
        waited += engine::Time::UnscaledDeltaTime();
        if (waited >= StreamerWaitSeconds) co_return;
    }
    // The loop also ends when the label is gone or the component is disabled, so a streamer is not
    // certain here.
    if (!ChunkStreamingSystem::Instance) co_return;
    FollowStreaming();
    ApplyText();
}

void LoadingManager::FollowStreaming() {
    ChunkStreamingSystem* streamer = ChunkStreamingSystem::Instance;
    if (!streamer) return;
    StopFollowingStreaming();
    followed = streamer;
    statusToken = streamer->OnLoadingStatusChanged.Subscribe([this](const std::string& key) {
        statusKey = key;
        ApplyText();
    });
    // The event reports only later changes, so a key sent before the subscription has to be read
    // here.
    statusKey = streamer->CurrentLoadingStatusKey();
}

void LoadingManager::StopFollowingStreaming() {
    if (followed) followed->OnLoadingStatusChanged.Unsubscribe(statusToken);
    followed.Reset();
    statusToken = 0;
}

void LoadingManager::ApplyText() {
    if (!chunkLoadingStatusText) return;
    std::string key = statusKey;
    // A streamer that is busy without having sent a key shows the terrain text; this is sampled
    // only when ApplyText runs, not every frame.
    if (key.empty() && ChunkStreamingSystem::Instance && ChunkStreamingSystem::Instance->IsChunkStreamingBusy())
        key = LoadingStatusKeys::Terrain;
    if (key.empty()) {
        chunkLoadingStatusText->SetText({});
        return;
    }
    chunkLoadingStatusText->SetText(SafeTranslate(key));
    LanguageFont::Apply(*chunkLoadingStatusText, rememberedFont);
}

} // namespace game
