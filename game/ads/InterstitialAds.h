#pragma once

#include "engine/asset/AssetRef.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "game/data/GameConfig.h"

namespace game {

// Requests the "periodic" interstitial every intersDelaySeconds of real
// time, wherever the player is, also while the game is paused; the period
// stands still while a full-screen advertisement is on screen and restarts
// whenever one has just been seen. Lives for the whole run.
class InterstitialAds : public engine::Component {
public:
    // Seconds left until the next interstitial.
    float delay = 600.0f;
    // Supplies the period intersDelaySeconds.
    engine::AssetRef<GameConfig> config;

    // A full-screen advertisement was just shown: restarts the countdown of
    // the running timer, or of the first one to start.
    static void NotifyNonBannerAdPlayed();
    // Without config nothing changes.
    void ResetInterstitialCountdown();
    void ShowAd();
    // The interstitial's result code.
    void Closed(int code);

    void Start() override;
    void Update() override;

    template <class V>
    void Fields(V& v) {
        v.Field("delay", delay);
        v.Field("config", config);
    }

private:
    static void ResetStatics();

    static engine::Ref<InterstitialAds> _instance;
    static bool _pendingNonBannerAdReset;
};

} // namespace game
