/*
 * Runs compute kernels through OpenGL and compares the result with the same kernels on the CPU,
 * then counts what a stamped GroundMap sends to the GPU. Passing backend->Compute() to Dispatch
 * selects the GPU, and leaving it out runs the kernel's cpu function. Either way the result is
 * read from the texture's Data() afterwards. The fixture opens a window before it creates the
 * backend, and skips the tests where there is no display or no compute support.
 */
#include "engine/device/sdl/SdlWindow.h"
#include "engine/render/ComputeShader.h"
#include "engine/render/GroundMap.h"
#include "engine/render/Texture2D.h"
#include "engine/render/gl/GlComputeDevice.h"
#include "engine/render/gl/GlRenderBackend.h"
#include "engine/runtime/WindowSystem.h"
#include "PaintKernel.h"
#include "support/EngineHarness.h"

#include <gtest/gtest.h>

#include <cstdlib>

using namespace engine;

namespace {

// "Paint" writes `value` over a square; "Keep" writes nothing, so dispatching
// it reads the GPU copy of its image back into memory as it is.
ComputeProgram PaintProgram() {
    ComputeProgram p;
    p.name = "tests/GlPaint";
    ComputeKernel paint = test::PaintKernel();
    ComputeKernel keep;
    keep.name = "Keep";
    keep.cpu = [](const ComputeArgs&, ComputeGroups, ComputeGroups) {};
    keep.glsl = R"(
layout(r8) uniform image2D image;
void main() {}
)";
    p.kernels = {paint, keep};
    return p;
}

class GlRenderComputeTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!std::getenv("DISPLAY")) GTEST_SKIP() << "needs a display (run under xvfb-run)";
        harness = std::make_unique<test::EngineHarness>();
        window = SdlWindow::Open("compute test", 64, 64);
        ASSERT_TRUE(window);
        backend = GlRenderBackend::Create();
        ASSERT_TRUE(backend);
        if (!backend->Compute()) GTEST_SKIP() << "the GL context has no compute shaders";
    }
    // GoogleTest calls this after a skipped SetUp too, when the pointers may still be null, and
    // reset does nothing then. The backend goes first, while the window is still open; the window
    // is declared first and so destroyed last.
    void TearDown() override {
        backend.reset();
        harness.reset();
    }

    std::unique_ptr<SdlWindow> window;
    std::unique_ptr<test::EngineHarness> harness;
    std::unique_ptr<GlRenderBackend> backend;
};

TEST_F(GlRenderComputeTest, KernelsOnTheGpuWriteWhatTheCpuWrites) {
    ComputeLibrary::Register(PaintProgram());
    ComputeShader shader(ComputeLibrary::Find("tests/GlPaint"));
    const int paint = shader.FindKernel("Paint");
    auto gpu = std::make_shared<RenderTexture>(64, 64, 0, TextureFormat::R8);
    auto cpu = std::make_shared<RenderTexture>(64, 64, 0, TextureFormat::R8);
    gpu->Fill(Color::White());
    cpu->Fill(Color::White());
    struct Spot {
        int x, y, size;
        float value;
    };
    // Each spot paints over the result of the one before. The second runs past the edge, since 50
    // + 30 is more than 64, and the third puts white back inside the first black square.
    for (Spot s : {Spot{3, 5, 10, 0.0f}, Spot{50, 40, 30, 0.5f}, Spot{8, 9, 4, 1.0f}}) {
        shader.SetInt("positionX", s.x);
        shader.SetInt("positionY", s.y);
        shader.SetInt("size", s.size);
        shader.SetFloat("value", s.value);
        shader.SetTexture(paint, "image", gpu);
        // 8 x 8 groups of 8 x 8 threads cover all 64 x 64 texels. Both runs share one shader, so
        // the image has to be bound again before each dispatch.
        ASSERT_TRUE(shader.Dispatch(paint, 8, 8, 1, backend->Compute()));
        shader.SetTexture(paint, "image", cpu);
        ASSERT_TRUE(shader.Dispatch(paint, 8, 8, 1));
    }
    EXPECT_EQ(gpu->Data(), cpu->Data());
    EXPECT_EQ(gpu->GetPixel(4, 6).r, 0.0f);
    // 0.5 * 255 is 127.5, which is stored as 128, so the exact comparison is with 128 / 255 and
    // not with 0.5.
    EXPECT_EQ(gpu->GetPixel(55, 45).r, 128 / 255.0f);
}

TEST_F(GlRenderComputeTest, AStampedMapUploadsOnlyItsChangedRegion) {
    ComputeLibrary::Register(PaintProgram());
    ComputeShader shader(ComputeLibrary::Find("tests/GlPaint"));
    const int keep = shader.FindKernel("Keep");
    auto map = std::make_shared<GroundMap>(256);
    shader.SetTexture(keep, "image", map->GetTexture());
    // First sight: the whole map goes up once.
    ASSERT_TRUE(shader.Dispatch(keep, 1, 1, 1, backend->Compute()));
    // The counters are running totals, so the checks below compare differences from this snapshot.
    const TextureUploadStats first = backend->UploadStats();

    Texture2D black(2, 2, TextureFormat::R8, false);
    black.Fill(Color::Black());
    // The two stamps cover x 100 to 112, y 30 to 40 and x 104 to 116, y 36 to 46. Their union is
    // 16 x 16 texels from (100, 30), at one byte each in R8, and should go up as a single region.
    map->Stamp(GroundStamp::From(black), Rect(100, 30, 12, 10));
    map->Stamp(GroundStamp::From(black), Rect(104, 36, 12, 10));
    // This is a copy, taken before the dispatch because the read back writes into the map's own
    // data.
    std::vector<uint8_t> expected = map->GetTexture()->Data();
    ASSERT_TRUE(shader.Dispatch(keep, 1, 1, 1, backend->Compute()));
    const TextureUploadStats second = backend->UploadStats();
    EXPECT_EQ(second.fullUploads, first.fullUploads);
    EXPECT_EQ(second.regionUploads, first.regionUploads + 1);
    EXPECT_EQ(second.bytes - first.bytes, 16u * 16u);
    // What came back from the GPU is the stamped map.
    EXPECT_EQ(map->GetTexture()->Data(), expected);
    EXPECT_EQ(map->At(105, 31), 0);
    // The read back made the GPU copy current: nothing more to upload.
    ASSERT_TRUE(shader.Dispatch(keep, 1, 1, 1, backend->Compute()));
    EXPECT_EQ(backend->UploadStats().bytes, second.bytes);
}

} // namespace
