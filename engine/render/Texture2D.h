#pragma once

#include "engine/render/Texture.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>

namespace engine {

// A texture made at run time (SetPixels, then Apply) or read from a PNG.
class Texture2D final : public Texture {
public:
    Texture2D() = default;
    Texture2D(int width, int height, TextureFormat format = TextureFormat::RGBA32, bool mipChain = true);

    // The largest PNG LoadImage takes, checked against the header before
    // anything is allocated: a side, and the pixels in all (256 MB of RGBA).
    static constexpr uint32_t MaxImageSide = 16384;
    static constexpr uint64_t MaxImagePixels = uint64_t{8192} * 8192;

    // Replaces size and texels with the PNG's (8-bit RGBA, or the format's
    // channel for single-channel textures). False, with the reason in error,
    // for bytes that are not a readable PNG or a picture over the size limits;
    // the texture is left unchanged.
    bool LoadImage(std::span<const uint8_t> png, std::string* error = nullptr);

    // A shared 4 x 4 white texture, never to be written.
    static const std::shared_ptr<Texture2D>& WhiteTexture();
};

} // namespace engine
