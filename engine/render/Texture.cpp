/*
 * Holds a picture's texels in CPU memory, with a version number and a short list of changed
 * regions from which a backend works out what to upload. SetPixel, SetPixels and SetPixelData only
 * write bytes, so Apply or ApplyRegion must follow them, while Allocate, Fill, DrawTexture and
 * assignment call Apply themselves. A backend passes the version it holds to ChangedSince and
 * reports its progress through ChangesSeen, which trims the list.
 */
#include "engine/render/Texture.h"

#include "engine/math/Mathf.h"
#include "engine/render/RgbaImage.h"

#include <algorithm>
#include <atomic>
#include <cmath>

namespace engine {

namespace {

std::atomic<uint64_t> g_nextTextureId{1};

} // namespace

PixelRegion PixelRegion::Union(const PixelRegion& o) const {
    // An empty side must not reach the min/max below, where its coordinates would still count: {0,
    // 0, 0, 0} joined with {5, 5, 8, 8} would give {0, 0, 8, 8}.
    if (o.Empty()) return *this;
    if (Empty()) return o;
    return {std::min(x0, o.x0), std::min(y0, o.y0), std::max(x1, o.x1), std::max(y1, o.y1)};
}

PixelRegion PixelRegion::Clipped(int width, int height) const {
    PixelRegion r{std::max(x0, 0), std::max(y0, 0), std::min(x1, width), std::min(y1, height)};
    // A region wholly outside comes out inverted: x 10..20 clipped to width 8 gives 10..8, which
    // is returned as all zeros.
    if (r.Empty()) return {};
    return r;
}

Texture::Texture() : id(g_nextTextureId++) {}

void Texture::Apply() {
    ++version;
    // With the base at the new version, ChangedSince answers false for older versions, which asks
    // for a full upload.
    regionBase = version;
    regionCount = 0;
}

void Texture::ApplyRegion(PixelRegion region) {
    region = region.Clipped(width, height);
    if (region.Empty()) return;
    ++version;
    // Say the entries hold versions 2 to 9: the next change turns the last one into version 10
    // covering both regions. A backend at version 9 then uploads the older region again but misses
    // nothing.
    if (regionCount == MaxRegionChanges) {
        RegionChange& newest = regionChanges[regionCount - 1];
        newest = {version, newest.region.Union(region)};
        return;
    }
    regionChanges[regionCount++] = {version, region};
}

void Texture::ChangesSeen(uint32_t seen) const {
    if (seen <= regionBase || seen > version) return;
    int kept = 0;
    // Compacts in place and keeps the order; kept never passes i, so no unread entry is
    // overwritten.
    for (int i = 0; i < regionCount; ++i)
        if (regionChanges[i].version > seen) regionChanges[kept++] = regionChanges[i];
    regionCount = kept;
    regionBase = seen;
}

bool Texture::ChangedSince(uint32_t since, PixelRegion& changed) const {
    changed = {};
    // With base 1 and changes 2 and 3, since = 2 gives the region of change 3 alone, since = 3
    // gives true with an empty region, and since = 0 gives false.
    if (since < regionBase || since > version) return false;
    for (int i = 0; i < regionCount; ++i)
        if (regionChanges[i].version > since) changed = changed.Union(regionChanges[i].region);
    return true;
}

// The copy is a texture of its own with a fresh id. It starts with no region history, so its base
// is the version it takes over.
Texture::Texture(const Texture& other)
    : std::enable_shared_from_this<Texture>(other), name(other.name), filterMode(other.filterMode),
      wrapMode(other.wrapMode), width(other.width), height(other.height), format(other.format),
      mipmaps(other.mipmaps), data(other.data), id(g_nextTextureId++), version(other.version),
      regionBase(other.version) {}

Texture& Texture::operator=(const Texture& other) {
    if (this == &other) return *this;
    name = other.name;
    filterMode = other.filterMode;
    wrapMode = other.wrapMode;
    width = other.width;
    height = other.height;
    format = other.format;
    mipmaps = other.mipmaps;
    data = other.data;
    // The id stays, so a backend may hold the old texels under it; raising this texture's own
    // version, not copying the other's, makes them stale.
    Apply();
    return *this;
}

void Texture::Allocate(int width_, int height_, TextureFormat format_, bool mipmaps_) {
    width = std::max(width_, 0);
    height = std::max(height_, 0);
    format = format_;
    mipmaps = mipmaps_;
    // BytesPerPixel reads format, so format has to be set first. The cast makes the product size_t
    // before it can overflow an int.
    data.assign(static_cast<size_t>(width) * height * BytesPerPixel(), 0);
    Apply();
}

Color Texture::GetPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return Color::Clear();
    // Texel (1, 2) of a texture 4 wide starts at byte (2 * 4 + 1) * 4 = 36 in RGBA32 and at byte 9
    // in the one-byte formats.
    const size_t i = (static_cast<size_t>(y) * width + x) * BytesPerPixel();
    switch (format) {
    case TextureFormat::RGBA32:
        return {data[i] / 255.0f, data[i + 1] / 255.0f, data[i + 2] / 255.0f, data[i + 3] / 255.0f};
    case TextureFormat::R8:
        return {data[i] / 255.0f, 0.0f, 0.0f, 1.0f};
    case TextureFormat::Alpha8:
        return {1.0f, 1.0f, 1.0f, data[i] / 255.0f};
    }
    return Color::Clear();
}

Color Texture::GetPixelBilinear(float u, float v) const {
    if (width <= 0 || height <= 0) return Color::Clear();
    // Texel centres lie at half coordinates. With width 4, u = 0.5 gives fx = 1.5, an even mix of
    // texels 1 and 2; u = 0 gives -0.5, whose floor of -1 is clamped to the edge texel below.
    float fx = Mathf::Clamp(u, 0.0f, 1.0f) * width - 0.5f;
    float fy = Mathf::Clamp(v, 0.0f, 1.0f) * height - 0.5f;
    int x0 = static_cast<int>(std::floor(fx));
    int y0 = static_cast<int>(std::floor(fy));
    float tx = fx - x0;
    float ty = fy - y0;
    auto at = [&](int x, int y) { return GetPixel(std::clamp(x, 0, width - 1), std::clamp(y, 0, height - 1)); };
    Color bottom = Color::LerpUnclamped(at(x0, y0), at(x0 + 1, y0), tx);
    Color top = Color::LerpUnclamped(at(x0, y0 + 1), at(x0 + 1, y0 + 1), tx);
    return Color::LerpUnclamped(bottom, top, ty);
}

void Texture::SetPixel(int x, int y, Color color) {
    if (x < 0 || y < 0 || x >= width || y >= height) return;
    const size_t i = (static_cast<size_t>(y) * width + x) * BytesPerPixel();
    switch (format) {
    case TextureFormat::RGBA32:
        data[i] = RgbaImage::ToByte(color.r);
        data[i + 1] = RgbaImage::ToByte(color.g);
        data[i + 2] = RgbaImage::ToByte(color.b);
        data[i + 3] = RgbaImage::ToByte(color.a);
        break;
    case TextureFormat::R8:
        data[i] = RgbaImage::ToByte(color.r);
        break;
    case TextureFormat::Alpha8:
        data[i] = RgbaImage::ToByte(color.a);
        break;
    }
}

bool Texture::SetPixels(std::span<const Color> colors) {
    // Checked before the first write, so a wrong count leaves the texels as they were.
    if (colors.size() != static_cast<size_t>(width) * height) return false;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) SetPixel(x, y, colors[static_cast<size_t>(y) * width + x]);
    return true;
}

bool Texture::SetPixelData(std::span<const uint8_t> bytes) {
    if (bytes.size() != data.size()) return false;
    std::copy(bytes.begin(), bytes.end(), data.begin());
    return true;
}

void Texture::Fill(Color color) {
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) SetPixel(x, y, color);
    Apply();
}

void Texture::DrawTexture(Rect destination, const Texture& source, Color tint) {
    const float x0 = destination.XMin(), x1 = destination.XMax();
    const float y0 = destination.YMin(), y1 = destination.YMax();
    if (x1 <= x0 || y1 <= y0 || source.width <= 0 || source.height <= 0) return;
    // Texel centres inside the rectangle.
    const int px0 = std::max(0, static_cast<int>(std::ceil(x0 - 0.5f)));
    // Both bounds are inclusive: a rectangle from x = 1 to 3 covers texels 1 and 2, whose centres
    // are 1.5 and 2.5.
    const int px1 = std::min(width - 1, static_cast<int>(std::floor(x1 - 0.5f)));
    const int py0 = std::max(0, static_cast<int>(std::ceil(y0 - 0.5f)));
    const int py1 = std::min(height - 1, static_cast<int>(std::floor(y1 - 0.5f)));
    const bool flipX = destination.width < 0;
    const bool flipY = destination.height < 0;
    for (int y = py0; y <= py1; ++y) {
        float v = (y + 0.5f - y0) / (y1 - y0);
        if (flipY) v = 1.0f - v;
        for (int x = px0; x <= px1; ++x) {
            float u = (x + 0.5f - x0) / (x1 - x0);
            if (flipX) u = 1.0f - u;
            Color s = source.GetPixelBilinear(u, v) * tint;
            Color d = GetPixel(x, y);
            float a = Mathf::Clamp01(s.a);
            Color out = d + (s - d) * a;
            // Replaces the alpha the blend above produced: a = 0.5 over d.a = 0.5 must give 0.75,
            // where the plain mix gives 0.5.
            out.a = a + d.a * (1.0f - a);
            SetPixel(x, y, out);
        }
    }
    Apply();
}

} // namespace engine
