/*
 * Maintains a one-byte-per-texel map in a render texture's CPU data: stamps blend pictures into it
 * and fading draws it back to white (255). The painted rectangle ties these together: every texel
 * outside it is white, so Fade can skip the rest of the map. Any new code that writes texels must
 * grow painted and pass the changed region to ApplyRegion, as Stamp does.
 */
#include "engine/render/GroundMap.h"

#include "engine/math/Mathf.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace engine {

namespace {

// One row toward white: out = d + ((255 - d) * a + 255) / 256, which moves a
// texel that is not white by at least one step. True when a texel of the row
// is still not white afterwards. Sixteen texels at a time with SSE2 (every
// x86-64 has it), one at a time elsewhere and for the rest of a row.
#if defined(__x86_64__)
// Thirty-two at a time where the processor has AVX2 (chosen at run time).
__attribute__((target("avx2"))) int FadeRowWide(uint8_t* row, int count, uint16_t a, unsigned& lowest) {
    // Handles whole blocks of 32 and returns how many texels it did, so the caller carries on from
    // there.
    const __m256i zero = _mm256_setzero_si256();
    const __m256i c255 = _mm256_set1_epi16(255);
    // With a at most 256 the largest sum is 255 * 256 + 255 = 65535, which just fits an unsigned
    // 16-bit lane; a larger a would wrap.
    const __m256i ca = _mm256_set1_epi16(static_cast<short>(a));
    __m256i least = _mm256_set1_epi8(static_cast<char>(0xFF));
    int i = 0;
    for (; i + 32 <= count; i += 32) {
        __m256i d = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(row + i));
        // Unpacking works within each 128-bit half, and packing undoes it the same way.
        __m256i lo = _mm256_unpacklo_epi8(d, zero), hi = _mm256_unpackhi_epi8(d, zero);
        // Rounding up is what lets a fade finish: d 254 with a 1 adds (1 + 255) >> 8 = 1 and
        // reaches 255, while d 255 adds 0. The sum cannot pass 255, so the packing below never
        // saturates.
        lo = _mm256_add_epi16(lo, _mm256_srli_epi16(_mm256_add_epi16(_mm256_mullo_epi16(_mm256_sub_epi16(c255, lo), ca), c255), 8));
        hi = _mm256_add_epi16(hi, _mm256_srli_epi16(_mm256_add_epi16(_mm256_mullo_epi16(_mm256_sub_epi16(c255, hi), ca), c255), 8));
        const __m256i out = _mm256_packus_epi16(lo, hi);
        least = _mm256_min_epu8(least, out);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(row + i), out);
    }
    // One compare for the row, not a walk over the lanes.
    if (_mm256_movemask_epi8(_mm256_cmpeq_epi8(least, _mm256_set1_epi8(static_cast<char>(0xFF)))) != -1) lowest = 0;
    return i;
}

const bool hasAvx2 = __builtin_cpu_supports("avx2");
#endif

// Up to three loops share i, each taking what the wider one left: with AVX2, 55 texels go as 32,
// 16 and 7. All use the same formula, so the result does not depend on the processor.
bool FadeRow(uint8_t* row, int count, uint16_t a) {
    int i = 0;
    // Only whether this ends below 255 matters; the wide loops set it to 0 for "some texel is not
    // white", not to the real minimum.
    unsigned lowest = 255;
#if defined(__x86_64__)
    if (hasAvx2) i = FadeRowWide(row, count, a, lowest);
#endif
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    const __m128i c255 = _mm_set1_epi16(255);
    const __m128i ca = _mm_set1_epi16(static_cast<short>(a));
    __m128i least = _mm_set1_epi8(static_cast<char>(0xFF));
    for (; i + 16 <= count; i += 16) {
        __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + i));
        __m128i lo = _mm_unpacklo_epi8(d, zero), hi = _mm_unpackhi_epi8(d, zero);
        lo = _mm_add_epi16(lo, _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(_mm_sub_epi16(c255, lo), ca), c255), 8));
        hi = _mm_add_epi16(hi, _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(_mm_sub_epi16(c255, hi), ca), c255), 8));
        const __m128i out = _mm_packus_epi16(lo, hi);
        least = _mm_min_epu8(least, out);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(row + i), out);
    }
    if (_mm_movemask_epi8(_mm_cmpeq_epi8(least, _mm_set1_epi8(static_cast<char>(0xFF)))) != 0xFFFF) lowest = 0;
#endif
    for (; i < count; ++i) {
        const unsigned d = row[i];
        const unsigned out = d + (((255 - d) * a + 255) >> 8);
        row[i] = static_cast<uint8_t>(out);
        lowest = std::min(lowest, out);
    }
    return lowest < 255;
}

} // namespace

GroundStamp GroundStamp::From(const Texture& picture) {
    GroundStamp s;
    // A negative size would become a huge count in the multiplication below.
    s.width = std::max(picture.Width(), 0);
    s.height = std::max(picture.Height(), 0);
    const size_t n = static_cast<size_t>(s.width) * s.height;
    s.value.resize(n);
    s.alpha.resize(n);
    const auto& data = picture.Data();
    // Too little pixel data for the stated size gives an empty stamp, which Stamp ignores, instead
    // of reading past the end.
    if (data.size() < n * picture.BytesPerPixel()) return {};
    for (size_t i = 0; i < n; ++i) {
        switch (picture.Format()) {
        case TextureFormat::RGBA32:
            // Only the first channel and the alpha count; the two between are ignored.
            s.value[i] = data[i * 4];
            s.alpha[i] = data[i * 4 + 3];
            break;
        case TextureFormat::R8:
            s.value[i] = data[i];
            // No alpha in this format, so the stamp covers its whole rectangle.
            s.alpha[i] = 255;
            break;
        case TextureFormat::Alpha8:
            // No value in this format, so the stamp paints white where its alpha is set.
            s.value[i] = 255;
            s.alpha[i] = data[i];
            break;
        }
    }
    return s;
}

GroundMap::GroundMap(int size)
    : GroundMap(std::make_shared<RenderTexture>(std::max(size, 1), std::max(size, 1), 0, TextureFormat::R8)) {
    // Clear also replaces the painted region set by the other constructor: a new map is white and
    // has nothing to fade.
    texture->Create();
    Clear(255);
}

GroundMap::GroundMap(std::shared_ptr<RenderTexture> texture_) : texture(std::move(texture_)) {
    // A texture from outside may hold anything, so all of it counts as painted until Fade or Clear
    // shows otherwise.
    if (IsValid()) painted = {0, 0, texture->Width(), texture->Height()};
}

uint8_t GroundMap::At(int x, int y) const {
    // Outside the map reads as 0, the same as a fully dark texel.
    if (!IsValid() || x < 0 || y < 0 || x >= Width() || y >= Height()) return 0;
    return texture->Data()[static_cast<size_t>(y) * Width() + x];
}

void GroundMap::Clear(uint8_t value) {
    if (!IsValid()) return;
    auto& data = texture->MutableData();
    std::memset(data.data(), value, data.size());
    const PixelRegion all{0, 0, Width(), Height()};
    // White is the resting state, so clearing to it leaves nothing painted; any other value marks
    // the whole map.
    painted = value == 255 ? PixelRegion{} : all;
    texture->ApplyRegion(all);
}

void GroundMap::Stamp(const GroundStamp& stamp, Rect destination) {
    if (!IsValid() || stamp.Empty()) return;
    const float x0 = destination.XMin(), x1 = destination.XMax();
    const float y0 = destination.YMin(), y1 = destination.YMax();
    // Written as negated comparisons so that NaN edges are refused along with empty or reversed
    // rectangles.
    if (!(x1 > x0) || !(y1 > y0)) return;
    const int w = Width(), h = Height();
    // Texel centres inside the rectangle, clipped to the map.
    const int px0 = std::max(0, static_cast<int>(std::ceil(x0 - 0.5f)));
    // Both ends are inclusive: a rectangle from 2.3 to 5.5 covers texels 2 to 5, whose centres are
    // 2.5 to 5.5.
    const int px1 = std::min(w - 1, static_cast<int>(std::floor(x1 - 0.5f)));
    const int py0 = std::max(0, static_cast<int>(std::ceil(y0 - 0.5f)));
    const int py1 = std::min(h - 1, static_cast<int>(std::floor(y1 - 0.5f)));
    // Off the map, or too thin to hold a centre: 2.6 to 3.4 gives first 3 and last 2.
    if (px1 < px0 || py1 < py0) return;

    // Source columns and rows of every destination column and row, with
    // 8-bit weights (a bilinear sample between texel centres, edges clamped).
    struct Tap {
        int i0, i1, w1;
    };
    // Reused from stamp to stamp: no allocation once they have grown.
    thread_local std::vector<Tap> cols, rows;
    auto taps = [](std::vector<Tap>& out, int first, int last, float lo, float hi, int side) {
        out.clear();
        for (int p = first; p <= last; ++p) {
            // Uses the unclipped edges, so a stamp partly off the map is cut, not squeezed. Four
            // source texels over 0 to 8: p 1 gives 0.25, texel 0 with weight 64 towards texel 1. p
            // 0 gives -0.25, where both indices clamp to 0 and the edge texel is used alone.
            const float f = (p + 0.5f - lo) / (hi - lo) * side - 0.5f;
            const int i = static_cast<int>(std::floor(f));
            const int weight = static_cast<int>((f - i) * 256.0f + 0.5f);
            out.push_back({std::clamp(i, 0, side - 1), std::clamp(i + 1, 0, side - 1), std::clamp(weight, 0, 256)});
        }
    };
    taps(cols, px0, px1, x0, x1, stamp.width);
    taps(rows, py0, py1, y0, y1, stamp.height);

    uint8_t* data = texture->MutableData().data();
    const uint8_t* sv = stamp.value.data();
    const uint8_t* sa = stamp.alpha.data();
    const int sw = stamp.width;
    for (int y = py0; y <= py1; ++y) {
        const Tap& r = rows[static_cast<size_t>(y - py0)];
        const int r0 = r.i0 * sw, r1 = r.i1 * sw, wy = r.w1;
        uint8_t* out = data + static_cast<size_t>(y) * w;
        for (int x = px0; x <= px1; ++x) {
            const Tap& c = cols[static_cast<size_t>(x - px0)];
            const int wx = c.w1;
            auto lerp2 = [&](const uint8_t* s) {
                const int bottom = s[r0 + c.i0] * (256 - wx) + s[r0 + c.i1] * wx;
                const int top = s[r1 + c.i0] * (256 - wx) + s[r1 + c.i1] * wx;
                // The weights multiply up to 65536, so the shift by 16 takes them out again and
                // 32768 rounds to nearest. The largest sum is under 17 million, well within an
                // int.
                return (bottom * (256 - wy) + top * wy + 32768) >> 16;
            };
            const int a = lerp2(sa);
            if (a == 0) continue;
            const int v = lerp2(sv);
            const int d = out[x];
            // Blends by alpha with rounding: alpha 255 gives exactly v, and d 255 with v 0 and
            // alpha 128 gives 32512 / 255 = 127.
            out[x] = static_cast<uint8_t>((d * (255 - a) + v * a + 127) / 255);
        }
    }
    // Regions exclude their end, hence the + 1 on the inclusive last texels.
    const PixelRegion changed{px0, py0, px1 + 1, py1 + 1};
    painted = painted.Union(changed);
    texture->ApplyRegion(changed);
}

void GroundMap::Fade(float amount) {
    if (!IsValid() || painted.Empty()) return;
    // Fade strength in 256ths: 1 becomes 256 and whitens in one call, while amounts below 1/512
    // round to 0 and change nothing, however often they are repeated.
    const uint16_t a = static_cast<uint16_t>(std::lround(Mathf::Clamp01(amount) * 256.0f));
    if (a == 0) return;
    uint8_t* data = texture->MutableData().data();
    const int w = Width();
    const PixelRegion region = painted;
    int firstLeft = -1, lastLeft = -1;
    for (int y = region.y0; y < region.y1; ++y) {
        if (FadeRow(data + static_cast<size_t>(y) * w + region.x0, region.Width(), a)) {
            if (firstLeft < 0) firstLeft = y;
            lastLeft = y;
        }
    }
    // Shrinks by rows only: if rows 12 to 15 of 10 to 20 are still dark, y becomes 12 to 16 and
    // the columns stay. White rows between dark ones remain inside.
    painted = firstLeft < 0 ? PixelRegion{} : PixelRegion{region.x0, firstLeft, region.x1, lastLeft + 1};
    // The region from before the shrink, because rows that have just turned white changed too.
    texture->ApplyRegion(region);
}

} // namespace engine
