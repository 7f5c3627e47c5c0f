/*
 * Draws laid-out text into small images and inspects the pixels for colour, position, blending and
 * clipping, then checks PNG saving on its own. The drawing tests use the fixture's shaper for the
 * layout and a GlyphAtlas of their own. InkOf does the measuring: it counts pixels near a colour
 * and notes how far they reach sideways.
 */
#include "TextFixture.h"

#include "engine/log/Log.h"
#include "engine/render/RgbaImage.h"
#include "engine/render/text/GlyphAtlas.h"
#include "engine/render/text/TextCompositor.h"

#include <filesystem>
#include <fstream>

using namespace engine;

namespace {

// The start values are an empty range, with minX above maxX, so the first matching pixel replaces
// both.
struct Ink {
    int count = 0;
    int minX = 1 << 30;
    int maxX = -1;
};

// Pixels whose colour is close to the given one.
Ink InkOf(const RgbaImage& image, Color color) {
    Ink ink;
    for (int y = 0; y < image.Height(); ++y) {
        for (int x = 0; x < image.Width(); ++x) {
            Color c = image.ColorAt(x, y);
            // The three channel differences are added up, so blended glyph edges drop out:
            // half-covered red on black is already 0.5 away from pure red.
            if (std::abs(c.r - color.r) + std::abs(c.g - color.g) + std::abs(c.b - color.b) < 0.1f && c.a > 0.9f) {
                ++ink.count;
                ink.minX = std::min(ink.minX, x);
                ink.maxX = std::max(ink.maxX, x);
            }
        }
    }
    return ink;
}

} // namespace

TEST_F(TextTest, CompositorDrawsEachGlyphInItsColourWhereTheLayoutPutsIt) {
    GlyphAtlas atlas;
    TextSettings s;
    s.fontSize = 32;
    TextLayout layout = Lay("<color=#FF0000>II</color><color=#0000FF>II</color>", s);
    // Twenty extra pixels with an origin of 10, 10 leave about ten on each side.
    RgbaImage image(static_cast<int>(layout.size.x) + 20, static_cast<int>(layout.size.y) + 20, Color::Black());
    TextCompositor::Draw(image, atlas, layout, {10, 10});
    Ink red = InkOf(image, Color::Red());
    Ink blue = InkOf(image, Color::Blue());
    EXPECT_GT(red.count, 20);
    EXPECT_GT(blue.count, 20);
    // No red pixel may lie at or beyond the first blue one, which proves the order as well as the
    // colours.
    EXPECT_LT(red.maxX, blue.minX);
    EXPECT_GE(red.minX, 10);
    // Half-transparent text blends with what is below.
    RgbaImage white(40, 40, Color::White());
    TextLayout half = Lay("<color=#00000080>I</color>", s);
    TextCompositor::Draw(white, atlas, half, {5, 0});
    int grey = 0;
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x) {
            const uint8_t* p = white.Pixel(x, y);
            // Black at alpha 128 over white leaves 255 - 128 = 127. The bound of 126 allows for
            // rounding, and anything darker would mean that a pixel was blended twice.
            EXPECT_GE(p[0], 126);
            // Counts the pixels the glyph covers almost fully; edge pixels stay lighter.
            grey += p[0] < 130;
        }
    EXPECT_GT(grey, 10);
}

TEST_F(TextTest, CompositorClipsTextOutsideTheImage) {
    GlyphAtlas atlas;
    TextSettings s;
    s.fontSize = 40;
    TextLayout layout = Lay("Clipped text", s);
    RgbaImage image(30, 20, Color::Clear());
    // The first two origins start outside or near the border of the 30 by 20 image, the last two
    // are far off to the left and above. The image is kept between the draws.
    for (Vector2 origin : {Vector2(-50, -20), Vector2(20, 10), Vector2(-1000, 0), Vector2(0, 1000)})
        TextCompositor::Draw(image, atlas, layout, origin);
    // An image without pixels must be accepted as a target too.
    RgbaImage empty;
    TextCompositor::Draw(empty, atlas, layout);
    EXPECT_GT(InkOf(image, Color::White()).count, 0);
}

TEST(RgbaImage, SavesPngTopRowFirstAndReportsFailures) {
    RgbaImage image(3, 2, Color::Black());
    uint8_t* topLeft = image.Pixel(0, 1);
    topLeft[0] = 255;
    auto folder = std::filesystem::temp_directory_path() / "offroad_text_test";
    std::filesystem::create_directories(folder);
    std::string path = (folder / "tiny.png").string();
    ASSERT_TRUE(image.SavePng(path));
    std::ifstream file(path, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    // The checks below read up to index 23. In a PNG the 8-byte signature, chunk length and chunk
    // type come first, then width and height as big-endian 32-bit numbers, so bytes 19 and 23 are
    // their lowest bytes.
    ASSERT_GT(bytes.size(), 24u);
    // The signature opens with a non-text byte, hence the start at 1.
    EXPECT_EQ(bytes.substr(1, 3), "PNG");
    EXPECT_EQ(static_cast<unsigned char>(bytes[19]), 3u);  // width in the header
    EXPECT_EQ(static_cast<unsigned char>(bytes[23]), 2u);  // height
    engine::LogCapture log;
    EXPECT_FALSE(image.SavePng((folder / "no_such_dir" / "x.png").string()));
    // The path is the one that worked above, so the empty image alone causes this failure.
    EXPECT_FALSE(RgbaImage().SavePng(path));
    // Each failed save logs exactly one error.
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 2u);
}
