/*
 * Follows analytics events from AnalyticsManager to the analytics.jsonl file in the harness data
 * folder. Init sends the launch event at once, while events from SendEvent wait in a buffer until
 * the application quits. The manager is reached through a static Instance, which a later Init
 * takes over and which is created on demand when there is none.
 */
#include "game/services/AnalyticsManager.h"

#include "engine/device/Application.h"
#include "engine/device/Files.h"
#include "engine/log/Log.h"
#include "engine/object/GameObject.h"
#include "engine/services/AnalyticsService.h"
#include "support/EngineHarness.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sstream>

using game::AnalyticsManager;
using game::GameConfig;

namespace {

class AnalyticsManagerTest : public testing::Test {
protected:
    AnalyticsManager* Make(const char* name = "Analytics") {
        auto* manager = engine::GameObject::Create(name)->AddComponent<AnalyticsManager>();
        auto config = std::make_shared<GameConfig>();
        config->analyticsID = "analytics-key-42";
        manager->gameConfig = engine::AssetRef<GameConfig>("config/GameConfig", config);
        return manager;
    }

    // Reads the file anew on each call, so a test can compare what is on disk before and after a
    // step. Each line has to be a complete JSON object, since a malformed one makes parse throw
    // and fails the test.
    std::vector<nlohmann::json> Lines() {
        std::vector<nlohmann::json> lines;
        std::istringstream text(engine::Files::Read(harness.DataDir() / "analytics.jsonl").text);
        for (std::string line; std::getline(text, line);) lines.push_back(nlohmann::json::parse(line));
        return lines;
    }

    engine::test::EngineHarness harness;
};

} // namespace

TEST_F(AnalyticsManagerTest, OnlyTheFirstLaunchIsNotAnUpdate) {
    // The flag tells whether this is the first launch, and the event stores its inverse: true here
    // gives isUpdate false.
    Make()->Init(true);
    ASSERT_EQ(Lines().size(), 1u) << "sent at once";
    EXPECT_EQ(Lines()[0]["event"], "game_started");
    EXPECT_EQ(Lines()[0]["isUpdate"], false);

    // A later launch of the same saved game.
    engine::LogCapture log;
    Make("Analytics 2")->Init(false);
    EXPECT_TRUE(log.Has(engine::LogLevel::Error, "AnalyticsManager Instance is not null before init!"));
    ASSERT_EQ(Lines().size(), 2u);
    EXPECT_EQ(Lines()[1]["isUpdate"], true);
    EXPECT_EQ(AnalyticsManager::Instance()->GetName(), "Analytics 2") << "the second replaces the first";
    // The configured key is needed to activate the service but must not end up in the event file.
    EXPECT_EQ(engine::Files::Read(harness.DataDir() / "analytics.jsonl").text.find("analytics-key-42"),
              std::string::npos);
}

TEST_F(AnalyticsManagerTest, QuittingFlushesWithoutTotals) {
    Make()->Init(true);
    AnalyticsManager::SendEvent("garage_opened", {{"car", "GAZ66"}, {"level", 3}});
    EXPECT_EQ(Lines().size(), 1u) << "buffered";
    // Quitting is what writes the buffered event, taking the file from one line to two. Its
    // arguments keep their JSON types, so the level is still the number 3.
    engine::Application::Quitting().Invoke();
    auto lines = Lines();
    ASSERT_EQ(lines.size(), 2u) << "no total_ events: nothing fills the totals";
    EXPECT_EQ(lines[1]["arguments"], (nlohmann::json{{"car", "GAZ66"}, {"level", 3}}));
}

TEST_F(AnalyticsManagerTest, InstanceIsMadeWhenMissing) {
    engine::LogCapture log;
    // Needs a state with no manager left over from another test, so Make is not called here. The
    // manager created this way has no GameConfig, which the Init call below relies on.
    AnalyticsManager* made = AnalyticsManager::Instance();
    ASSERT_NE(made, nullptr);
    EXPECT_TRUE(log.Has(engine::LogLevel::Info, "AnalyticsManager IS NULL. Creating new"));
    EXPECT_EQ(made->GetName(), "Analytics");
    EXPECT_EQ(AnalyticsManager::Instance(), made);

    // Without a configuration nothing is activated (and nothing breaks).
    made->Init(true);
    EXPECT_TRUE(log.Has(engine::LogLevel::Error, "has no GameConfig"));
    EXPECT_FALSE(engine::AnalyticsService::Current().IsActivated());
}
