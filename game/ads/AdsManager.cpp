/*
 * Drives rewarded videos, interstitials and the banner through the current ad service and turns
 * its events into callbacks. Init subscribes the handlers and starts the service; PlayReward and
 * PlayInter then store a callback, ask for a show and leave the answer to a later event. Update
 * fails a rewarded video that does not start in time, asks for the further videos of a chain and
 * shows the banner once it is loaded. IsAdPlaying is shared by both full-screen kinds, so neither
 * is started while it is set.
 */
#include "game/ads/AdsManager.h"

#include "engine/log/Log.h"
#include "engine/runtime/StaticReset.h"
#include "engine/services/LocalAdService.h"
#include "engine/time/Time.h"
#include "game/ads/InterstitialAds.h"
#include "game/services/RLM.h"

#include <cstdlib>
#include <string>
#include <utility>

namespace game {

using engine::AdService;
using engine::AdType;

engine::Ref<AdsManager> AdsManager::Instance;
bool AdsManager::IsAdPlaying = false;

void AdsManager::ResetStatics() {
    Instance.Reset();
    IsAdPlaying = false;
}

void AdsManager::Awake() {
    engine::StaticReset::Register(&ResetStatics);
    if (!Instance) Instance = this;
}

void AdsManager::OnDestroy() {
    // Handlers that capture this must be gone before the object is, or a later event would call
    // into a destroyed manager.
    for (auto& [event, token] : subscriptions) event->Unsubscribe(token);
    subscriptions.clear();
}

std::string AdsManager::AppKey() const {
    if (!config->appKey.empty()) return config->appKey;
    const char* fromEnvironment = std::getenv("OFFROAD_AD_APP_KEY");
    // getenv gives null for an unset variable, and a std::string must not be built from null.
    return fromEnvironment ? fromEnvironment : "";
}

void AdsManager::RunInitCallback() {
    // Moved out and cleared before the call, so it runs at most once and a callback that calls
    // Init again does not lose the new one.
    std::function<void()> callback = std::move(_initCallback);
    _initCallback = nullptr;
    if (callback) callback();
}

void AdsManager::Init(std::function<void()> callback) {
    // Stored before the checks, so both early exits and the later initialised event answer through
    // RunInitCallback.
    _initCallback = std::move(callback);
    if (!config) {
        engine::Log::Error("[AdsManager] Config is not assigned. Assign the GameConfig (with appKey) in the "
                           "inspector. Ads will not work.");
        RunInitCallback();
        return;
    }
    // AppKey reads through config, so it can be called only after the check above.
    const std::string appKey = AppKey();
    if (appKey.empty()) {
        engine::Log::Error("[AdsManager] The app key is missing in the GameConfig. Ads will not work.");
        RunInitCallback();
        return;
    }
    AdService& service = AdService::Current();
    // The house advert of the local service speaks the interface language.
    if (auto* local = dynamic_cast<engine::LocalAdService*>(&service)) local->SetTextSource(&RLM::Translate);
    service.SetLogLevel(engine::AdLogLevel::Verbose);
    service.SetTesting(false);
    // Subscribed before Initialize, so that an initialised event raised during that call still
    // reaches OnInitialized and the init callback.
    Subscribe(service);
    service.SetAutoCache(AdType::RewardedVideo, true);
    service.SetAutoCache(AdType::Interstitial, true);
    service.Initialize(appKey, AdType::Interstitial | AdType::Banner | AdType::RewardedVideo);
}

void AdsManager::Subscribe(AdService& service) {
    auto listen = [this](engine::Event<>& event, std::function<void()> handler) {
        // The event's address is kept beside its token because OnDestroy needs both to
        // unsubscribe.
        subscriptions.emplace_back(&event, event.Subscribe(std::move(handler)));
    };
    listen(service.OnInitialized(), [this] { OnInitialized(); });
    listen(service.OnRewardedVideoShown(), [this] { OnRewardedShown(); });
    listen(service.OnRewardedVideoShowFailed(), [this] { OnRewardedShowFailed(); });
    // A click and a close both count as the end of the video.
    listen(service.OnRewardedVideoClosed(), [this] { OnRewardedEnded(true); });
    listen(service.OnRewardedVideoClicked(), [this] { OnRewardedEnded(false); });
    listen(service.OnRewardedVideoExpired(), [this] { OnRewardedExpired(); });
    listen(service.OnRewardedVideoFinished(), [] { IsAdPlaying = false; });
    listen(service.OnInterstitialClosed(), [this] { OnInterstitialEnded(CODE_SUCCESS); });
    listen(service.OnInterstitialShowFailed(), [this] { OnInterstitialEnded(CODE_FAILED); });
    listen(service.OnBannerShown(), [this] { OnBannerShown(); });
    listen(service.OnBannerShowFailed(), [this] { OnBannerShowFailed(); });
    listen(service.OnBannerLoaded(), [] { engine::Log::Info("[AdsManager] Banner DID load"); });
    listen(service.OnBannerFailedToLoad(), [] { engine::Log::Info("[AdsManager] Banner FAILED to load"); });
}

void AdsManager::OnInitialized() {
    AdService& service = AdService::Current();
    service.SetAutoCache(AdType::RewardedVideo, true);
    // From here on an interstitial is loaded only on an explicit Cache call: the one below, one
    // after a successful close, and one when PlayInter finds none loaded.
    service.SetAutoCache(AdType::Interstitial, false);
    service.Cache(AdType::Interstitial);
    service.Cache(AdType::RewardedVideo);
    service.Cache(AdType::Banner);
    // If the banner is not loaded yet this only asks for it again, and Update shows it once it is.
    ShowBanner(engine::BannerPosition::Top);
    RunInitCallback();
}

bool AdsManager::IsRewardedAdReady() const { return AdService::Current().IsLoaded(AdType::RewardedVideo); }

int AdsManager::PlayReward(const std::string& placement, ResultCallback callback, int amountToShow) {
    // Answers with CODE_FAILED before PlayReward returns 1. It holds callback by reference, so it
    // is of use only until callback is moved into _currentCallback.
    auto refuse = [&callback] {
        if (callback) callback(CODE_FAILED);
        return 1;
    };
    if (IsAdPlaying) {
        engine::Log::Info("[AdsManager] IsAdPlaying!");
        return refuse();
    }
    if (_rewardPending) {
        engine::Log::Info("[AdsManager] A rewarded video is already requested");
        return refuse();
    }
    AdService& service = AdService::Current();
    if (!service.IsLoaded(AdType::RewardedVideo)) {
        engine::Log::Info("[AdsManger] Rewarded NOT loaded");
        // This request is still refused; the load is for a later one.
        service.Cache(AdType::RewardedVideo);
        return refuse();
    }
    // Pending from the request on: a second request before the shown event
    // is refused instead of showing a second video.
    _rewardPending = true;
    _videoInProgress = true;
    _currentCallback = std::move(callback);
    // Counts the videos owed. With amountToShow 3 and a counter of 0 it becomes 3; end events that
    // bring it to 2 and 1 leave the request pending, and the one that brings it to 0 answers
    // CODE_SUCCESS.
    ConsecutiveAdsCounter += amountToShow;
    ShowRewarded(placement);
    return 0;
}

void AdsManager::ShowRewarded(const std::string& placement) {
    // Stamped before Show, so that a shown or failed event raised during the call can set it back
    // to -1; stamped afterwards, it would start a timeout for a video already reported.
    _rewardShowAskedAt = engine::Time::RealtimeSinceStartup();
    AdService::Current().Show(AdType::RewardedVideo, placement);
}

void AdsManager::FailReward() {
    _videoInProgress = false;
    // Ends the wait watched by Update, which would otherwise report the same timeout again on the
    // next frame.
    _rewardShowAskedAt = -1.0;
    // A later request must not have to watch the rest of this one's chain.
    if (_rewardPending) ConsecutiveAdsCounter = 0;
    CompleteReward(CODE_FAILED);
}

void AdsManager::CompleteReward(int code) {
    if (!_rewardPending) return;
    // The callback and the pending flag are cleared before the call, so the callback may make a
    // new PlayReward request without its state being wiped here.
    ResultCallback callback = std::move(_currentCallback);
    _currentCallback = nullptr;
    _rewardPending = false;
    if (callback) callback(code);
}

void AdsManager::OnRewardedShown() {
    _rewardShowAskedAt = -1.0;
    AdService::Current().Cache(AdType::RewardedVideo);
    IsAdPlaying = true;
    // Puts the periodic interstitial off, so that it does not follow closely on this video.
    InterstitialAds::NotifyNonBannerAdPlayed();
}

void AdsManager::OnRewardedEnded(bool closed) {
    // After a click _videoInProgress stays set, so Update does not ask for the next video of a
    // chain until the close arrives.
    if (closed) _videoInProgress = false;
    --ConsecutiveAdsCounter;
    IsAdPlaying = false;
    // While videos are still owed the request stays pending, and Update asks for the next one.
    if (ConsecutiveAdsCounter > 0) return;
    CompleteReward(CODE_SUCCESS);
}

// An expired video was never watched: no reward.
void AdsManager::OnRewardedExpired() {
    --ConsecutiveAdsCounter;
    IsAdPlaying = false;
    _videoInProgress = false;
    _rewardShowAskedAt = -1.0;
    CompleteReward(CODE_FAILED);
}

void AdsManager::OnRewardedShowFailed() { FailReward(); }

int AdsManager::PlayInter(const std::string& placement, ResultCallback callback) {
    if (IsAdPlaying) return 1;
    AdService& service = AdService::Current();
    if (service.IsLoaded(AdType::Interstitial)) {
        _interstitialCallback = std::move(callback);
        // No shown event is subscribed for interstitials, so the flag goes up with the request. It
        // is set before Show so that an end event raised during the call can clear it.
        IsAdPlaying = true;
        service.Show(AdType::Interstitial, placement);
        return 0;
    }
    engine::Log::Info("Interstitial NOT loaded");
    service.Cache(AdType::Interstitial);
    return 1;
}

void AdsManager::OnInterstitialEnded(int code) {
    IsAdPlaying = false;
    // IsAdPlaying is already down and the member is emptied before the call, so the callback may
    // start another interstitial and keep its own callback.
    ResultCallback callback = std::move(_interstitialCallback);
    _interstitialCallback = nullptr;
    if (callback) callback(code);
    // Interstitials are not loaded automatically after initialisation.
    if (code == CODE_SUCCESS) AdService::Current().Cache(AdType::Interstitial);
}

void AdsManager::Update() {
    AdService& service = AdService::Current();
    // A negative time means no show is awaited. A show asked for at 20.0 s is still waited for at
    // 30.0 s and fails on the first update after that.
    if (_rewardShowAskedAt >= 0.0 &&
        engine::Time::RealtimeSinceStartup() - _rewardShowAskedAt > RewardStartTimeout) {
        engine::Log::Warning("[AdsManager] The rewarded video did not start within " +
                             std::to_string(static_cast<int>(RewardStartTimeout)) + " s; the request failed");
        FailReward();
    }
    // The further videos of a chain, one at a time, for the pending request.
    if (ConsecutiveAdsCounter > 0 && _rewardPending && !IsAdPlaying && !_videoInProgress &&
        service.IsLoaded(AdType::RewardedVideo)) {
        // Keeps later updates from asking again while this video is awaited or open.
        _videoInProgress = true;
        // Further videos of a chain use this placement, whatever placement PlayReward was given.
        ShowRewarded("get_car");
    }
    // Asks for the banner once: _bannerShown is not lowered again, so after HideBanner the banner
    // returns only through ShowBanner or ShowBannerInScene.
    if (!_bannerShown && service.IsLoaded(AdType::Banner)) {
        _bannerShown = true;
        service.ShowBanner(engine::BannerPosition::Top);
    }
}

void AdsManager::ShowBanner(engine::BannerPosition style) {
    AdService& service = AdService::Current();
    if (service.IsLoaded(AdType::Banner)) {
        service.ShowBanner(style);
        return;
    }
    service.Cache(AdType::Banner);
    engine::Log::Info("[AdsManager] Banner Not loaded");
}

void AdsManager::ShowBannerInScene(const std::string& /*sceneName*/) { ShowBanner(engine::BannerPosition::Top); }

void AdsManager::HideBanner() {
    AdService& service = AdService::Current();
    service.HideBannerView();
    service.HideBanner();
    // No event for a hidden banner is subscribed, so the change is reported here.
    UpdateBannerState(false);
}

void AdsManager::UpdateBannerState(bool active) {
    // Listeners hear changes only; a second shown event or hiding an inactive banner raises
    // nothing.
    if (active == _bannerActive) return;
    _bannerActive = active;
    OnBannerStateChanged.Invoke(active);
}

void AdsManager::OnBannerShown() {
    // ShowBanner can bring the banner up without Update, which must then not ask for it again.
    _bannerShown = true;
    UpdateBannerState(true);
    engine::Log::Info("[AdsManager] Banner shown");
}

void AdsManager::OnBannerShowFailed() {
    engine::Log::Info("[AdsManager] Banner Failed to show");
    UpdateBannerState(false);
}

} // namespace game
