/*
 * Builds the compute program that edits a one-channel snow image, with every kernel written twice:
 * as GLSL text and as a CPU lambda. The two forms have to give the same texel for the same
 * arguments, so a change to one needs the same change in the other. The CPU forms share
 * ForEachTexel, which finds the image and applies the bounds test that each shader makes for
 * itself. Make assembles the kernels, and Register passes the finished program to the compute
 * library.
 */
#include "game/ground/SnowTrailProgram.h"

#include "engine/math/Mathf.h"

#include <cmath>

namespace game {

namespace {

// The uniforms all three kernels share.
const char* kHeader = R"(
layout(r8) uniform image2D snowImage;
uniform float colorValueToAdd;
uniform int resolution;
uniform int positionX;
uniform int positionY;
uniform float spotSize;
)";

// Calls fn(x, y, texel) for every dispatched thread inside the image.
template <class Fn>
void ForEachTexel(const engine::ComputeArgs& args, engine::ComputeGroups groups, engine::ComputeGroups size, Fn&& fn) {
    // The name has to match the uniform in kHeader. With no image, or one that is not R8, the
    // kernel does nothing, because the loop below treats the data as one byte per texel.
    engine::Texture* image = args.Image("snowImage");
    if (!image || image->Format() != engine::TextureFormat::R8) return;
    const int w = image->Width(), h = image->Height();
    uint8_t* data = image->MutableData().data();
    engine::ComputeKernel::ForEachThread(groups, size, [&](int x, int y, int z) {
        // Whole groups are dispatched, so threads can run past the edge: with groups 8 wide, a
        // 100-pixel row takes 13 groups and x reaches 103. Without the x test those threads would
        // write into the next row. The z test keeps a deeper dispatch from applying the change to
        // a texel twice.
        if (z == 0 && x < w && y < h) fn(x, y, data[static_cast<size_t>(y) * w + x]);
    });
}

uint8_t ToUnorm(float v) { return static_cast<uint8_t>(std::lround(engine::Mathf::Clamp01(v) * 255.0f)); }

} // namespace

engine::ComputeProgram SnowTrailProgram::Make() {
    engine::ComputeProgram p;
    p.name = Name;

    engine::ComputeKernel fill;
    fill.name = "FillWhite";
    fill.glsl = std::string(kHeader) + R"(
void main() {
    ivec2 id = ivec2(gl_GlobalInvocationID.xy);
    if (any(greaterThanEqual(id, imageSize(snowImage)))) return;
    imageStore(snowImage, id, vec4(1.0));
}
)";
    fill.cpu = [](const engine::ComputeArgs& args, engine::ComputeGroups groups, engine::ComputeGroups size) {
        ForEachTexel(args, groups, size, [](int, int, uint8_t& texel) { texel = 255; });
    };

    engine::ComputeKernel refill;
    refill.name = "CSMain";
    refill.glsl = std::string(kHeader) + R"(
void main() {
    ivec2 id = ivec2(gl_GlobalInvocationID.xy);
    if (any(greaterThanEqual(id, imageSize(snowImage)))) return;
    float v = imageLoad(snowImage, id).r;
    imageStore(snowImage, id, vec4(clamp(v + colorValueToAdd, 0.0, 1.0)));
}
)";
    refill.cpu = [](const engine::ComputeArgs& args, engine::ComputeGroups groups, engine::ComputeGroups size) {
        const float add = args.Float("colorValueToAdd");
        // The sum is rounded back to a whole byte on each dispatch. Adding 0.01 to a texel of 0
        // gives 2.55, stored as 3, while adding 0.001 gives 0.255 and leaves it at 0.
        ForEachTexel(args, groups, size, [&](int, int, uint8_t& texel) { texel = ToUnorm(texel / 255.0f + add); });
    };

    engine::ComputeKernel spot;
    spot.name = "DrawSpot";
    spot.glsl = std::string(kHeader) + R"(
void main() {
    ivec2 id = ivec2(gl_GlobalInvocationID.xy);
    if (any(greaterThanEqual(id, imageSize(snowImage)))) return;
    ivec2 d = id - ivec2(positionX, positionY);
    if (float(d.x * d.x + d.y * d.y) <= spotSize * spotSize) imageStore(snowImage, id, vec4(0.0));
}
)";
    spot.cpu = [](const engine::ComputeArgs& args, engine::ComputeGroups groups, engine::ComputeGroups size) {
        const int px = args.Int("positionX"), py = args.Int("positionY");
        const float r = args.Float("spotSize");
        ForEachTexel(args, groups, size, [&](int x, int y, uint8_t& texel) {
            const int dx = x - px, dy = y - py;
            // Comparing squares avoids a root, and the rim counts as inside. With a radius of 5,
            // an offset of (3, 4) gives 25 and is pressed, while (4, 4) gives 32 and is left
            // alone.
            if (static_cast<float>(dx * dx + dy * dy) <= r * r) texel = 0;
        });
    };

    p.kernels = {fill, refill, spot};
    return p;
}

void SnowTrailProgram::Register() { engine::ComputeLibrary::Register(Make()); }

} // namespace game
