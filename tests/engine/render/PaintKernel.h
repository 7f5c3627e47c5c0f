#pragma once

#include "engine/render/ComputeShader.h"
#include "engine/render/Texture.h"

namespace engine::test {

// "Paint" writes `value` over a square of `size` texels at
// (positionX, positionY) of "image", on the CPU and in GLSL alike, so the
// compute tests can compare the two paths.
inline ComputeKernel PaintKernel() {
    ComputeKernel paint;
    paint.name = "Paint";
    paint.cpu = [](const ComputeArgs& args, ComputeGroups groups, ComputeGroups size) {
        Texture* image = args.Image("image");
        if (!image) return;
        const int x0 = args.Int("positionX"), y0 = args.Int("positionY"), n = args.Int("size");
        const float value = args.Float("value");
        ComputeKernel::ForEachThread(groups, size, [&](int x, int y, int) {
            if (x >= x0 && y >= y0 && x < x0 + n && y < y0 + n) image->SetPixel(x, y, Color(value, value, value, 1));
        });
    };
    paint.glsl = R"(
layout(r8) uniform image2D image;
uniform int positionX;
uniform int positionY;
uniform int size;
uniform float value;
void main() {
    ivec2 id = ivec2(gl_GlobalInvocationID.xy);
    if (id.x >= positionX && id.y >= positionY && id.x < positionX + size && id.y < positionY + size)
        imageStore(image, id, vec4(value));
}
)";
    return paint;
}

} // namespace engine::test
