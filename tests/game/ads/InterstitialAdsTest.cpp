/*
 * Runs the advert components against a scripted local service and counts one-second frames until a
 * request appears. TimerFixture brings the manager up first and adds the timer afterwards; the
 * tests then step the harness and read the service's list of show requests. The banner test does
 * without the fixture, because it varies the order in which manager and resizer come up.
 */
#include "engine/log/Log.h"
#include "engine/object/GameObject.h"
#include "engine/services/LocalAdService.h"
#include "engine/time/Time.h"
#include "engine/ui/RectTransform.h"
#include "game/ads/AdsManager.h"
#include "game/ads/InterstitialAds.h"
#include "game/ads/UIToBannerResizer.h"
#include "support/EngineHarness.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

using namespace engine;
using namespace game;

namespace {

// A ready manager and a timer with a period of 600 s, on frames of one second.
struct TimerFixture {
    test::EngineHarness harness{1.0};
    // Must stay below harness: members are initialised in order, and the service is looked up once
    // the harness exists.
    LocalAdService& service = *LocalAdService::Current();
    std::shared_ptr<GameConfig> config = std::make_shared<GameConfig>();
    AdsManager* ads = nullptr;
    InterstitialAds* timer = nullptr;

    explicit TimerFixture(bool interstitialLoads = true) {
        service.Script().interstitialLoads = interstitialLoads;
        config->appKey = "test-key";
        config->intersDelaySeconds = 600.0f;
        service.Script().advertSeconds = 1.0f;
        GameObject* object = GameObject::Create("Ads");
        ads = object->AddComponent<AdsManager>();
        ads->config = AssetRef<GameConfig>("config/GameConfig", config);
        ads->Init({});
        harness.Step(3);
        // Added after the manager's three frames, so that set-up does not eat into the first
        // period.
        timer = object->AddComponent<InterstitialAds>();
        timer->config = ads->config;
        harness.Step();  // the timer starts
    }
    int Interstitials() const {
        int count = 0;
        for (const std::string& request : service.ShowRequests()) count += request == "interstitial:periodic";
        return count;
    }
};

} // namespace

TEST(InterstitialAds, RequestsOnePerPeriodOfRealTimeEvenWhilePaused) {
    TimerFixture fixture;
    LogCapture log;
    Time::SetTimeScale(0.0f);
    // The fixture's last step counts too: 1 + 598 = 599 frames pass without a request, and the
    // 600th brings it.
    fixture.harness.Step(598);
    EXPECT_EQ(fixture.Interstitials(), 0);
    fixture.harness.Step();
    EXPECT_EQ(fixture.Interstitials(), 1);
    fixture.harness.Step(3);
    EXPECT_TRUE(log.Has(LogLevel::Info, "CLOSED INTER AD 0"));
    // The period stood still while the advert was on screen, then began again.
    EXPECT_GT(fixture.timer->delay, 597.0f);
    EXPECT_EQ(fixture.Interstitials(), 1);
}

TEST(InterstitialAds, ARewardedVideoRestartsThePeriod) {
    TimerFixture fixture;
    fixture.harness.Step(500);
    ASSERT_EQ(fixture.ads->PlayReward("fuel_reward", {}, 0), 0);
    fixture.harness.Step();  // shown
    // 1 + 500 + 1 + 598 = 1100 frames have now passed; a period that had not restarted would have
    // ended at frame 600.
    fixture.harness.Step(598);
    EXPECT_EQ(fixture.Interstitials(), 0);
    fixture.harness.Step(4);
    EXPECT_EQ(fixture.Interstitials(), 1);
}

TEST(InterstitialAds, ARefusedRequestWaitsAFullPeriod) {
    TimerFixture fixture(false);
    LogCapture log;
    // Lets the next one-second frame end the wait; the 600 expected below then shows a full reset.
    fixture.timer->delay = 1.0f;
    fixture.harness.Step();
    EXPECT_TRUE(log.Has(LogLevel::Info, "Interstitial NOT loaded"));
    EXPECT_EQ(fixture.Interstitials(), 0);
    EXPECT_FLOAT_EQ(fixture.timer->delay, 600.0f);
}

TEST(UIToBannerResizer, EndsTheRectangleBelowTheBannerWhileItIsShown) {
    for (bool managerFirst : {true, false}) {
        test::EngineHarness harness;
        LocalAdService& service = *LocalAdService::Current();
        GameObject* panel = GameObject::Create("Panel");
        auto* rect = panel->AddComponent<RectTransform>();
        rect->SetAnchors(Vector2(0.2f, 0.0f), Vector2(0.8f, 1.0f));
        // Kept inactive until rect is assigned, so that activation below happens at a chosen
        // point, before or after the manager is made.
        panel->SetActive(false);
        auto* resizer = panel->AddComponent<UIToBannerResizer>();
        resizer->rect = rect;

        auto config = std::make_shared<GameConfig>();
        config->appKey = "test-key";
        auto makeManager = [&] {
            auto* ads = GameObject::Create("Ads")->AddComponent<AdsManager>();
            ads->config = AssetRef<GameConfig>("config/GameConfig", config);
            ads->Init({});
        };
        if (managerFirst) makeManager();
        panel->SetActive(true);
        if (!managerFirst) makeManager();
        harness.Step(3);
        ASSERT_NE(service.Banner(), nullptr);
        // Only a panel activated after the manager exists gives way, its top anchor dropping from
        // 1.0 to 0.84. In the other order the banner exists too, yet the anchor stays at 1.0.
        EXPECT_FLOAT_EQ(rect->AnchorMax().y, managerFirst ? 0.84f : 1.0f);
        EXPECT_FLOAT_EQ(rect->AnchorMax().x, 0.8f);

        AdsManager::Instance->HideBanner();
        EXPECT_FLOAT_EQ(rect->AnchorMax().y, 1.0f);
    }
}
