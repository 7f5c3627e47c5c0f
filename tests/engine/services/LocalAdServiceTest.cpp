/*
 * Plays adverts from the local ad service in a test engine, stepping frames by hand and comparing
 * the events raised. Initialising, loading and showing answer through events on a later frame, and
 * they have to come in that order, with a step between, for an advert to appear. A refused Show
 * returns false at once and raises its failure event later. EventLog turns events into lines, and
 * ReadyAds is a shared starting point with the loads already done.
 */
#include "engine/log/Log.h"
#include "engine/object/GameObject.h"
#include "engine/services/LocalAdService.h"
#include "engine/time/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTestSupport.h"
#include "support/EngineHarness.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

namespace {

// Every event of the service as a line, in the order raised.
struct EventLog {
    std::vector<std::string> lines;

    explicit EventLog(AdService& ads) {
        Listen(ads.OnInitialized(), "initialised");
        Listen(ads.OnRewardedVideoLoaded(), "rewarded loaded");
        Listen(ads.OnRewardedVideoFailedToLoad(), "rewarded failed to load");
        Listen(ads.OnRewardedVideoShown(), "rewarded shown");
        Listen(ads.OnRewardedVideoShowFailed(), "rewarded show failed");
        Listen(ads.OnRewardedVideoFinished(), "rewarded finished");
        Listen(ads.OnRewardedVideoClosed(), "rewarded closed");
        Listen(ads.OnInterstitialClosed(), "interstitial closed");
        Listen(ads.OnInterstitialShowFailed(), "interstitial show failed");
        Listen(ads.OnBannerLoaded(), "banner loaded");
        Listen(ads.OnBannerShown(), "banner shown");
        Listen(ads.OnBannerShowFailed(), "banner show failed");
    }
    // The callback keeps this, so the EventLog must stay at the same address while the service can
    // raise events. The label is captured by value because the parameter ends with the call.
    void Listen(Event<>& event, std::string line) {
        event.Subscribe([this, line] { lines.push_back(line); });
    }
    // Hands over the lines and leaves the list empty, so each check sees only what was raised
    // since the last Take.
    std::vector<std::string> Take() { return std::exchange(lines, {}); }
};

// Wraps the key in brackets, ad_close giving [ad_close], so a label shows both which key it asked
// for and that the text source was used.
std::string Translated(std::string_view key) {
    std::string text(1, '[');
    text.append(key);
    return text += ']';
}

// A service initialised for every kind, with a rewarded video and a banner loaded.
struct ReadyAds {
    // Members are built in this order: the engine first, then the service found through Current,
    // then the log that subscribes to it.
    test::EngineHarness harness;
    LocalAdService& ads = *LocalAdService::Current();
    EventLog events{ads};

    ReadyAds() {
        ads.SetTextSource(&Translated);
        ads.Initialize("dev-key", AdType::Interstitial | AdType::Banner | AdType::RewardedVideo);
        // This step completes the initialisation; the two Cache calls would be dropped without it.
        harness.Step();
        ads.Cache(AdType::RewardedVideo);
        ads.Cache(AdType::Banner);
        harness.Step();
        events.Take();
    }
};

} // namespace

TEST(LocalAdService, AnswersOnLaterFramesAndPlaysTheHouseAdvertToItsEnd) {
    test::EngineHarness harness;
    LocalAdService& ads = *LocalAdService::Current();
    EventLog events(ads);
    ads.SetTextSource(&Translated);
    ads.Script().advertSeconds = 2.0f;

    ads.Initialize("dev-key", AdType::Interstitial | AdType::Banner | AdType::RewardedVideo);
    ads.Cache(AdType::RewardedVideo);
    EXPECT_FALSE(ads.IsInitialized());
    harness.Step();
    EXPECT_EQ(events.Take(), std::vector<std::string>{"initialised"});
    // A load asked before initialisation is dropped.
    EXPECT_FALSE(ads.IsLoaded(AdType::RewardedVideo));
    ads.Cache(AdType::RewardedVideo);
    harness.Step();
    EXPECT_EQ(events.Take(), std::vector<std::string>{"rewarded loaded"});

    // Show accepts the request at once, but the panel and the shown event come with the next step.
    ASSERT_TRUE(ads.Show(AdType::RewardedVideo, "fuel_reward"));
    EXPECT_TRUE(events.lines.empty());
    EXPECT_EQ(ads.Advert(), nullptr);
    harness.Step();
    EXPECT_EQ(events.Take(), std::vector<std::string>{"rewarded shown"});
    HouseAdvertPanel* advert = ads.Advert();
    ASSERT_NE(advert, nullptr);
    EXPECT_EQ(advert->Title()->Text(), "[ad_house_title]");
    EXPECT_EQ(advert->Body()->Text(), "[ad_house_body]");
    EXPECT_EQ(advert->Countdown()->Text(), "[ad_countdown]");
    EXPECT_EQ(advert->CloseButton()->GetGameObject().GetComponentInChildren<Label>()->Text(), "[ad_close]");

    // The advert counts down on real time, also with the game paused.
    Time::SetTimeScale(0.0f);
    // 1.9 of the 2 seconds leave the advert open; 0.2 more pass its end. The finished event comes
    // before the closed one.
    harness.StepSeconds(1.9);
    EXPECT_TRUE(events.lines.empty());
    harness.StepSeconds(0.2);
    EXPECT_EQ(events.Take(), (std::vector<std::string>{"rewarded finished", "rewarded closed"}));
    EXPECT_EQ(ads.Advert(), nullptr);
    EXPECT_EQ(GameObject::Find("House advert"), nullptr);
    EXPECT_EQ(ads.ShowRequests(), std::vector<std::string>{"rewarded:fuel_reward"});
}

TEST(LocalAdService, CountdownNamesTheSecondsLeft) {
    test::EngineHarness harness;
    LocalAdService& ads = *LocalAdService::Current();
    // Only the countdown text carries the val marker, which is replaced by the seconds left; other
    // keys come back unchanged.
    ads.SetTextSource([](std::string_view key) {
        return key == "ad_countdown" ? std::string("Reward in <val> s") : std::string(key);
    });
    ads.Script().advertSeconds = 3.0f;
    ads.Initialize("dev-key", AdType::Interstitial | AdType::RewardedVideo);
    harness.Step();
    ads.Cache(AdType::Interstitial);
    harness.Step();
    ASSERT_TRUE(ads.Show(AdType::Interstitial, "periodic"));
    harness.Step();
    ASSERT_NE(ads.Advert(), nullptr);
    EXPECT_EQ(ads.Advert()->Countdown()->Text(), "Reward in 3 s");
    // 3 - 1.5 leaves 1.5 seconds, which must read as 2 rather than be cut to 1.
    harness.StepSeconds(1.5);
    EXPECT_EQ(ads.Advert()->Countdown()->Text(), "Reward in 2 s");
}

TEST(LocalAdService, TheCloseButtonEndsTheAdvertEarly) {
    ReadyAds ready;
    LocalAdService& ads = ready.ads;
    test::EngineHarness& harness = ready.harness;
    ASSERT_TRUE(ads.Show(AdType::RewardedVideo, "wash_car"));
    harness.Step(2);
    ASSERT_NE(ads.Advert(), nullptr);

    // The tap goes through pointer input at the button's place on screen, so hit testing is
    // covered as well as the close action.
    Rect close = ads.Advert()->CloseButton()->GetComponent<RectTransform>()->ScreenRect();
    test::Pointer pointer{harness};
    pointer.Tap(close.Center());
    harness.Step();
    // There is no finished line: closing early must not count as a full play.
    EXPECT_EQ(ready.events.Take(), (std::vector<std::string>{"rewarded shown", "rewarded closed"}));
}

TEST(LocalAdService, RefusesWhatCannotBeShown) {
    test::EngineHarness harness;
    LogCapture log;
    LocalAdService& ads = *LocalAdService::Current();
    EventLog events(ads);

    // Without a key the service never starts, and no key is ever logged.
    ads.Initialize("", static_cast<uint32_t>(AdType::RewardedVideo));
    harness.Step(3);
    EXPECT_FALSE(ads.IsInitialized());
    EXPECT_TRUE(log.Has(LogLevel::Error, "no app key"));
    EXPECT_FALSE(ads.Show(AdType::RewardedVideo, "fuel_reward"));
    harness.Step();
    EXPECT_EQ(events.Take(), std::vector<std::string>{"rewarded show failed"});

    ads.Initialize("secret-key-1234", AdType::RewardedVideo | AdType::Interstitial);
    harness.Step();
    events.Take();
    for (const LogEntry& entry : log.Entries()) EXPECT_EQ(entry.text.find("secret-key-1234"), std::string::npos);

    // Nothing loaded; a banner was not initialised.
    EXPECT_FALSE(ads.Show(AdType::Interstitial, "periodic"));
    ads.Cache(AdType::Banner);
    // The Cache call above raises no event for a kind left out of Initialize, so just the two
    // refused shows are in the log.
    EXPECT_FALSE(ads.ShowBanner(BannerPosition::Top));
    harness.Step();
    EXPECT_EQ(events.Take(), (std::vector<std::string>{"interstitial show failed", "banner show failed"}));

    // A failed load is not retried by automatic loading until asked again.
    ads.Script().rewardedLoads = false;
    ads.SetAutoCache(AdType::RewardedVideo, true);
    harness.Step(5);
    EXPECT_EQ(events.Take(), std::vector<std::string>{"rewarded failed to load"});
    ads.Script().rewardedLoads = true;
    ads.Cache(AdType::RewardedVideo);
    harness.Step();
    EXPECT_EQ(events.Take(), std::vector<std::string>{"rewarded loaded"});

    // One full-screen advert at a time.
    ASSERT_TRUE(ads.Show(AdType::RewardedVideo, "trial_car"));
    harness.Step(3);
    events.Take();
    // Refused shows are not recorded: this one and the two full-screen ones earlier in the test
    // leave the count at 1.
    EXPECT_FALSE(ads.Show(AdType::RewardedVideo, "trial_car"));
    EXPECT_EQ(ads.ShowRequests().size(), 1u);
}

TEST(LocalAdService, TheBannerIsABandAcrossTheTop) {
    ReadyAds ready;
    LocalAdService& ads = ready.ads;
    test::EngineHarness& harness = ready.harness;
    ASSERT_TRUE(ads.IsLoaded(AdType::Banner));
    ASSERT_TRUE(ads.ShowBanner(BannerPosition::Top));
    harness.Step(2);
    EXPECT_EQ(ready.events.Take(), std::vector<std::string>{"banner shown"});
    ASSERT_NE(ads.Banner(), nullptr);
    Rect band = ads.Banner()->Title()->GetRectTransform().ParentRect()->ScreenRect();
    // Screen y grows upwards: on a screen 720 high the band starts at 604.8 and is 115.2 high,
    // ending at the top edge.
    EXPECT_NEAR(band.y, 720.0f * 0.84f, 0.01f);
    EXPECT_NEAR(band.height, 720.0f * 0.16f, 0.01f);
    EXPECT_EQ(ads.Banner()->Title()->Text(), "[ad_house_title]");
    ads.HideBanner();
    harness.Step();
    EXPECT_EQ(ads.Banner(), nullptr);
}
