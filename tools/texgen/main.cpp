// Paints the game's textures as PNG files: texgen OUTPUT_FOLDER ID...
// Every listed id must be one this generator knows; the output is the same
// on every run.
#include "Textures.h"

#include "tools/common/IdGeneratorMain.h"

int main(int argc, char** argv) {
    return tools::RunIdGenerator(argc, argv, "texgen", [](const std::string& id, const std::filesystem::path& folder) {
        auto image = texgen::MakeTexture(id);
        if (!image) {
            std::fprintf(stderr, "error: no recipe for texture '%s'\n", id.c_str());
            return false;
        }
        // SavePng logs why it failed. The game decodes these while a chunk
        // streams in: stored unpacked, they read about six times faster.
        return image->SavePng((folder / (id + ".png")).string(), engine::RgbaImage::PngPacking::FastToRead);
    });
}
