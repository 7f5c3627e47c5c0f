#pragma once

#include "engine/math/Rect.h"
#include "engine/render/RenderTexture.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

// A stamp image made ready for ground maps: one value byte and one coverage
// byte per texel (the source's red and alpha as a shader samples it, see
// TextureFormat), rows bottom first. Made once per picture and reused.
struct GroundStamp {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> value;
    std::vector<uint8_t> alpha;

    static GroundStamp From(const Texture& picture);
    bool Empty() const { return width <= 0 || height <= 0; }
};

// A single-channel ground map (an R8 render texture) painted in memory by
// tight loops over its bytes: a clear, stamps (a blended blit, source over)
// and fades toward white. It keeps the region painted since the last clear,
// so a fade touches only that, and hands each change to its texture as a
// region, so a backend uploads only what changed.
class GroundMap {
public:
    // A new square map of `size` texels a side, white.
    explicit GroundMap(int size);
    // A map over an existing texture; it must be R8 (IsValid says so).
    explicit GroundMap(std::shared_ptr<RenderTexture> texture);

    bool IsValid() const { return texture && texture->Format() == TextureFormat::R8 && texture->Width() > 0; }
    const std::shared_ptr<RenderTexture>& GetTexture() const { return texture; }
    int Width() const { return texture ? texture->Width() : 0; }
    int Height() const { return texture ? texture->Height() : 0; }
    uint8_t At(int x, int y) const;

    // Every texel to `value` (255: white, no tracks).
    void Clear(uint8_t value = 255);
    // Lays the stamp over `destination` (texels, bottom-left origin; it may
    // reach outside the map), sampled bilinearly; out = d + (v - d) * a.
    void Stamp(const GroundStamp& stamp, Rect destination);
    // Moves every painted texel toward white by `amount` (0..1) of its
    // distance, by at least one step while not white, so tracks always fill
    // up: the fade of drawing white at that opacity over the map.
    void Fade(float amount);

    // Texels that may differ from white (empty after a clear to white).
    PixelRegion Painted() const { return painted; }

private:
    std::shared_ptr<RenderTexture> texture;
    PixelRegion painted;
};

} // namespace engine
