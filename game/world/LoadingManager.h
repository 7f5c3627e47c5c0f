#pragma once

#include "engine/asset/AssetRef.h"
#include "engine/core/Event.h"
#include "engine/math/Random.h"
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/time/RoutineHandle.h"
#include "engine/ui/ElementGroup.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "game/world/ChunkStreamingSystem.h"

#include <cstdint>
#include <string>
#include <vector>

namespace game {

// The one loading screen: a full-screen panel with a random picture and a
// status line naming the current world-streaming step in the interface
// language. Every change of scene goes through LoadScene: the panel fades
// in, the scene loads, and the panel stays up until the new scene calls
// Hide. Fades and waits run on unscaled real time, so a time scale of 0
// stops neither. Lives on an object kept across scene loads.
class LoadingManager : public engine::Component {
public:
    // Without a panel, loads happen at once and Hide / Show do nothing.
    engine::Ref<engine::ElementGroup> loadingScreen;
    // Its image gets a random picture at each load.
    engine::Ref<engine::GameObject> foreground;
    std::vector<engine::AssetRef<engine::Sprite>> loadingBackground;
    float fadeDuration = 1.0f;
    // Real seconds between the end of the fade-in and the scene load.
    float startDelay = 0.5f;
    engine::Ref<engine::Label> chunkLoadingStatusText;

    // Fades the panel in, then loads the scene in place of the current ones.
    // A scene that cannot be loaded is given up with an error for "Menu";
    // when "Menu" cannot be loaded either, the game quits with
    // FailedLoadExitCode.
    void LoadScene(const std::string& sceneName);
    // Fades the panel out over fadeDuration. A fade (or Show) stops the one
    // running before it.
    void Hide();
    // The panel at once: shown, opaque and blocking input.
    void Show();
    static constexpr int FailedLoadExitCode = 1;
    // No panel, or one faded out that no longer blocks input.
    bool IsHidden() const;
    // A picture picked uniformly at random from its own generator, seeded
    // from the system's entropy when the manager is made, so each start of
    // the game shows a different one (the shared generator's fixed seed would
    // always open on the same picture).
    void ShowRandomForeground();
    // Makes the picks repeatable (tests).
    void SeedPictures(uint64_t seed) { pictureRandom.Seed(seed); }
    // Empty for an empty key; else the translation, or the key itself when translating fails.
    static std::string SafeTranslate(const std::string& key);

    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

    template <class V>
    void Fields(V& v) {
        v.Field("loadingScreen", loadingScreen);
        v.Field("foreground", foreground);
        v.Field("loadingBackground", loadingBackground);
        v.Field("fadeDuration", fadeDuration);
        v.Field("startDelay", startDelay);
        v.Field("chunkLoadingStatusText", chunkLoadingStatusText);
    }

private:
    static uint64_t EntropySeed();
    engine::Random pictureRandom{EntropySeed()};

    engine::Routine LoadSceneRoutine(std::string sceneName);
    // Stops the running fade and starts this one.
    void StartFade(float targetAlpha, float duration);
    engine::Routine Fade(float targetAlpha, float duration);
    void LoadOrGiveUp(const std::string& sceneName);
    engine::Routine SubscribeRoutine();
    // Subscribes to the streamer (never twice) and takes its current key.
    void FollowStreaming();
    void StopFollowingStreaming();
    void ApplyText();

    // The current streaming-status localization key.
    std::string statusKey;
    std::string rememberedFont;
    engine::RoutineHandle subscribeRoutine;
    engine::RoutineHandle fadeRoutine;
    // Counts the fades started, so that a load waits for its own one only.
    uint64_t fadeCount = 0;
    engine::Ref<ChunkStreamingSystem> followed;
    engine::EventToken statusToken = 0;
    engine::EventToken languageToken = 0;
    engine::EventToken sceneLoadedToken = 0;
};

} // namespace game
