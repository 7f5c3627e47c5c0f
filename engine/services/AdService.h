#pragma once

#include "engine/core/Event.h"
#include "engine/time/FrameSystem.h"

#include <cstdint>
#include <string>

namespace engine {


// Kinds of advertisement; Initialize takes a set of them (or-ed bits).
enum class AdType : uint32_t {
    Interstitial = 1,
    Banner = 2,
    RewardedVideo = 4,
};

constexpr uint32_t operator|(AdType a, AdType b) { return static_cast<uint32_t>(a) | static_cast<uint32_t>(b); }
constexpr uint32_t operator|(uint32_t a, AdType b) { return a | static_cast<uint32_t>(b); }

enum class BannerPosition { Top, Bottom };

enum class AdLogLevel { None, Debug, Verbose };

// An advertising service as the game sees one: initialisation with an app
// key, loading per kind of advertisement, rewarded videos and interstitials
// shown for a placement name, a banner, and events for what happened.
// Events are raised on the main thread, on later frames than the call that
// caused them, never inside it.
class AdService : public FrameSystem {
public:
    // The current runtime's service: a LocalAdService, made with the runtime.
    static AdService& Current();

    virtual void SetLogLevel(AdLogLevel level) = 0;
    virtual void SetTesting(bool testing) = 0;
    // With automatic loading on, a kind that is not loaded is loaded again
    // (after initialisation and after each show).
    virtual void SetAutoCache(AdType type, bool on) = 0;
    // The key is a secret: it is never logged or written.
    virtual void Initialize(const std::string& appKey, uint32_t adTypes) = 0;
    virtual bool IsInitialized() const = 0;
    // Requests loading one advertisement of the kind.
    virtual void Cache(AdType type) = 0;
    virtual bool IsLoaded(AdType type) const = 0;
    // A rewarded video or an interstitial for the placement. False when it
    // cannot be shown; a show-failed event follows then as well.
    virtual bool Show(AdType type, const std::string& placement) = 0;
    virtual bool ShowBanner(BannerPosition position) = 0;
    virtual void HideBannerView() = 0;
    virtual void HideBanner() = 0;

    Event<>& OnInitialized() { return initialized; }
    Event<>& OnRewardedVideoLoaded() { return rewardedLoaded; }
    Event<>& OnRewardedVideoFailedToLoad() { return rewardedFailedToLoad; }
    Event<>& OnRewardedVideoShown() { return rewardedShown; }
    Event<>& OnRewardedVideoShowFailed() { return rewardedShowFailed; }
    Event<>& OnRewardedVideoClosed() { return rewardedClosed; }
    Event<>& OnRewardedVideoFinished() { return rewardedFinished; }
    Event<>& OnRewardedVideoClicked() { return rewardedClicked; }
    Event<>& OnRewardedVideoExpired() { return rewardedExpired; }
    Event<>& OnInterstitialClosed() { return interstitialClosed; }
    Event<>& OnInterstitialShowFailed() { return interstitialShowFailed; }
    Event<>& OnBannerShown() { return bannerShown; }
    Event<>& OnBannerLoaded() { return bannerLoaded; }
    Event<>& OnBannerFailedToLoad() { return bannerFailedToLoad; }
    Event<>& OnBannerShowFailed() { return bannerShowFailed; }

private:
    Event<> initialized;
    Event<> rewardedLoaded;
    Event<> rewardedFailedToLoad;
    Event<> rewardedShown;
    Event<> rewardedShowFailed;
    Event<> rewardedClosed;
    Event<> rewardedFinished;
    Event<> rewardedClicked;
    Event<> rewardedExpired;
    Event<> interstitialClosed;
    Event<> interstitialShowFailed;
    Event<> bannerShown;
    Event<> bannerLoaded;
    Event<> bannerFailedToLoad;
    Event<> bannerShowFailed;
};

} // namespace engine
