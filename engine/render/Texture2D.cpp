/*
 * Decodes PNG bytes into a texture through libpng's simplified API. LoadImage reads the header,
 * checks the size, decodes into a separate buffer and only then resizes the texture, so its
 * failure returns come before the old texels are touched. The texture's current format decides
 * which channels are decoded and kept.
 */
#include "engine/render/Texture2D.h"

#include <png.h>

#include <cstring>
#include <string>
#include <vector>

namespace engine {

Texture2D::Texture2D(int width, int height, TextureFormat format, bool mipChain) {
    Allocate(width, height, format, mipChain);
}

bool Texture2D::LoadImage(std::span<const uint8_t> png, std::string* error) {
    png_image image;
    // libpng expects the structure zeroed, apart from the version, before the first call.
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, png.data(), png.size())) {
        if (error) *error = image.message[0] ? image.message : "not a PNG";
        png_image_free(&image);
        return false;
    }
    // The header's size is only a claim: a few bytes can ask for terabytes.
    if (image.width > MaxImageSide || image.height > MaxImageSide ||
        uint64_t{image.width} * image.height > MaxImagePixels) {
        // Sides within range can still fail on the total: 16384 x 4096 is exactly MaxImagePixels
        // and passes, 16384 x 4097 does not.
        if (error)
            *error = "PNG of " + std::to_string(image.width) + " x " + std::to_string(image.height) +
                     " pixels is over the size limit (" + std::to_string(MaxImageSide) + " a side, " +
                     std::to_string(MaxImagePixels) + " pixels)";
        // The header read succeeded, so libpng still holds its state; without a finishing read it
        // must be freed here.
        png_image_free(&image);
        return false;
    }
    const TextureFormat target = Format();
    const bool single = target != TextureFormat::RGBA32;
    image.format = single ? PNG_FORMAT_GRAY : PNG_FORMAT_RGBA;
    if (target == TextureFormat::Alpha8) image.format = PNG_FORMAT_GA;
    const int w = static_cast<int>(image.width);
    const int h = static_cast<int>(image.height);
    const size_t stride = PNG_IMAGE_ROW_STRIDE(image);
    std::vector<uint8_t> rows(PNG_IMAGE_BUFFER_SIZE(image, stride));
    // A negative stride stores the bottom row first, as textures keep them.
    if (!png_image_finish_read(&image, nullptr, rows.data(), -static_cast<png_int_32>(stride), nullptr)) {
        if (error) *error = image.message[0] ? image.message : "corrupt PNG";
        png_image_free(&image);
        return false;
    }
    // An empty texture gets mipmaps, while one that already has a size keeps its setting. Both are
    // read before Allocate overwrites them.
    Allocate(w, h, target, HasMipmaps() || Width() == 0);
    std::vector<uint8_t>& texels = MutableData();
    if (target == TextureFormat::Alpha8) {
        // Grey + alpha: keep the alpha channel.
        for (size_t i = 0; i < texels.size(); ++i) texels[i] = rows[i * 2 + 1];
    } else {
        // Decoded rows have no padding and match the texel layout, so one copy is enough.
        std::memcpy(texels.data(), rows.data(), texels.size());
    }
    // Allocate marked the zeroed texels as changed; this marks the decoded ones.
    Apply();
    return true;
}

const std::shared_ptr<Texture2D>& Texture2D::WhiteTexture() {
    // Built on the first call only; C++ makes this initialisation thread-safe.
    static const std::shared_ptr<Texture2D> white = [] {
        auto t = std::make_shared<Texture2D>(4, 4, TextureFormat::RGBA32, false);
        t->name = "white";
        t->Fill(Color::White());
        return t;
    }();
    return white;
}

} // namespace engine
