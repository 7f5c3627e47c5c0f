// Synthesises the game's sounds as WAV files: soundgen OUTPUT_FOLDER ID...
// Every listed id must be one this generator knows; the output is the same
// on every run.
#include "Sounds.h"

#include <cstdio>
#include <filesystem>

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: soundgen OUTPUT_FOLDER ID...\n");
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
        auto sound = soundgen::MakeSound(id);
        if (!sound) {
            std::fprintf(stderr, "error: no recipe for sound '%s'\n", id.c_str());
            return 1;
        }
        std::filesystem::path path = folder / (id + ".wav");
        if (!sound->WriteWav(path.string())) {
            std::fprintf(stderr, "error: cannot write '%s'\n", path.string().c_str());
            return 1;
        }
    }
    return 0;
}
