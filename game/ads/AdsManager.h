#pragma once

#include "engine/asset/AssetRef.h"
#include "engine/core/Event.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/services/AdService.h"
#include "game/data/GameConfig.h"

#include <functional>
#include <string>
#include <vector>

namespace game {

// The game's one gateway to the advertising service: initialises it with the
// configuration's app key, keeps rewarded videos and interstitials loaded,
// shows a banner at the top and turns the service's events into result
// codes. A component of the first scene, living for the whole run.
//
// A rewarded request answers its callback exactly once: CODE_SUCCESS when a
// video was shown and has been closed or clicked, CODE_FAILED when none was
// shown (refused, failed, expired, or not started within RewardStartTimeout
// seconds of real time: a service that never answers must not block every
// later request). While one request is pending a second is refused at once.
class AdsManager : public engine::Component {
public:
    static constexpr int CODE_SUCCESS = 0;
    static constexpr int CODE_FAILED = 1;
    using ResultCallback = std::function<void(int code)>;
    // Real seconds a rewarded video has, once asked for, to be reported shown
    // or failed before its request is answered CODE_FAILED.
    static constexpr double RewardStartTimeout = 10.0;

    // The first manager that woke; empty once it is gone.
    static engine::Ref<AdsManager> Instance;
    // A full-screen advertisement is on screen.
    static bool IsAdPlaying;

    // Supplies appKey. When the record's appKey is empty, the environment
    // variable OFFROAD_AD_APP_KEY stands in (development runs of the local
    // ad service).
    engine::AssetRef<GameConfig> config;
    // Rewarded videos still owed in a chain.
    int ConsecutiveAdsCounter = 0;

    bool IsRewardedAdReady() const;
    bool BannerActive() const { return _bannerActive; }
    // Raised when the banner comes on screen (true) or goes (false).
    engine::Event<bool> OnBannerStateChanged;

    // Once, at start-up. The callback runs once: at once when ads cannot
    // work (no configuration, no app key), else when the service reports
    // that it is initialised.
    void Init(std::function<void()> callback);
    // 0: the video is being shown and the callback follows; 1: it is not, and
    // the callback has already been called with CODE_FAILED.
    int PlayReward(const std::string& placement, ResultCallback callback, int amountToShow);
    // 0: being shown, the callback follows; 1: not shown, no callback.
    int PlayInter(const std::string& placement, ResultCallback callback);
    void ShowBanner(engine::BannerPosition style);
    void HideBanner();
    // The scene name is not consulted.
    void ShowBannerInScene(const std::string& sceneName);
    void UpdateBannerState(bool active);

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    template <class V>
    void Fields(V& v) {
        v.Field("config", config);
    }

private:
    std::string AppKey() const;
    void RunInitCallback();
    void Subscribe(engine::AdService& service);
    // Answers the pending rewarded request, if any, and clears it.
    void CompleteReward(int code);
    // A rewarded video was asked of the service: its start is awaited.
    void ShowRewarded(const std::string& placement);
    // The pending request failed: nothing more is owed, and it answers CODE_FAILED.
    void FailReward();

    void OnInitialized();
    void OnRewardedShown();
    void OnRewardedEnded(bool closed);
    void OnRewardedExpired();
    void OnRewardedShowFailed();
    void OnInterstitialEnded(int code);
    void OnBannerShown();
    void OnBannerShowFailed();

    static void ResetStatics();

    bool _bannerActive = false;
    ResultCallback _currentCallback;
    // A rewarded request was accepted and has not been answered yet.
    bool _rewardPending = false;
    // A video was asked of the service and has not been closed, or failed, yet.
    bool _videoInProgress = false;
    // Real time of the last rewarded show asked for whose shown or show-failed
    // event has not come yet; negative when none is awaited.
    double _rewardShowAskedAt = -1.0;
    ResultCallback _interstitialCallback;
    bool _bannerShown = false;
    std::function<void()> _initCallback;
    std::vector<std::pair<engine::Event<>*, engine::EventToken>> subscriptions;
};

} // namespace game
