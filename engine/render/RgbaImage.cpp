/*
 * Holds a picture as four bytes per pixel (red, green, blue, alpha), converts between those and
 * float colours, and writes it out through libpng. Rows are stored bottom first, so SavePng walks
 * them backwards. Its failures are logged and returned as false.
 */
#include "engine/render/RgbaImage.h"

#include "engine/log/Log.h"

#include <png.h>

#include <cmath>
#include <cstdio>

namespace engine {

// A negative size becomes 0 and gives an empty buffer. The buffer is sized from the members, so
// width and height must be declared before pixels.
RgbaImage::RgbaImage(int width_, int height_, Color fill)
    : width(width_ > 0 ? width_ : 0), height(height_ > 0 ? height_ : 0),
      pixels(static_cast<size_t>(width) * height * 4) {
    Fill(fill);
}

uint8_t RgbaImage::ToByte(float component) {
    // Clamped first, as a value outside 0 to 1 would not fit the byte. 0.5 gives 127.5, which
    // rounds to 128.
    float c = component < 0.0f ? 0.0f : (component > 1.0f ? 1.0f : component);
    return static_cast<uint8_t>(std::lround(c * 255.0f));
}

Color RgbaImage::ColorAt(int x, int y) const {
    const uint8_t* p = Pixel(x, y);
    return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

void RgbaImage::Fill(Color color) {
    const uint8_t c[4] = {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
    for (size_t i = 0; i < pixels.size(); i += 4) {
        pixels[i] = c[0];
        pixels[i + 1] = c[1];
        pixels[i + 2] = c[2];
        pixels[i + 3] = c[3];
    }
}

bool RgbaImage::SavePng(const std::string& path, PngPacking packing) const {
    // Checked before opening, so an existing file is not emptied for nothing.
    if (width <= 0 || height <= 0) {
        Log::Error("cannot write an empty image: " + path);
        return false;
    }
    FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) {
        Log::Error("cannot open for writing: " + path);
        return false;
    }
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    bool ok = png && info;
    // libpng reports an error by jumping back here with a nonzero value, which leads to the else
    // branch; the clean-up below thus runs on success and failure alike.
    if (ok && setjmp(png_jmpbuf(png)) == 0) {
        png_init_io(png, file);
        png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
                     PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                     PNG_FILTER_TYPE_DEFAULT);
        if (packing == PngPacking::FastToRead) {
            // Stored deflate blocks and no row filters: reading is a copy.
            png_set_compression_level(png, 0);
            png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
        }
        png_write_info(png, info);
        // PNG stores the top row first.
        for (int row = height - 1; row >= 0; --row) png_write_row(png, Pixel(0, row));
        png_write_end(png, nullptr);
    } else {
        ok = false;
    }
    png_destroy_write_struct(png ? &png : nullptr, info ? &info : nullptr);
    // Closing flushes buffered bytes, so a full disk may show up only here.
    if (std::fclose(file) != 0) ok = false;
    if (!ok) Log::Error("cannot write PNG: " + path);
    return ok;
}

} // namespace engine
