// The loading screen's pictures as the content has them: full size, and the
// status line readable on each one over its plate.
#include "engine/asset/AssetStore.h"
#include "engine/log/Log.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Sprite.h"
#include "support/EngineHarness.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>

namespace {

// Relative luminance of an sRGB colour (0..1 channels).
double Luminance(double r, double g, double b) {
    // Channels are stored gamma-encoded and must be made linear before they are weighted. The
    // weights add up to 1, so white gives 1 and black gives 0.
    auto linear = [](double c) { return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    return 0.2126 * linear(r) + 0.7152 * linear(g) + 0.0722 * linear(b);
}

// The order of the arguments does not matter. Equal luminances give 1, and white on black gives
// 1.05 / 0.05 = 21, the largest possible ratio.
double Contrast(double a, double b) { return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05); }

// The object of the boot scene with this name, found anywhere in its tree.
const nlohmann::json* FindObject(const nlohmann::json& objects, const std::string& name) {
    // Depth first: an object is compared before its children, and the first match wins. The result
    // points into the JSON passed in, which must outlive it.
    for (const auto& o : objects) {
        if (o.value("name", "") == name) return &o;
        if (o.contains("children"))
            if (const nlohmann::json* found = FindObject(o["children"], name)) return found;
    }
    return nullptr;
}

const nlohmann::json* FindComponent(const nlohmann::json& object, const std::string& type) {
    // The object must have a "components" entry, since a lookup by key in const JSON cannot add a
    // missing one.
    for (const auto& c : object["components"])
        if (c.value("type", "") == type) return &c;
    return nullptr;
}

TEST(LoadingPictures, EachIsFullSizeAndTheStatusLineReadsOnItsPlate) {
    std::ifstream file(std::filesystem::path(OFFROAD_CONTENT_DIR) / "scenes" / "Boot.json");
    const nlohmann::json boot = nlohmann::json::parse(file);
    const nlohmann::json* manager = nullptr;
    const nlohmann::json* loading = FindObject(boot["objects"], "Loading");
    ASSERT_NE(loading, nullptr);
    manager = FindComponent(*loading, "LoadingManager");
    ASSERT_NE(manager, nullptr);
    const nlohmann::json* plateObject = FindObject(boot["objects"], "StatusPlate");
    const nlohmann::json* statusObject = FindObject(boot["objects"], "Status");
    ASSERT_NE(plateObject, nullptr);
    ASSERT_NE(statusObject, nullptr);
    const nlohmann::json& plate = (*FindComponent(*plateObject, "Image"))["fields"]["color"];
    const double plateAlpha = plate["a"];
    // The label is white unless the scene says otherwise; it sits inside the plate.
    const nlohmann::json& label = (*FindComponent(*statusObject, "Label"))["fields"];
    double lr = 1, lg = 1, lb = 1;
    if (label.contains("color")) lr = label["color"]["r"], lg = label["color"]["g"], lb = label["color"]["b"];
    const double text = Luminance(lr, lg, lb);
    const auto& statusRect = (*FindComponent(*statusObject, "RectTransform"))["fields"];
    const double plateHeight = (*FindComponent(*plateObject, "RectTransform"))["fields"]["sizeDelta"]["y"];
    // The line's offset plus its height must stay within the plate, or text would reach beyond the
    // rows measured below.
    EXPECT_LE(statusRect["anchoredPosition"]["y"].get<double>() + statusRect["sizeDelta"]["y"].get<double>(), plateHeight);

    engine::test::EngineHarness harness;
    engine::LogCapture log;
    engine::AssetStore& assets = harness.GetRuntime().Assets();
    const auto& pictures = (*manager)["fields"]["loadingBackground"];
    ASSERT_GE(pictures.size(), 3u);
    for (const auto& name : pictures) {
        SCOPED_TRACE(name.get<std::string>());
        auto sprite = assets.Load<engine::Sprite>(name.get<std::string>());
        ASSERT_NE(sprite, nullptr);
        EXPECT_GE(sprite->rect.width, 1920.0f);
        EXPECT_GE(sprite->rect.height, 1080.0f);
        auto texture = assets.Load<engine::Texture2D>(sprite->texture);
        ASSERT_NE(texture, nullptr);
        // The rows under the plate (the picture fills the 1080-high canvas).
        const int x0 = static_cast<int>(sprite->rect.x), y0 = static_cast<int>(sprite->rect.y);
        // Converts the plate's height from canvas units to picture rows: a plate 108 high over a
        // picture 2160 high covers 108 / 1080 * 2160 = 216 rows. Rounding up includes a row that
        // is only partly covered.
        const int rows = static_cast<int>(std::ceil(plateHeight / 1080.0 * sprite->rect.height));
        double worst = 1e9;
        // Every second row and every third column is sampled, about one pixel in six, to keep
        // large pictures quick.
        for (int y = y0; y < y0 + rows; y += 2)
            for (int x = x0; x < x0 + static_cast<int>(sprite->rect.width); x += 3) {
                // Four bytes per pixel, row after row. The cast makes the index arithmetic run in
                // size_t.
                const uint8_t* p = &texture->Data()[(static_cast<size_t>(y) * texture->Width() + x) * 4];
                // Ordinary alpha blending on the encoded values: a black plate with alpha 0.5 over
                // a white pixel gives 0.5. Luminance makes the result linear afterwards.
                auto over = [&](double picture, double tint) { return tint * plateAlpha + picture / 255.0 * (1.0 - plateAlpha); };
                const double back = Luminance(over(p[0], plate["r"]), over(p[1], plate["g"]), over(p[2], plate["b"]));
                worst = std::min(worst, Contrast(text, back));
            }
        // The worst sampled pixel decides, not the average, so a single spot too close to the
        // text's luminance fails the picture.
        EXPECT_GE(worst, 4.5);
    }
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
}

} // namespace
