/*
 * Counts down in unscaled time and asks AdsManager for an interstitial when the delay runs out.
 * The count stands still while IsAdPlaying is set and, given a config, starts afresh when an
 * interstitial ends or a rewarded video is shown.
 */
#include "game/ads/InterstitialAds.h"

#include "engine/log/Log.h"
#include "engine/runtime/StaticReset.h"
#include "engine/time/Time.h"
#include "game/ads/AdsManager.h"

#include <string>

namespace game {

engine::Ref<InterstitialAds> InterstitialAds::_instance;
bool InterstitialAds::_pendingNonBannerAdReset = false;

void InterstitialAds::ResetStatics() {
    _instance.Reset();
    _pendingNonBannerAdReset = false;
}

void InterstitialAds::NotifyNonBannerAdPlayed() {
    engine::StaticReset::Register(&ResetStatics);
    if (_instance)
        _instance->ResetInterstitialCountdown();
    else
        _pendingNonBannerAdReset = true;
}

void InterstitialAds::ResetInterstitialCountdown() {
    if (config) delay = config->intersDelaySeconds;
}

void InterstitialAds::Start() {
    engine::StaticReset::Register(&ResetStatics);
    if (!_instance) _instance = this;
    if (config) delay = config->intersDelaySeconds;
    if (_pendingNonBannerAdReset) {
        ResetInterstitialCountdown();
        _pendingNonBannerAdReset = false;
    }
}

void InterstitialAds::Update() {
    if (AdsManager::IsAdPlaying) return;
    delay -= engine::Time::UnscaledDeltaTime();
    if (delay > 0.0f) return;
    // Restarted before the request, so that with a config a refused one is tried again after a
    // full delay and not on the next frame.
    ResetInterstitialCountdown();
    ShowAd();
}

void InterstitialAds::ShowAd() {
    if (!AdsManager::Instance) return;
    // The answer can come after this component is gone, so the callback holds a Ref and tests it.
    engine::Ref<InterstitialAds> self(this);
    AdsManager::Instance->PlayInter("periodic", [self](int code) {
        if (self) self->Closed(code);
    });
}

void InterstitialAds::Closed(int code) {
    engine::Log::Info("CLOSED INTER AD " + std::to_string(code));
    ResetInterstitialCountdown();
}

} // namespace game
