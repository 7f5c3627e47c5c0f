#include "engine/render/RgbaImage.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

using namespace engine;

namespace {

std::vector<uint8_t> ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(Texture, PngKeepsRowsBottomFirst) {
    testsupport::TempFolder folder;
    RgbaImage image(3, 2, Color::Black());
    image.Pixel(0, 0)[0] = 255;  // bottom left red
    image.Pixel(2, 1)[2] = 255;  // top right blue
    ASSERT_TRUE(image.SavePng((folder / "corners.png").string()));
    std::vector<uint8_t> bytes = ReadFile(folder / "corners.png");

    Texture2D rgba;
    ASSERT_TRUE(rgba.LoadImage(bytes));
    EXPECT_EQ(rgba.Width(), 3);
    EXPECT_EQ(rgba.Height(), 2);
    EXPECT_EQ(rgba.GetPixel(0, 0), Color(1, 0, 0, 1));
    EXPECT_EQ(rgba.GetPixel(2, 1), Color(0, 0, 1, 1));
    uint32_t version = rgba.Version();

    // Single-channel textures keep the grey level; Alpha8 the alpha.
    Texture2D grey(1, 1, TextureFormat::R8);
    ASSERT_TRUE(grey.LoadImage(bytes));
    EXPECT_EQ(grey.Data().size(), 6u);
    EXPECT_GT(grey.GetPixel(0, 0).r, 0.2f);
    EXPECT_EQ(grey.GetPixel(1, 0).r, 0.0f);

    std::string error;
    std::vector<uint8_t> broken(bytes.begin(), bytes.begin() + 20);
    EXPECT_FALSE(rgba.LoadImage(broken, &error));
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(rgba.Version(), version);  // left as it was
    EXPECT_EQ(rgba.Width(), 3);
}

// The PNG's bytes with the header claiming another size (and a matching checksum).
std::vector<uint8_t> WithClaimedSize(std::vector<uint8_t> png, uint32_t width, uint32_t height) {
    auto put = [&](size_t at, uint32_t v) {
        for (int i = 0; i < 4; ++i) png[at + i] = static_cast<uint8_t>(v >> (24 - 8 * i));
    };
    put(16, width);
    put(20, height);
    uint32_t crc = 0xFFFFFFFFu;
    for (size_t i = 12; i < 29; ++i) {  // the chunk type and its 13 bytes
        crc ^= png[i];
        for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    put(29, ~crc);
    return png;
}

// Content packed to be read fast holds the same pixels as a small file, with
// its image data stored rather than deflated (bigger on disk).
TEST(Texture, PngPackedFastToReadHoldsTheSamePixels) {
    testsupport::TempFolder folder;
    RgbaImage image(64, 48, Color::Black());
    for (int y = 0; y < image.Height(); ++y)
        for (int x = 0; x < image.Width(); ++x) {
            uint8_t* p = image.Pixel(x, y);
            p[0] = static_cast<uint8_t>(x * 4);
            p[1] = static_cast<uint8_t>(y * 5);
            p[2] = static_cast<uint8_t>((x * y) & 255);
            p[3] = static_cast<uint8_t>(255 - x);
        }
    ASSERT_TRUE(image.SavePng((folder / "small.png").string()));
    ASSERT_TRUE(image.SavePng((folder / "fast.png").string(), RgbaImage::PngPacking::FastToRead));
    const std::vector<uint8_t> small = ReadFile(folder / "small.png");
    const std::vector<uint8_t> fast = ReadFile(folder / "fast.png");
    EXPECT_GT(fast.size(), small.size());
    EXPECT_GE(fast.size(), 64u * 48u * 4u);  // nothing deflated

    Texture2D fromSmall, fromFast;
    ASSERT_TRUE(fromSmall.LoadImage(small));
    ASSERT_TRUE(fromFast.LoadImage(fast));
    EXPECT_EQ(fromFast.Width(), 64);
    EXPECT_EQ(fromFast.Height(), 48);
    EXPECT_EQ(fromFast.Data(), fromSmall.Data());
    EXPECT_EQ(fromFast.GetPixel(10, 47), fromSmall.GetPixel(10, 47));
}

// A header is checked against the limits before any pixel is allocated: a few
// hundred bytes claiming a million pixels a side fail cleanly.
TEST(Texture, PngClaimingAHugeSizeIsRefusedBeforeAllocating) {
    testsupport::TempFolder folder;
    ASSERT_TRUE(RgbaImage(4, 4, Color::White()).SavePng((folder / "small.png").string()));
    const std::vector<uint8_t> small = ReadFile(folder / "small.png");
    Texture2D control;
    ASSERT_TRUE(control.LoadImage(WithClaimedSize(small, 4, 4))) << "the patching keeps a readable file";

    struct Case {
        uint32_t width, height;
    };
    const Case cases[] = {{1000000, 1000000}, {20000, 20000}, {Texture2D::MaxImageSide + 1, 1},
                          {1, Texture2D::MaxImageSide + 1}, {Texture2D::MaxImageSide, Texture2D::MaxImageSide}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
        Texture2D texture(2, 2);
        const uint32_t version = texture.Version();
        std::string error;
        EXPECT_FALSE(texture.LoadImage(WithClaimedSize(small, c.width, c.height), &error));
        EXPECT_NE(error.find("over the size limit"), std::string::npos) << error;
        EXPECT_EQ(texture.Width(), 2);
        EXPECT_EQ(texture.Version(), version);
    }
}

// Ground maps: a stamp is a blended blit, a refill fades toward white.
TEST(Texture, DrawTextureBlendsIntoAGroundMap) {
    RenderTexture map(16, 16, 0, TextureFormat::R8);
    map.Fill(Color::White());
    Texture2D stamp(4, 4);
    stamp.Fill(Color(0, 0, 0, 0.5f));
    uint32_t version = map.Version();
    map.DrawTexture(Rect(4, 4, 8, 8), stamp);
    EXPECT_GT(map.Version(), version);
    EXPECT_NEAR(map.GetPixel(8, 8).r, 0.5f, 0.01f);
    EXPECT_NEAR(map.GetPixel(4, 4).r, 0.5f, 0.01f);
    EXPECT_EQ(map.GetPixel(3, 8).r, 1.0f);
    EXPECT_EQ(map.GetPixel(12, 8).r, 1.0f);

    // Drawing white at low opacity over the whole map moves tracks part way back.
    map.DrawTexture(Rect(0, 0, 16, 16), *Texture2D::WhiteTexture(), Color(1, 1, 1, 0.2f));
    EXPECT_NEAR(map.GetPixel(8, 8).r, 0.6f, 0.01f);
    EXPECT_EQ(map.GetPixel(0, 0).r, 1.0f);

    // A rectangle off the map, or an empty one, changes nothing.
    version = map.Version();
    map.DrawTexture(Rect(40, 40, 8, 8), stamp);
    map.DrawTexture(Rect(4, 4, 0, 8), stamp);
    EXPECT_NEAR(map.GetPixel(8, 8).r, 0.6f, 0.01f);
}

TEST(Texture, PixelsByFormat) {
    Texture2D glyphs(2, 1, TextureFormat::Alpha8, false);
    glyphs.SetPixel(0, 0, Color(0, 0, 0, 0.5f));
    EXPECT_NEAR(glyphs.GetPixel(0, 0).a, 0.5f, 0.01f);
    EXPECT_EQ(glyphs.GetPixel(0, 0).r, 1.0f);
    EXPECT_EQ(glyphs.GetPixel(5, 0), Color::Clear());
    const uint8_t raw[2] = {10, 20};
    EXPECT_TRUE(glyphs.SetPixelData(raw));
    const uint8_t wrong[3] = {1, 2, 3};
    EXPECT_FALSE(glyphs.SetPixelData(wrong));
    const Color colours[2] = {Color::Red(), Color::Blue()};
    Texture2D rgba(2, 1);
    EXPECT_TRUE(rgba.SetPixels(colours));
    EXPECT_EQ(rgba.GetPixel(1, 0), Color::Blue());
    EXPECT_FALSE(rgba.SetPixels(std::span<const Color>(colours, 1)));
}

} // namespace
