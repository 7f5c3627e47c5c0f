// Builds the cars' meshes: cargen OUTPUT_FOLDER writes, for each car,
// OUTPUT_FOLDER/cars/<car>/<part>.mesh and OUTPUT_FOLDER/cars/<car>/car.json
// (parts, pivots, wheels and attachment points), and the car's scene
// OUTPUT_FOLDER/scenes/<car>.json. The output is the same on every run.
#include "CarScenes.h"
#include "Cars.h"

#include "engine/render/MeshFile.h"

#include <cstdio>
#include <filesystem>
#include <fstream>

namespace {

// Writes the whole string in one go and reports any failure on stderr. Binary mode keeps the bytes
// as given. The stream is closed before it is tested because closing flushes the buffer, and a
// full disk may only show up then; a failed open also lands in the same test.
bool WriteFile(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.close();
    if (!out) {
        std::fprintf(stderr, "error: cannot write %s\n", path.string().c_str());
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: cargen OUTPUT_FOLDER\n");
        return 2;
    }
    for (const std::string& id : cargen::CarIds()) {
        cargen::CarModel car = cargen::MakeCar(id);
        std::filesystem::path folder = std::filesystem::path(argv[1]) / "cars" / id;
        // With an error code passed in, the call reports failure here instead of throwing. A
        // folder that already exists is no error, so the tool can run again over its old output.
        std::error_code error;
        std::filesystem::create_directories(folder, error);
        if (error) {
            std::fprintf(stderr, "error: cannot make %s: %s\n", folder.string().c_str(), error.message().c_str());
            return 1;
        }
        // The folder has to exist by now, since opening a file for writing does not create it. The
        // first failure ends the run, and files already written stay.
        for (const cargen::CarPart& part : car.parts)
            if (!WriteFile(folder / (part.name + ".mesh"), engine::MeshFile::Write(*part.mesh))) return 1;
        if (!WriteFile(folder / "car.json", cargen::CarJson(car))) return 1;
        std::filesystem::path scenes = std::filesystem::path(argv[1]) / "scenes";
        std::filesystem::create_directories(scenes, error);
        if (error) {
            std::fprintf(stderr, "error: cannot make %s: %s\n", scenes.string().c_str(), error.message().c_str());
            return 1;
        }
        if (!WriteFile(scenes / (id + ".json"), cargen::CarSceneJson(car, cargen::TuningOf(id)))) return 1;
    }
    return 0;
}
