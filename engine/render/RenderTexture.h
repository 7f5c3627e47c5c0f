#pragma once

#include "engine/render/Texture.h"

namespace engine {

// The size and kind of a render texture, as a content file
// "<name>.json" describes one: {"width": 512, "height": 512, "depth": 0, "format": 1}.
struct RenderTextureDescriptor {
    int width = 256;
    int height = 256;
    // Depth buffer bits: 0 (none), 16 or 24.
    int depth = 24;
    TextureFormat format = TextureFormat::RGBA32;

    template <class V>
    void Fields(V& v) {
        v.Field("width", width);
        v.Field("height", height);
        v.Field("depth", depth);
        v.Field("format", format);
    }
};

// A texture a camera can render into (colour, with a depth buffer when asked
// for), and that the game can also draw into in memory (Fill, DrawTexture),
// the way ground maps are painted: single-channel ones included. What a
// camera renders stays on the GPU; what is drawn in memory is uploaded when
// the texture is next sampled.
class RenderTexture final : public Texture {
public:
    RenderTexture() : RenderTexture(RenderTextureDescriptor{}) {}
    RenderTexture(int width, int height, int depth = 24, TextureFormat format = TextureFormat::RGBA32);
    explicit RenderTexture(const RenderTextureDescriptor& descriptor);

    int Depth() const { return depth; }

    // Marks the texture ready on the device; sizes below 1 are refused (false).
    bool Create();
    bool IsCreated() const { return created; }
    void Release() { created = false; }

private:
    int depth;
    bool created = false;
};

} // namespace engine
