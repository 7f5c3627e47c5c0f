#pragma once

#include "engine/object/Ref.h"
#include "engine/services/AdService.h"
#include "engine/services/DelayedCalls.h"
#include "engine/services/HouseAdvertPanel.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// What the viewer of a shown advertisement does (scripted in tests).
enum class AdViewerAction {
    // Shown; the countdown runs out (a rewarded video is finished); closed.
    Watch,
    // Shown; closed on the next frame, before the countdown ends.
    CloseEarly,
    // Shown; clicked on the next frame; then as Watch.
    Click,
    // The loaded advertisement had expired: a rewarded video reports
    // expired, an interstitial show failed, and nothing is shown.
    Expire,
    FailToShow,
    // Nothing is ever reported.
    Hang,
};

// How the stand-in answers, from the next request on.
struct LocalAdScript {
    // False: Initialize never answers.
    bool initializes = true;
    bool rewardedLoads = true;
    bool interstitialLoads = true;
    bool bannerLoads = true;
    bool bannerShows = true;
    AdViewerAction rewarded = AdViewerAction::Watch;
    AdViewerAction interstitial = AdViewerAction::Watch;
    // Frames from a request to its answer (at least 1).
    int answerFrames = 1;
    // Real seconds the house advert counts down.
    float advertSeconds = 5.0f;
};

// The advertising service kept on this machine: it shows a house advert
// (HouseAdvertPanel) full-screen with a countdown and a close button, or as
// a banner band, and reports the events an ad network does, on later frames
// (at the start of the frame), counting down on unscaled real time. A press
// of the close button before the end closes the advert early. A failed load
// is not retried by automatic loading until the next Cache request.
class LocalAdService final : public AdService {
public:
    using TextSource = HouseAdvertPanel::TextSource;

    // The current runtime's stand-in, made when the runtime has no ad service
    // yet; null when another service is installed.
    static LocalAdService* Current();

    LocalAdService();
    ~LocalAdService() override;

    // The texts of the house advert by key; the keys themselves by default.
    void SetTextSource(TextSource source);
    LocalAdScript& Script() { return script; }

    void SetLogLevel(AdLogLevel level) override { logLevel = level; }
    void SetTesting(bool testing_) override { testing = testing_; }
    void SetAutoCache(AdType type, bool on) override;
    void Initialize(const std::string& appKey, uint32_t adTypes) override;
    bool IsInitialized() const override { return initialized; }
    void Cache(AdType type) override;
    bool IsLoaded(AdType type) const override;
    bool Show(AdType type, const std::string& placement) override;
    bool ShowBanner(BannerPosition position) override;
    void HideBannerView() override;
    void HideBanner() override;

    void OnFrameBegin() override;

    // What tests look at: accepted show requests ("rewarded:<placement>",
    // "interstitial:<placement>", "banner"), load requests per kind, the
    // advert on screen.
    const std::vector<std::string>& ShowRequests() const { return showRequests; }
    int CacheRequests(AdType type) const;
    HouseAdvertPanel* Advert() const { return advert.Get(); }
    HouseAdvertPanel* Banner() const { return banner.Get(); }
    // As if the viewer pressed the advert's close button.
    void PressClose();

    // The banner's share of the screen height.
    static constexpr float BannerHeightShare = 0.16f;

private:
    struct KindState {
        bool loaded = false;
        bool loading = false;
        bool failed = false;
        bool autoCache = false;
        int cacheRequests = 0;
    };
    // A full-screen advertisement from its show request to its end.
    struct Showing {
        AdType type = AdType::RewardedVideo;
        AdViewerAction action = AdViewerAction::Watch;
        float secondsLeft = 0.0f;
        bool onScreen = false;
        bool closeRequested = false;
        bool clicked = false;
        bool finished = false;
    };

    void After(std::function<void()> answer);
    void StartLoad(AdType type);
    void PutOnScreen();
    void Advance(float unscaledDelta);
    void EndAdvert();
    // Initialised for that kind.
    bool Enabled(AdType type) const;
    void Report(Event<>& event, const char* what);
    Event<>& ShowFailedEvent(AdType type);
    KindState& Kind(AdType type) { return kinds[type]; }

    LocalAdScript script;
    TextSource texts;
    AdLogLevel logLevel = AdLogLevel::None;
    bool testing = false;
    bool initialized = false;
    bool initializing = false;
    uint32_t enabledTypes = 0;
    std::map<AdType, KindState> kinds;
    DelayedCalls answers;
    std::optional<Showing> showing;
    Ref<HouseAdvertPanel> advert;
    Ref<HouseAdvertPanel> banner;
    std::vector<std::string> showRequests;
};

} // namespace engine
