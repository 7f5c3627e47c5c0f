// Paints the game's textures as PNG files: texgen OUTPUT_FOLDER ID...
// Every listed id must be one this generator knows; the output is the same
// on every run.
#include "Textures.h"

#include <cstdio>
#include <filesystem>

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: texgen OUTPUT_FOLDER ID...\n");
        return 2;
    }
    std::filesystem::path folder = argv[1];
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec) {
        std::fprintf(stderr, "error: cannot create '%s': %s\n", folder.string().c_str(), ec.message().c_str());
        return 1;
    }
    for (int i = 2; i < argc; ++i) {
        std::string id = argv[i];
        auto image = texgen::MakeTexture(id);
        if (!image) {
            std::fprintf(stderr, "error: no recipe for texture '%s'\n", id.c_str());
            return 1;
        }
        if (!image->SavePng((folder / (id + ".png")).string())) return 1;
    }
    return 0;
}
