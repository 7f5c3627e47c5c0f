#pragma once

#include "engine/render/Texture.h"

#include <memory>
#include <span>
#include <string>

namespace engine {

// A texture made at run time (SetPixels, then Apply) or read from a PNG.
class Texture2D final : public Texture {
public:
    Texture2D() = default;
    Texture2D(int width, int height, TextureFormat format = TextureFormat::RGBA32, bool mipChain = true);

    // Replaces size and texels with the PNG's (8-bit RGBA, or the format's
    // channel for single-channel textures). False, with the reason in error,
    // for bytes that are not a readable PNG; the texture is left unchanged.
    bool LoadImage(std::span<const uint8_t> png, std::string* error = nullptr);

    // A shared 4 x 4 white texture, never to be written.
    static const std::shared_ptr<Texture2D>& WhiteTexture();
};

} // namespace engine
