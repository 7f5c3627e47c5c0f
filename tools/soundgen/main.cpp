// Synthesises the game's sounds as WAV files: soundgen OUTPUT_FOLDER ID...
// Every listed id must be one this generator knows; the output is the same
// on every run.
#include "Sounds.h"

#include "tools/common/IdGeneratorMain.h"

int main(int argc, char** argv) {
    return tools::RunIdGenerator(argc, argv, "soundgen", [](const std::string& id, const std::filesystem::path& folder) {
        auto sound = soundgen::MakeSound(id);
        if (!sound) {
            std::fprintf(stderr, "error: no recipe for sound '%s'\n", id.c_str());
            return false;
        }
        std::filesystem::path path = folder / (id + ".wav");
        if (!sound->WriteWav(path.string())) {
            std::fprintf(stderr, "error: cannot write '%s'\n", path.string().c_str());
            return false;
        }
        return true;
    });
}
