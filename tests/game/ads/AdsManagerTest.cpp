/*
 * Runs the advert manager against a scripted local ad service and checks what its callers are
 * told. The fixture builds the engine harness, the configuration and the manager, and its Start
 * steps until the adverts are loaded. A test scripts how the viewer or service behaves, requests
 * an advert and steps the harness, because the service's events arrive on later frames. A request
 * answers in two ways: it returns 0 when accepted and 1 when refused, and a code may reach the
 * callback. IsAdPlaying and Instance are static, so they are shared by all managers.
 */
#include "engine/log/Log.h"
#include "engine/object/GameObject.h"
#include "engine/services/LocalAdService.h"
#include "engine/time/Time.h"
#include "game/ads/AdsManager.h"
#include "game/services/RLM.h"
#include "support/EngineHarness.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace engine;
using game::AdsManager;
using game::GameConfig;

namespace {

// A manager on the scripted local service.
struct AdsFixture {
    // Declared first, so the engine exists before the next member asks for the current service,
    // and is torn down after the other members.
    test::EngineHarness harness;
    LocalAdService& service = *LocalAdService::Current();
    std::shared_ptr<GameConfig> config = std::make_shared<GameConfig>();
    // Not owned here: the component belongs to its game object.
    AdsManager* ads = nullptr;

    explicit AdsFixture(std::string appKey = "test-key") {
        config->appKey = std::move(appKey);
        ads = GameObject::Create("Ads")->AddComponent<AdsManager>();
        // The component already exists at this point, so the configuration has to be in place
        // before Init, not before the manager wakes.
        ads->config = AssetRef<GameConfig>("config/GameConfig", config);
    }
    // Initialised, with an interstitial, a rewarded video and the banner loaded.
    void Start() {
        // One step makes the service ready and two more load the adverts. Scripted load results
        // therefore have to be set before Start.
        ads->Init({});
        harness.Step(3);
    }
};

// The codes a callback received.
struct Codes {
    std::vector<int> got;
    // The callback keeps a pointer to this object, so a Codes has to stay in place until the last
    // answer can have come.
    AdsManager::ResultCallback Callback() {
        return [this](int code) { got.push_back(code); };
    }
};

} // namespace

TEST(AdsManager, WithoutConfigurationOrKeyInitEndsAtOnceAndNothingShows) {
    for (bool withConfig : {false, true}) {
        AdsFixture fixture("");
        LogCapture log;
        // The first round removes the configuration altogether; the second keeps it with the key
        // given to the fixture.
        if (!withConfig) fixture.ads->config = {};
        int initCalls = 0;
        fixture.ads->Init([&] { ++initCalls; });
        // The callback runs inside Init even though nothing was set up, so a caller waiting for it
        // is not held up. The later count shows it does not run again.
        EXPECT_EQ(initCalls, 1);
        EXPECT_EQ(log.Count(LogLevel::Error, "[AdsManager]"), 1u);
        fixture.harness.Step(5);
        EXPECT_EQ(initCalls, 1);
        EXPECT_FALSE(fixture.service.IsInitialized());

        Codes codes;
        EXPECT_EQ(fixture.ads->PlayReward("fuel_reward", codes.Callback(), 0), 1);
        EXPECT_EQ(codes.got, std::vector<int>{AdsManager::CODE_FAILED});
        EXPECT_TRUE(log.Has(LogLevel::Info, "[AdsManger] Rewarded NOT loaded"));
        // A refused interstitial only returns 1. Unlike a refused reward it does not call back, so
        // the list still holds one code afterwards.
        EXPECT_EQ(fixture.ads->PlayInter("periodic", codes.Callback()), 1);
        fixture.harness.Step(3);
        EXPECT_EQ(codes.got.size(), 1u);
        EXPECT_FALSE(fixture.ads->BannerActive());
        EXPECT_EQ(fixture.service.Banner(), nullptr);
    }
}

TEST(AdsManager, InitEndsWhenTheServiceIsReadyAndTheBannerComesUpOnce) {
    AdsFixture fixture;
    std::vector<bool> bannerStates;
    // Subscribed before Init so that the banner's first appearance is recorded too.
    fixture.ads->OnBannerStateChanged.Subscribe([&](bool on) { bannerStates.push_back(on); });
    int initCalls = 0;
    fixture.ads->Init([&] { ++initCalls; });
    // With a usable configuration the callback waits for the service, which is ready one step
    // later.
    EXPECT_EQ(initCalls, 0);
    fixture.harness.Step();
    EXPECT_EQ(initCalls, 1);
    fixture.harness.Step(2);
    EXPECT_TRUE(fixture.ads->IsRewardedAdReady());
    EXPECT_TRUE(fixture.service.IsLoaded(AdType::Interstitial));
    EXPECT_TRUE(fixture.ads->BannerActive());
    EXPECT_NE(fixture.service.Banner(), nullptr);

    // A second shown event changes nothing; a failed show takes the banner down.
    fixture.ads->ShowBanner(BannerPosition::Top);
    fixture.harness.Step();
    fixture.service.Script().bannerShows = false;
    fixture.ads->ShowBanner(BannerPosition::Top);
    fixture.harness.Step();
    // Three shows were asked for, but only changes of state are reported: up once, then down when
    // the last show fails.
    EXPECT_EQ(bannerStates, (std::vector<bool>{true, false}));
    EXPECT_EQ(initCalls, 1);
}

TEST(AdsManager, EveryRewardedOutcomeAnswersOnceWithItsCode) {
    // One row of the table: the scripted viewer action, whether the video loads, the value
    // PlayReward returns, the codes expected in the end and the counter's final value.
    struct Case {
        const char* name;
        AdViewerAction action;
        bool loads;
        int returned;
        std::vector<int> codes;
        int counterAfter;
    };
    // Closing early counts as success, while expiry answers with a failure. A finished or expired
    // video leaves the counter at -1 and a click takes off one more, giving -2. A video that never
    // appears leaves it at 0.
    const Case cases[] = {
        {"watched", AdViewerAction::Watch, true, 0, {AdsManager::CODE_SUCCESS}, -1},
        {"closed early", AdViewerAction::CloseEarly, true, 0, {AdsManager::CODE_SUCCESS}, -1},
        {"clicked, then closed", AdViewerAction::Click, true, 0, {AdsManager::CODE_SUCCESS}, -2},
        {"expired", AdViewerAction::Expire, true, 0, {AdsManager::CODE_FAILED}, -1},
        {"failed to show", AdViewerAction::FailToShow, true, 0, {AdsManager::CODE_FAILED}, 0},
        {"hanging", AdViewerAction::Hang, true, 0, {}, 0},
        {"not loaded", AdViewerAction::Watch, false, 1, {AdsManager::CODE_FAILED}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AdsFixture fixture;
        fixture.service.Script().rewardedLoads = c.loads;
        fixture.service.Script().rewarded = c.action;
        fixture.service.Script().advertSeconds = 1.0f;
        fixture.Start();
        // Taken after the first load, so a higher count later means a new video was requested.
        const int loadsBefore = fixture.service.CacheRequests(AdType::RewardedVideo);

        Codes codes;
        EXPECT_EQ(fixture.ads->PlayReward("fuel_reward", codes.Callback(), 0), c.returned);
        // A refusal answers inside the call and asks for a new load. An accepted request must
        // answer only later, so a caller can finish its own work after the call.
        if (c.returned == 1) {
            EXPECT_EQ(codes.got, c.codes) << "answered before the return";
            EXPECT_GT(fixture.service.CacheRequests(AdType::RewardedVideo), loadsBefore);
        } else {
            EXPECT_TRUE(codes.got.empty()) << "never inside the call";
        }
        // Long enough for the 1 s advert but well short of the start time-out, so the hanging case
        // has no code yet.
        fixture.harness.StepSeconds(2.0);
        EXPECT_EQ(codes.got, c.codes);
        EXPECT_EQ(fixture.ads->ConsecutiveAdsCounter, c.counterAfter);
        EXPECT_FALSE(AdsManager::IsAdPlaying);
    }
}

TEST(AdsManager, IsAdPlayingSpansTheVideoOnScreen) {
    AdsFixture fixture;
    // The house advert takes its texts from the language table, so the language is set before the
    // first show.
    game::RLM::Init(game::ELanguage::English);
    fixture.service.Script().advertSeconds = 1.0f;
    fixture.Start();
    Codes codes;
    ASSERT_EQ(fixture.ads->PlayReward("wash_car", codes.Callback(), 0), 0);
    // Accepting the request is not enough: the flag rises with the shown event, one step later.
    EXPECT_FALSE(AdsManager::IsAdPlaying);
    fixture.harness.Step();
    EXPECT_TRUE(AdsManager::IsAdPlaying);
    // The house advert in the interface language.
    ASSERT_NE(fixture.service.Advert(), nullptr);
    EXPECT_EQ(fixture.service.Advert()->Title()->Text(), "Offroad Pro");
    EXPECT_EQ(fixture.service.Advert()->Countdown()->Text(), "Reward in 1 s");

    LogCapture log;
    Codes refused;
    EXPECT_EQ(fixture.ads->PlayReward("trial_car", refused.Callback(), 0), 1);
    EXPECT_EQ(refused.got, std::vector<int>{AdsManager::CODE_FAILED});
    EXPECT_TRUE(log.Has(LogLevel::Info, "[AdsManager] IsAdPlaying!"));
    // The same list is passed to both refused requests. Only the reward adds a code to it, hence
    // the size of 1 at the end.
    EXPECT_EQ(fixture.ads->PlayInter("periodic", refused.Callback()), 1);

    fixture.harness.StepSeconds(1.5);
    EXPECT_FALSE(AdsManager::IsAdPlaying);
    EXPECT_EQ(codes.got, std::vector<int>{AdsManager::CODE_SUCCESS});
    EXPECT_EQ(refused.got.size(), 1u);
}

TEST(AdsManager, ASecondRequestWhileOneIsPendingIsRefusedAtOnce) {
    for (AdViewerAction action : {AdViewerAction::Watch, AdViewerAction::Hang}) {
        AdsFixture fixture;
        fixture.service.Script().rewarded = action;
        fixture.service.Script().advertSeconds = 1.0f;
        fixture.Start();
        Codes first;
        Codes second;
        ASSERT_EQ(fixture.ads->PlayReward("fuel_reward", first.Callback(), 0), 0);
        // Before the first video's shown event, and a while into a service that never answers.
        if (action == AdViewerAction::Hang) fixture.harness.StepSeconds(AdsManager::RewardStartTimeout / 2);
        // In the watched case the first video is not on screen yet and IsAdPlaying is still false,
        // so the refusal has to come from the pending request itself.
        EXPECT_EQ(fixture.ads->PlayReward("wash_car", second.Callback(), 0), 1);
        EXPECT_EQ(second.got, std::vector<int>{AdsManager::CODE_FAILED});

        // For the hanging service this makes 5 + 2 = 7 s, still inside the 10 s time-out, so the
        // first request stays unanswered.
        fixture.harness.StepSeconds(2.0);
        // The refused request never reached the service.
        EXPECT_EQ(fixture.service.ShowRequests(), (std::vector<std::string>{"banner", "rewarded:fuel_reward"}));
        EXPECT_EQ(second.got.size(), 1u);
        if (action == AdViewerAction::Watch) EXPECT_EQ(first.got, std::vector<int>{AdsManager::CODE_SUCCESS});
        else EXPECT_TRUE(first.got.empty());
    }
}

// A service that reports neither a start nor a failure: the request fails
// after the time-out in real time (also with the game paused) and the next one
// goes through; nothing of the failed chain is owed to it. A service that
// refuses the show is the same for the next request.
TEST(AdsManager, ARewardedVideoThatNeverStartsFailsAfterTheTimeOut) {
    for (AdViewerAction action : {AdViewerAction::Hang, AdViewerAction::FailToShow}) {
        SCOPED_TRACE(action == AdViewerAction::Hang ? "hang" : "fail to show");
        AdsFixture fixture;
        fixture.service.Script().rewarded = action;
        fixture.service.Script().advertSeconds = 1.0f;
        fixture.Start();
        // With the time scale at zero, a time-out counted in game time would never run out.
        Time::SetTimeScale(0.0f);
        LogCapture log;
        Codes first;
        // Two videos are asked for, so there is something owed that the failure has to clear.
        ASSERT_EQ(fixture.ads->PlayReward("trial_car", first.Callback(), 2), 0);
        if (action == AdViewerAction::Hang) {
            // Stops at 9 s, just before the time-out; the 2 s that follow carry it to 11 s.
            fixture.harness.StepSeconds(AdsManager::RewardStartTimeout - 1.0);
            EXPECT_TRUE(first.got.empty());
        }
        fixture.harness.StepSeconds(2.0);
        EXPECT_EQ(first.got, std::vector<int>{AdsManager::CODE_FAILED});
        // One check for both cases: the warning has to be there for the hang and absent when the
        // service reports the failure itself.
        EXPECT_EQ(log.Has(LogLevel::Warning, "[AdsManager] The rewarded video did not start within 10 s"),
                  action == AdViewerAction::Hang);
        // A count left over here would make the next request play an extra video before it
        // answers.
        EXPECT_EQ(fixture.ads->ConsecutiveAdsCounter, 0);

        fixture.service.Script().rewarded = AdViewerAction::Watch;
        Codes second;
        ASSERT_EQ(fixture.ads->PlayReward("fuel_reward", second.Callback(), 0), 0);
        fixture.harness.StepSeconds(2.0);
        EXPECT_EQ(second.got, std::vector<int>{AdsManager::CODE_SUCCESS}) << "one video, not the old chain";
        // Waits two more time-outs, so a timer left running from either request would show up as a
        // second code.
        fixture.harness.StepSeconds(AdsManager::RewardStartTimeout * 2);
        EXPECT_EQ(first.got.size(), 1u);
        EXPECT_EQ(second.got.size(), 1u);
        EXPECT_EQ(fixture.service.ShowRequests(),
                  (std::vector<std::string>{"banner", "rewarded:trial_car", "rewarded:fuel_reward"}));
    }
}

TEST(AdsManager, AChainShowsTheFurtherVideosBeforeAnsweringOnce) {
    AdsFixture fixture;
    fixture.service.Script().advertSeconds = 1.0f;
    fixture.Start();
    Codes codes;
    // The last argument is the number of videos in the chain: 2 means the named one and one more,
    // which is requested as get_car. With 0 a single video still plays.
    ASSERT_EQ(fixture.ads->PlayReward("trial_car", codes.Callback(), 2), 0);
    fixture.harness.StepSeconds(2.0);
    // The first video has ended by now, but the caller hears nothing until the chain is complete.
    EXPECT_TRUE(codes.got.empty());
    fixture.harness.StepSeconds(2.0);
    EXPECT_EQ(codes.got, std::vector<int>{AdsManager::CODE_SUCCESS});
    EXPECT_EQ(fixture.service.ShowRequests(),
              (std::vector<std::string>{"banner", "rewarded:trial_car", "rewarded:get_car"}));

    // With nothing owed, no further video is ever asked for.
    ASSERT_EQ(fixture.ads->PlayReward("fuel_reward", codes.Callback(), 0), 0);
    fixture.harness.StepSeconds(4.0);
    // The banner, the two videos of the chain and this single one.
    EXPECT_EQ(fixture.service.ShowRequests().size(), 4u);
    EXPECT_EQ(fixture.ads->ConsecutiveAdsCounter, -1);
}

TEST(AdsManager, InterstitialsAnswerTheirOwnCallback) {
    AdsFixture fixture;
    fixture.service.Script().advertSeconds = 1.0f;
    fixture.Start();
    Codes shown;
    Codes refused;
    ASSERT_EQ(fixture.ads->PlayInter("periodic", shown.Callback()), 0);
    // Unlike a reward, an interstitial raises the flag inside the call, before any step.
    EXPECT_TRUE(AdsManager::IsAdPlaying);
    EXPECT_EQ(fixture.ads->PlayInter("periodic", refused.Callback()), 1);
    const int loadsBefore = fixture.service.CacheRequests(AdType::Interstitial);
    fixture.harness.StepSeconds(2.0);
    EXPECT_EQ(shown.got, std::vector<int>{AdsManager::CODE_SUCCESS});
    EXPECT_TRUE(refused.got.empty());
    EXPECT_FALSE(AdsManager::IsAdPlaying);
    // The next one is asked for after a close.
    EXPECT_GT(fixture.service.CacheRequests(AdType::Interstitial), loadsBefore);
    fixture.harness.Step();
    ASSERT_TRUE(fixture.service.IsLoaded(AdType::Interstitial));

    // The advert is already loaded; the script is read when it is shown, so the change still
    // applies to it.
    fixture.service.Script().interstitial = AdViewerAction::FailToShow;
    Codes failed;
    // The return value only says that the show was requested. The failure comes through the
    // callback a step later.
    ASSERT_EQ(fixture.ads->PlayInter("periodic", failed.Callback()), 0);
    fixture.harness.Step();
    EXPECT_EQ(failed.got, std::vector<int>{AdsManager::CODE_FAILED});
    EXPECT_FALSE(AdsManager::IsAdPlaying);

    LogCapture log;
    // The failed show used up the loaded advert, so this request is refused, again without a code.
    EXPECT_EQ(fixture.ads->PlayInter("periodic", failed.Callback()), 1);
    EXPECT_TRUE(log.Has(LogLevel::Info, "Interstitial NOT loaded"));
    fixture.harness.Step(3);
    EXPECT_EQ(failed.got.size(), 1u);
}

TEST(AdsManager, TheFirstManagerToWakeIsTheInstance) {
    AdsFixture fixture;
    // A manager that wakes later must leave the instance as it is.
    AdsManager* second = GameObject::Create("More ads")->AddComponent<AdsManager>();
    EXPECT_EQ(AdsManager::Instance.Get(), fixture.ads);
    Object::Destroy(&fixture.ads->GetGameObject());
    // The destruction takes effect during the step, so the instance is checked after it.
    fixture.harness.Step();
    // The reference becomes empty; the second manager does not take over.
    EXPECT_FALSE(AdsManager::Instance);
    EXPECT_NE(second, nullptr);
}
