// mapgen: paints the world map's picture from the generated terrain and the
// map's sprite atlas (fog, outlines, icons).
//   mapgen --out <content folder> [--preview <png>]
// The preview is the whole picture at one pixel a metre, for people reading the docs.
#include "tools/mapgen/MapPicture.h"

#include "engine/log/Log.h"

#include <filesystem>
#include <fstream>
#include <string>

namespace {

// Pixels of the picture per metre of the world: the map's largest zoom
// shows three screen pixels a metre on the reference screen.
constexpr float PicturePixelsPerMetre = 3.0f;

bool WriteText(const std::filesystem::path& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary);
    out << text;
    if (!out) engine::Log::Error("mapgen: cannot write " + path.string());
    return static_cast<bool>(out);
}

} // namespace

int main(int argc, char** argv) {
    std::filesystem::path out, preview;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg == "--out" && i + 1 < argc) {
            out = argv[++i];
        } else if (arg == "--preview" && i + 1 < argc) {
            preview = argv[++i];
        } else {
            engine::Log::Error("mapgen: unknown argument: " + arg);
            return 2;
        }
    }
    if (out.empty()) {
        engine::Log::Error("mapgen: usage: mapgen --out <content folder>");
        return 2;
    }
    std::error_code ec;
    std::filesystem::create_directories(out / "textures", ec);
    std::filesystem::create_directories(out / "ui", ec);

    worldgen::WorldSettings settings;
    const worldgen::GeneratedWorld world = worldgen::WorldGenerator::Generate(settings);
    const engine::RgbaImage picture = mapgen::PaintWorldMap(world, PicturePixelsPerMetre);
    // In two halves (south, north), so no texture is taller than phones load.
    bool ok = true;
    const int half = picture.Height() / 2;
    for (int part = 0; part < 2; ++part) {
        const int y0 = part * half, h = part == 0 ? half : picture.Height() - half;
        engine::RgbaImage tile(picture.Width(), h);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < picture.Width(); ++x) {
                const uint8_t* s = picture.Pixel(x, y0 + y);
                uint8_t* d = tile.Pixel(x, y);
                for (int k = 0; k < 4; ++k) d[k] = s[k];
            }
        const std::string name = "map_world_" + std::to_string(part);
        ok = tile.SavePng((out / "textures" / (name + ".png")).string(), engine::RgbaImage::PngPacking::FastToRead) && ok;
        ok = WriteText(out / "ui" / (name + ".json"),
                       mapgen::SpriteSheetJson("textures/" + name, {{"world", 0, 0, tile.Width(), h, 0}})) && ok;
    }
    if (!preview.empty()) {
        const int k = static_cast<int>(PicturePixelsPerMetre);
        engine::RgbaImage small(picture.Width() / k, picture.Height() / k);
        for (int y = 0; y < small.Height(); ++y)
            for (int x = 0; x < small.Width(); ++x) {
                int sum[4] = {0, 0, 0, 0};
                for (int dy = 0; dy < k; ++dy)
                    for (int dx = 0; dx < k; ++dx) {
                        const uint8_t* s = picture.Pixel(x * k + dx, y * k + dy);
                        for (int c = 0; c < 4; ++c) sum[c] += s[c];
                    }
                uint8_t* d = small.Pixel(x, y);
                for (int c = 0; c < 4; ++c) d[c] = static_cast<uint8_t>(sum[c] / (k * k));
            }
        ok = small.SavePng(preview.string()) && ok;
    }
    const mapgen::MapAtlas atlas = mapgen::PaintMapAtlas(settings);
    ok = atlas.image.SavePng((out / "textures" / "map_ui.png").string()) && ok;
    ok = WriteText(out / "ui" / "map_ui.json", mapgen::SpriteSheetJson("textures/map_ui", atlas.sprites)) && ok;
    return ok ? 0 : 1;
}
