#pragma once

#include "engine/math/Color.h"
#include "engine/math/Rect.h"

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace engine {

// A rectangle of texels: x0, y0 inclusive, x1, y1 exclusive (rows bottom first).
struct PixelRegion {
    int x0 = 0;
    int y0 = 0;
    int x1 = 0;
    int y1 = 0;

    constexpr bool Empty() const { return x1 <= x0 || y1 <= y0; }
    constexpr int Width() const { return x1 - x0; }
    constexpr int Height() const { return y1 - y0; }
    // The smallest region holding both; an empty side adds nothing.
    PixelRegion Union(const PixelRegion& other) const;
    PixelRegion Clipped(int width, int height) const;
    constexpr bool operator==(const PixelRegion&) const = default;
};

// How texels are stored. RGBA32: four bytes. R8: one byte of data, sampled as
// (r, 0, 0, 1) (ground maps). Alpha8: one byte of coverage, sampled as
// (1, 1, 1, a) (glyph pages, masks).
enum class TextureFormat : uint8_t { RGBA32 = 0, R8 = 1, Alpha8 = 2 };
enum class FilterMode : uint8_t { Point = 0, Bilinear = 1, Trilinear = 2 };
enum class TextureWrapMode : uint8_t { Repeat = 0, Clamp = 1 };

// A picture the renderer can sample, kept in memory with rows bottom first
// (pixel (0, 0) is the bottom-left corner, as GL lays out an upload). The
// game writes pixels and calls Apply; a backend uploads the texture again
// when its Version changed. Textures are shared (std::shared_ptr), which lets
// a backend notice when one is gone.
class Texture : public std::enable_shared_from_this<Texture> {
public:
    virtual ~Texture() = default;

    std::string name;
    FilterMode filterMode = FilterMode::Bilinear;
    TextureWrapMode wrapMode = TextureWrapMode::Repeat;

    int Width() const { return width; }
    int Height() const { return height; }
    TextureFormat Format() const { return format; }
    int BytesPerPixel() const { return format == TextureFormat::RGBA32 ? 4 : 1; }
    bool HasMipmaps() const { return mipmaps; }

    // The texels, rows bottom first. After writing through MutableData call Apply.
    const std::vector<uint8_t>& Data() const { return data; }
    std::vector<uint8_t>& MutableData() { return data; }

    // The texel as a shader samples it (see TextureFormat); (0, 0, 0, 0) outside.
    Color GetPixel(int x, int y) const;
    // Bilinear sample at texture coordinates (0..1 each way, clamped).
    Color GetPixelBilinear(float u, float v) const;
    // Writes the channels the format stores (R8: red, Alpha8: alpha); ignored outside.
    void SetPixel(int x, int y, Color color);
    // Row by row from the bottom; the span must hold Width() * Height() colours.
    bool SetPixels(std::span<const Color> colors);
    // Raw texels in the format's layout, exactly Width() * Height() * BytesPerPixel() bytes.
    bool SetPixelData(std::span<const uint8_t> bytes);
    void Fill(Color color);

    // Blended blit: the source is sampled (bilinear) over the destination
    // rectangle in this texture's pixels, tinted, and laid over the texels
    // with its alpha (source over). Marks the texture changed.
    void DrawTexture(Rect destination, const Texture& source, Color tint = Color::White());

    // Marks the texels changed so the next draw uploads them.
    void Apply();
    // Marks only a region changed: a backend that holds an earlier version
    // uploads just the regions changed since (clipped to the texture).
    void ApplyRegion(PixelRegion region);
    // The union of the regions changed after `since` (empty when nothing
    // changed; it may cover more than changed), or false when the whole
    // texture must be uploaded again: `since` is older than what is kept.
    bool ChangedSince(uint32_t since, PixelRegion& changed) const;
    // A backend holds the texels of `version`: the changes up to it are
    // forgotten (a backend further behind uploads the whole texture).
    void ChangesSeen(uint32_t version) const;

    // Unique for the process; a backend keys its copy by it.
    uint64_t Id() const { return id; }
    uint32_t Version() const { return version; }

protected:
    Texture();
    Texture(const Texture& other);
    Texture& operator=(const Texture& other);
    void Allocate(int width, int height, TextureFormat format, bool mipmaps);

private:
    int width = 0;
    int height = 0;
    TextureFormat format = TextureFormat::RGBA32;
    bool mipmaps = false;
    std::vector<uint8_t> data;
    uint64_t id;
    uint32_t version = 1;
    // Region changes after regionBase, oldest first; when full, a change
    // joins the newest entry (which then covers both), so coverage is never
    // lost. What a backend has seen is dropped (ChangesSeen).
    struct RegionChange {
        uint32_t version = 0;
        PixelRegion region;
    };
    static constexpr int MaxRegionChanges = 8;
    mutable uint32_t regionBase = 1;
    mutable int regionCount = 0;
    mutable std::array<RegionChange, MaxRegionChanges> regionChanges{};
};

} // namespace engine
