/*
 * Plays the part of an ad network by queuing answers that OnFrameBegin delivers on later frames.
 * Initialize enables kinds, Cache or automatic loading marks one loaded, and Show uses up that
 * load. An accepted full-screen advert lives in one optional record, which PutOnScreen turns into
 * a panel, Advance counts down and EndAdvert clears. Banners go a shorter way, with no countdown
 * and without using up their load.
 */
#include "engine/services/LocalAdService.h"

#include "engine/log/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Object.h"
#include "engine/time/Time.h"

#include <cmath>

namespace engine {

namespace {

// The reference tests false once its panel is gone, so calling this twice or with nothing shown
// does no harm.
void DestroyPanel(Ref<HouseAdvertPanel>& panel) {
    if (panel) Object::Destroy(&panel->GetGameObject());
    panel.Reset();
}

} // namespace

LocalAdService* LocalAdService::Current() { return dynamic_cast<LocalAdService*>(&AdService::Current()); }

LocalAdService::LocalAdService() : texts([](std::string_view key) { return std::string(key); }) {}

LocalAdService::~LocalAdService() = default;

void LocalAdService::SetTextSource(TextSource source) {
    // An empty function is ignored, because calling one later would throw; the source in use
    // stays.
    if (source) texts = std::move(source);
}

// May be set before Initialize: the flag is kept, and OnFrameBegin acts on it once the kind is
// enabled.
void LocalAdService::SetAutoCache(AdType type, bool on) { Kind(type).autoCache = on; }

void LocalAdService::Initialize(const std::string& appKey, uint32_t adTypes) {
    if (initialized || initializing) return;
    if (appKey.empty()) {
        Log::Error("Ad service: no app key given; advertisements stay off");
        return;
    }
    initializing = true;
    // The initializing flag stays set here, so later Initialize calls return early as well.
    if (!script.initializes) return;
    After([this, adTypes] {
        initializing = false;
        initialized = true;
        enabledTypes = adTypes;
        Report(OnInitialized(), "initialised");
    });
}

bool LocalAdService::Enabled(AdType type) const { return initialized && (enabledTypes & static_cast<uint32_t>(type)); }

void LocalAdService::Cache(AdType type) {
    KindState& kind = Kind(type);
    // Counted before the checks, so requests made too early or for a disabled kind show up in
    // CacheRequests too.
    ++kind.cacheRequests;
    if (!Enabled(type)) return;
    // Cleared even if no load starts now, which lets automatic loading try this kind again.
    kind.failed = false;
    if (kind.loaded || kind.loading) return;
    StartLoad(type);
}

void LocalAdService::StartLoad(AdType type) {
    Kind(type).loading = true;
    // The result is fixed when the load starts; changing the script while it is under way affects
    // the next load only. An interstitial's result changes its state but raises no event.
    const bool loads = type == AdType::RewardedVideo  ? script.rewardedLoads
                       : type == AdType::Interstitial ? script.interstitialLoads
                                                      : script.bannerLoads;
    After([this, type, loads] {
        KindState& kind = Kind(type);
        kind.loading = false;
        kind.loaded = loads;
        kind.failed = !loads;
        if (type == AdType::RewardedVideo)
            Report(loads ? OnRewardedVideoLoaded() : OnRewardedVideoFailedToLoad(),
                   loads ? "rewarded video loaded" : "rewarded video failed to load");
        else if (type == AdType::Banner)
            Report(loads ? OnBannerLoaded() : OnBannerFailedToLoad(), loads ? "banner loaded" : "banner failed to load");
    });
}

bool LocalAdService::IsLoaded(AdType type) const {
    // Looked up with find because indexing the map would add an entry, which a const method cannot
    // do.
    auto it = kinds.find(type);
    return it != kinds.end() && it->second.loaded;
}

int LocalAdService::CacheRequests(AdType type) const {
    auto it = kinds.find(type);
    return it == kinds.end() ? 0 : it->second.cacheRequests;
}

Event<>& LocalAdService::ShowFailedEvent(AdType type) {
    return type == AdType::RewardedVideo ? OnRewardedVideoShowFailed() : OnInterstitialShowFailed();
}

bool LocalAdService::Show(AdType type, const std::string& placement) {
    if (type == AdType::Banner) return ShowBanner(BannerPosition::Top);
    KindState& kind = Kind(type);
    const bool rewarded = type == AdType::RewardedVideo;
    if (!Enabled(type) || showing || !kind.loaded) {
        // The refusal is told twice: false at once, and the failure event on a later frame.
        After([this, type] { Report(ShowFailedEvent(type), "show failed"); });
        return false;
    }
    // One load serves one show, even when the script then hangs, expires or fails, so another
    // Cache or automatic load must come first.
    kind.loaded = false;
    showRequests.push_back((rewarded ? "rewarded:" : "interstitial:") + placement);
    const AdViewerAction action = rewarded ? script.rewarded : script.interstitial;
    switch (action) {
    case AdViewerAction::Hang: break;
    case AdViewerAction::FailToShow: After([this, type] { Report(ShowFailedEvent(type), "show failed"); }); break;
    case AdViewerAction::Expire:
        After([this, type, rewarded] {
            if (rewarded)
                Report(OnRewardedVideoExpired(), "rewarded video expired");
            else
                Report(ShowFailedEvent(type), "show failed");
        });
        break;
    default:
        // Filled in before the panel exists, so a second Show during the wait is refused.
        showing = Showing{type, action, script.advertSeconds};
        After([this] { PutOnScreen(); });
        break;
    }
    return true;
}

void LocalAdService::PutOnScreen() {
    if (!showing) return;
    showing->onScreen = true;
    DestroyPanel(advert);
    advert = HouseAdvertPanel::CreateFullScreen(texts);
    // The press only sets a flag, and the panel is destroyed by a later Advance, not inside its
    // own click event.
    advert->OnClosePressed().Subscribe([this] { PressClose(); });
    advert->SetCountdown(static_cast<int>(std::ceil(showing->secondsLeft)));
    if (showing->type == AdType::RewardedVideo) Report(OnRewardedVideoShown(), "rewarded video shown");
}

void LocalAdService::PressClose() {
    if (showing && showing->onScreen) showing->closeRequested = true;
}

void LocalAdService::Advance(float unscaledDelta) {
    if (!showing || !showing->onScreen) return;
    Showing& now = *showing;
    // The end comes one frame after its cause. With 5 seconds and frames of 0.5, the tenth Advance
    // reports finished and the eleventh closes the advert.
    if (now.closeRequested || now.finished || now.action == AdViewerAction::CloseEarly) {
        EndAdvert();
        return;
    }
    if (now.action == AdViewerAction::Click && !now.clicked) {
        now.clicked = true;
        Report(OnRewardedVideoClicked(), "rewarded video clicked");
    }
    now.secondsLeft -= unscaledDelta;
    // Rounded up, so 4.5 seconds left shows 5, and the line clears only when the time has run out.
    if (advert) advert->SetCountdown(static_cast<int>(std::ceil(now.secondsLeft)));
    if (now.secondsLeft <= 0.0f) {
        now.finished = true;
        if (now.type == AdType::RewardedVideo) Report(OnRewardedVideoFinished(), "rewarded video finished");
    }
}

void LocalAdService::EndAdvert() {
    const AdType type = showing->type;
    // The type is copied and the record cleared before the closed event, so a listener that calls
    // Show is not refused because of the advert just ended.
    showing.reset();
    DestroyPanel(advert);
    if (type == AdType::RewardedVideo)
        Report(OnRewardedVideoClosed(), "rewarded video closed");
    else
        Report(OnInterstitialClosed(), "interstitial closed");
}

bool LocalAdService::ShowBanner(BannerPosition position) {
    if (!Enabled(AdType::Banner) || !Kind(AdType::Banner).loaded) {
        After([this] { Report(OnBannerShowFailed(), "banner show failed"); });
        return false;
    }
    showRequests.push_back("banner");
    if (!script.bannerShows) {
        After([this] { Report(OnBannerShowFailed(), "banner show failed"); });
        return true;
    }
    After([this, position] {
        // A banner already up is kept where it is, and shown is reported again.
        if (!banner) banner = HouseAdvertPanel::CreateBanner(texts, position, BannerHeightShare);
        Report(OnBannerShown(), "banner shown");
    });
    return true;
}

void LocalAdService::HideBannerView() { DestroyPanel(banner); }

void LocalAdService::HideBanner() { DestroyPanel(banner); }

void LocalAdService::After(std::function<void()> answer) {
    answers.After(script.answerFrames, std::move(answer));
}

void LocalAdService::Report(Event<>& event, const char* what) {
    if (logLevel == AdLogLevel::Verbose) Log::Info(std::string("[LocalAds] ") + what);
    event.Invoke();
}

void LocalAdService::OnFrameBegin() {
    // Runs before the answers, so an advert put on screen in this frame loses no time until the
    // next one.
    Advance(Time::UnscaledDeltaTime());

    // An answer's listeners may make requests: those are answered on later frames.
    answers.RunDue();

    // Comes after the answers, so a load that has just failed is seen as failed and not restarted.
    // StartLoad finds its entry already there, so the map does not grow during the loop.
    for (auto& [type, kind] : kinds)
        if (kind.autoCache && Enabled(type) && !kind.loaded && !kind.loading && !kind.failed) StartLoad(type);
}

} // namespace engine
