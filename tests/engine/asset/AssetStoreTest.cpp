/*
 * Checks how the asset store turns names into shared objects: JSON content read into record types,
 * kinds built by a registered loader, and objects put in directly. The harness owns a runtime
 * whose store the static Assets calls reach, so content added through the harness is what a later
 * Load finds. Records are read through their Fields visitor, and nested references resolve by
 * asset name. The tests also pin down that results and failures are remembered, so the order of
 * AddContent, SetLoader, Forget and Load matters.
 */
#include "engine/asset/AssetRef.h"
#include "engine/asset/Assets.h"
#include "engine/log/Log.h"
#include "support/EngineHarness.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

namespace {

struct AudioSettings {
    float Volume = 1.0f;
    // The visitor gets a reference to the member itself, which lets a reader fill it in. The
    // string is the JSON key, so renaming it breaks existing content.
    template <class V>
    void Fields(V& v) {
        v.Field("Volume", Volume);
    }
};

struct MainConfig {
    int Version = 0;
    AssetRef<AudioSettings> Audio;
    std::vector<AssetRef<AudioSettings>> Extra;
    // MainConfig is still incomplete here, so AssetRef must be usable without knowing the size of
    // its target.
    AssetRef<MainConfig> Self;
    template <class V>
    void Fields(V& v) {
        v.Field("Version", Version);
        v.Field("Audio", Audio);
        v.Field("Extra", Extra);
        v.Field("Self", Self);
    }
};

// Has no Fields method, so it cannot be read as a JSON record and needs a loader or Put.
struct Sprite {
    std::string source;
};

class AssetsTest : public ::testing::Test {
protected:
    test::EngineHarness harness;
};

TEST_F(AssetsTest, RecordsLoadOnceThroughTheirFieldsWithNestedAssetsByName) {
    harness.AddContent("config/Main.json",
                       R"({"Version": 3, "Audio": "config/Audio", "Extra": [null, "config/Audio"], "Self": "config/Main"})");
    harness.AddContent("config/Audio.json", R"({"Volume": 0.25})");
    auto main = Assets::Load<MainConfig>("config/Main");
    ASSERT_TRUE(main);
    EXPECT_EQ(main->Version, 3);
    ASSERT_TRUE(main->Audio);
    EXPECT_FLOAT_EQ(main->Audio->Volume, 0.25f);
    EXPECT_FALSE(main->Extra[0]);
    EXPECT_EQ(main->Extra[1].Get(), main->Audio.Get()) << "one shared instance per name";
    // Main names itself, so the reference has to resolve to the instance being loaded rather than
    // start a second load.
    EXPECT_EQ(main->Self.Get(), main.get()) << "records may refer to each other";
    EXPECT_EQ(Assets::Load<MainConfig>("config/Main"), main);
    // The shared record is mutable; everyone sees the change.
    main->Audio->Volume = 0.5f;
    EXPECT_FLOAT_EQ(Assets::Load<AudioSettings>("config/Audio")->Volume, 0.5f);
}

TEST_F(AssetsTest, MissingAndMalformedAssetsLogOnceAndGiveNothing) {
    LogCapture capture;
    EXPECT_FALSE(Assets::Load<AudioSettings>("config/Nowhere"));
    EXPECT_FALSE(Assets::Load<AudioSettings>("config/Nowhere"));
    EXPECT_EQ(capture.Count(LogLevel::Error, "Missing asset \"config/Nowhere\""), 1u);

    // Valid JSON with a value of the wrong type: the message names the field. The next case fails
    // earlier, in parsing.
    harness.AddContent("config/Bad.json", R"({"Volume": "loud"})");
    EXPECT_FALSE(Assets::Load<AudioSettings>("config/Bad"));
    EXPECT_TRUE(capture.Has(LogLevel::Error, "Malformed asset \"config/Bad\": Volume: expected a number"));
    harness.AddContent("config/Broken.json", R"({"Volume": )");
    EXPECT_FALSE(Assets::Load<AudioSettings>("config/Broken"));
    EXPECT_TRUE(capture.Has(LogLevel::Error, "Malformed asset \"config/Broken\": malformed JSON"));

    // Fixing the content and forgetting the failure lets it load.
    harness.AddContent("config/Bad.json", R"({"Volume": 0.1})");
    harness.GetRuntime().Assets().Forget("config/Bad");
    ASSERT_TRUE(Assets::Load<AudioSettings>("config/Bad"));
}

TEST_F(AssetsTest, OtherKindsComeFromRegisteredLoadersOrFromPut) {
    LogCapture capture;
    EXPECT_FALSE(Assets::Load<Sprite>("ui/icon"));
    EXPECT_TRUE(capture.Has(LogLevel::Error, "Missing asset \"ui/icon\""));

    AssetStore& store = harness.GetRuntime().Assets();
    int calls = 0;
    store.SetLoader<Sprite>([&calls](AssetStore& s, const std::string& name) -> std::shared_ptr<Sprite> {
        ++calls;
        if (!s.Content().Exists(name + ".png")) return nullptr;
        return std::make_shared<Sprite>(Sprite{name + ".png"});
    });
    harness.AddContent("ui/wheel.png", "not really a png");
    EXPECT_EQ(Assets::Load<Sprite>("ui/wheel")->source, "ui/wheel.png");
    EXPECT_TRUE(Assets::Load<Sprite>("ui/wheel"));
    // Two loads of the same name ran the loader once; the second was answered from the store.
    EXPECT_EQ(calls, 1);

    store.Put("ui/made", std::make_shared<Sprite>(Sprite{"in memory"}));
    EXPECT_EQ(Assets::Load<Sprite>("ui/made")->source, "in memory");
}

} // namespace
