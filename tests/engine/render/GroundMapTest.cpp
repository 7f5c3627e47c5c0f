#include "engine/log/Log.h"
#include "engine/render/ComputeShader.h"
#include "engine/render/GroundMap.h"
#include "engine/render/Texture2D.h"

#include "PaintKernel.h"

#include <gtest/gtest.h>

#include <cstdlib>

using namespace engine;

namespace {

// A round dark stamp: black, its alpha falling off from the middle.
std::shared_ptr<Texture2D> RoundStamp(int side) {
    auto t = std::make_shared<Texture2D>(side, side, TextureFormat::RGBA32, false);
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            const float dx = (x + 0.5f) / side - 0.5f, dy = (y + 0.5f) / side - 0.5f;
            const float a = std::max(0.0f, 1.0f - 2.0f * std::sqrt(dx * dx + dy * dy));
            t->SetPixel(x, y, Color(0.1f * x / side, 0, 0, a));
        }
    return t;
}

TEST(TextureRegions, BackendsGetTheUnionOfWhatChangedSinceTheirVersion) {
    RenderTexture t(64, 64, 0, TextureFormat::R8);
    const uint32_t seen = t.Version();
    PixelRegion changed;
    ASSERT_TRUE(t.ChangedSince(seen, changed));
    EXPECT_TRUE(changed.Empty());

    t.ApplyRegion({4, 4, 8, 8});
    const uint32_t middle = t.Version();
    t.ApplyRegion({30, 2, 40, 6});
    ASSERT_TRUE(t.ChangedSince(seen, changed));
    EXPECT_EQ(changed, (PixelRegion{4, 2, 40, 8}));
    ASSERT_TRUE(t.ChangedSince(middle, changed));
    EXPECT_EQ(changed, (PixelRegion{30, 2, 40, 6}));

    // Regions are clipped; an empty one changes nothing.
    const uint32_t before = t.Version();
    t.ApplyRegion({-10, -10, 0, 5});
    EXPECT_EQ(t.Version(), before);
    t.ApplyRegion({60, 60, 90, 90});
    ASSERT_TRUE(t.ChangedSince(before, changed));
    EXPECT_EQ(changed, (PixelRegion{60, 60, 64, 64}));

    // Many small changes merge, but a backend at any version since still gets
    // everything it missed.
    for (int i = 0; i < 20; ++i) t.ApplyRegion({i, i, i + 1, i + 1});
    ASSERT_TRUE(t.ChangedSince(seen, changed));
    EXPECT_EQ(changed, (PixelRegion{0, 0, 64, 64}));
    ASSERT_TRUE(t.ChangedSince(t.Version() - 1, changed));
    EXPECT_EQ(changed.Union({19, 19, 20, 20}), changed);
    EXPECT_LT(changed.Width(), 20);

    // What a backend has seen is forgotten: later changes are kept alone, and
    // a backend further behind uploads everything.
    const uint32_t uploaded = t.Version();
    t.ChangesSeen(uploaded);
    t.ApplyRegion({50, 1, 52, 3});
    ASSERT_TRUE(t.ChangedSince(uploaded, changed));
    EXPECT_EQ(changed, (PixelRegion{50, 1, 52, 3}));
    EXPECT_FALSE(t.ChangedSince(seen, changed));

    // A whole-texture change: whoever saw less uploads all of it.
    t.Apply();
    EXPECT_FALSE(t.ChangedSince(seen, changed));
    EXPECT_TRUE(t.ChangedSince(t.Version(), changed));
    EXPECT_TRUE(changed.Empty());
}

TEST(GroundMap, ClearStampAndTheRegionsTheyChange) {
    GroundMap map(64);
    ASSERT_TRUE(map.IsValid());
    EXPECT_EQ(map.At(10, 10), 255);
    EXPECT_TRUE(map.Painted().Empty());

    // An opaque black square of 8 x 8 texels with its corner at (10, 20).
    Texture2D black(2, 2, TextureFormat::R8, false);
    black.Fill(Color::Black());
    const GroundStamp stamp = GroundStamp::From(black);
    const uint32_t seen = map.GetTexture()->Version();
    map.Stamp(stamp, Rect(10, 20, 8, 8));
    EXPECT_EQ(map.At(10, 20), 0);
    EXPECT_EQ(map.At(17, 27), 0);
    EXPECT_EQ(map.At(9, 20), 255);
    EXPECT_EQ(map.At(18, 27), 255);
    EXPECT_EQ(map.At(10, 28), 255);
    EXPECT_EQ(map.Painted(), (PixelRegion{10, 20, 18, 28}));
    PixelRegion changed;
    ASSERT_TRUE(map.GetTexture()->ChangedSince(seen, changed));
    EXPECT_EQ(changed, (PixelRegion{10, 20, 18, 28}));

    // A stamp over the edge is clipped.
    map.Stamp(stamp, Rect(-4, 60, 8, 8));
    EXPECT_EQ(map.At(0, 63), 0);
    EXPECT_EQ(map.At(4, 63), 255);
    EXPECT_EQ(map.Painted(), (PixelRegion{0, 20, 18, 64}));

    map.Clear();
    EXPECT_EQ(map.At(10, 20), 255);
    EXPECT_TRUE(map.Painted().Empty());

    // Only R8 textures make maps.
    EXPECT_FALSE(GroundMap(std::make_shared<RenderTexture>(8, 8, 0, TextureFormat::RGBA32)).IsValid());
}

TEST(GroundMap, StampMatchesTheTexturesBlendedBlit) {
    auto picture = RoundStamp(16);
    const GroundStamp stamp = GroundStamp::From(*picture);
    GroundMap map(64);
    RenderTexture reference(64, 64, 0, TextureFormat::R8);
    reference.Fill(Color::White());
    // Overlapping stamps of odd sizes and fractional places, one over the edge.
    const Rect places[] = {{20.3f, 11.7f, 13.0f, 13.0f}, {25.0f, 16.0f, 6.4f, 6.4f}, {58.5f, 40.2f, 20.0f, 9.0f}};
    for (const Rect& r : places) {
        map.Stamp(stamp, r);
        reference.DrawTexture(r, *picture);
    }
    int worst = 0;
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            const int expected = static_cast<int>(std::lround(reference.GetPixel(x, y).r * 255.0f));
            worst = std::max(worst, std::abs(map.At(x, y) - expected));
        }
    EXPECT_LE(worst, 2);
    EXPECT_LT(map.At(26, 18), 128);
}

TEST(GroundMap, FadeFillsTracksBackToWhiteAndForgetsTheRegion) {
    GroundMap map(64);
    Texture2D black(1, 1, TextureFormat::R8, false);
    black.Fill(Color::Black());
    map.Stamp(GroundStamp::From(black), Rect(0, 0, 32, 4));
    map.Stamp(GroundStamp::From(black), Rect(0, 40, 4, 4));
    // 0.05 of the way to white, and at least a step: 0 -> 13.
    map.Fade(0.05f);
    EXPECT_EQ(map.At(0, 0), 13);
    EXPECT_EQ(map.At(31, 3), 13);
    EXPECT_EQ(map.At(40, 20), 255);
    int steps = 1;
    while (!map.Painted().Empty() && steps < 1000) {
        map.Fade(0.05f);
        ++steps;
    }
    EXPECT_EQ(map.At(0, 0), 255);
    EXPECT_EQ(map.At(2, 42), 255);
    // About log(1/255) / log(0.95) steps, plus the last few single steps.
    EXPECT_GT(steps, 60);
    EXPECT_LT(steps, 200);
    // Nothing painted: a fade changes nothing and marks nothing.
    const uint32_t version = map.GetTexture()->Version();
    map.Fade(0.05f);
    EXPECT_EQ(map.GetTexture()->Version(), version);
    // A full fade is white at once.
    map.Stamp(GroundStamp::From(black), Rect(5, 5, 3, 3));
    map.Fade(1.0f);
    EXPECT_EQ(map.At(6, 6), 255);
}

// A test program with the shared "Paint" kernel.
ComputeProgram TestProgram() {
    ComputeProgram p;
    p.name = "tests/Paint";
    ComputeKernel paint = test::PaintKernel();
    p.kernels.push_back(paint);
    return p;
}

TEST(ComputeShader, KernelsByNameWithParametersOnTheCpu) {
    ComputeLibrary::Register(TestProgram());
    auto program = ComputeLibrary::Find("tests/Paint");
    ASSERT_TRUE(program);
    ComputeShader shader(program);
    LogCapture log;
    EXPECT_EQ(shader.FindKernel("Nothing"), -1);
    EXPECT_TRUE(log.Has(LogLevel::Error, "no kernel 'Nothing'"));
    const int kernel = shader.FindKernel("Paint");
    ASSERT_EQ(kernel, 0);

    auto image = std::make_shared<RenderTexture>(32, 32, 0, TextureFormat::R8);
    image->Fill(Color::White());
    shader.SetTexture(kernel, "image", image);
    shader.SetInt("positionX", 4);
    shader.SetInt("positionY", 10);
    shader.SetInt("size", 3);
    shader.SetFloat("value", 0.0f);
    const uint32_t version = image->Version();
    ASSERT_TRUE(shader.Dispatch(kernel, 4, 4, 1));
    EXPECT_GT(image->Version(), version);
    EXPECT_EQ(image->GetPixel(4, 10).r, 0.0f);
    EXPECT_EQ(image->GetPixel(6, 12).r, 0.0f);
    EXPECT_EQ(image->GetPixel(7, 12).r, 1.0f);

    // Only the threads dispatched run: 1 x 1 group of 8 x 8 stops at 8.
    shader.SetInt("positionX", 6);
    shader.SetInt("positionY", 0);
    shader.SetInt("size", 20);
    ASSERT_TRUE(shader.Dispatch(kernel, 1, 1, 1));
    EXPECT_EQ(image->GetPixel(7, 7).r, 0.0f);
    EXPECT_EQ(image->GetPixel(8, 7).r, 1.0f);
    EXPECT_EQ(image->GetPixel(7, 8).r, 1.0f);

    EXPECT_FALSE(shader.Dispatch(kernel, 0, 1, 1));
    EXPECT_FALSE(shader.Dispatch(3, 1, 1, 1));
    EXPECT_TRUE(log.Has(LogLevel::Error, "refused"));
}

} // namespace
