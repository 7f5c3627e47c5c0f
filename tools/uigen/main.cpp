// Paints the HUD's sprite atlas: uigen OUTPUT_FOLDER writes
// OUTPUT_FOLDER/textures/hud.png and OUTPUT_FOLDER/ui/hud.json, and the
// tutorial spotlight's textures/tutorial.png and ui/tutorial.json. The output
// is the same on every run.
#include "tools/uigen/HudSprites.h"
#include "tools/uigen/TutorialSprites.h"

#include <cstdio>
#include <filesystem>
#include <fstream>

// The exit code tells the caller how the run went: 2 for a wrong argument count, 1 when a step
// fails, 0 at the end. A failure stops the run at once, and files already written stay in the
// folder.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: uigen OUTPUT_FOLDER\n");
        return 2;
    }
    const std::filesystem::path out = argv[1];
    std::error_code ec;
    std::filesystem::create_directories(out / "textures", ec);
    std::filesystem::create_directories(out / "ui", ec);
    if (ec) {
        std::fprintf(stderr, "error: cannot create folders under '%s': %s\n", out.string().c_str(), ec.message().c_str());
        return 1;
    }
    const uigen::HudAtlas atlas = uigen::PaintHudAtlas();
    // The sheet names its texture "textures/hud", so the image has to keep this path. When saving
    // fails, the run ends before the sheet is written.
    if (!atlas.image.SavePng((out / "textures" / "hud.png").string(), engine::RgbaImage::PngPacking::FastToRead)) return 1;
    // Binary mode keeps newlines untranslated, so Windows writes the same bytes as other systems.
    std::ofstream sheet(out / "ui" / "hud.json", std::ios::binary);
    sheet << uigen::SpriteSheetJson(atlas);
    // A stream that failed to open ignores the write and stays failed, so this check catches that
    // too.
    if (!sheet) {
        std::fprintf(stderr, "error: cannot write '%s'\n", (out / "ui" / "hud.json").string().c_str());
        return 1;
    }
    const uigen::HudAtlas tutorial = uigen::PaintTutorialSprites();
    if (!tutorial.image.SavePng((out / "textures" / "tutorial.png").string(), engine::RgbaImage::PngPacking::FastToRead)) return 1;
    std::ofstream tutorialSheet(out / "ui" / "tutorial.json", std::ios::binary);
    tutorialSheet << uigen::TutorialSheetJson(tutorial);
    if (!tutorialSheet) {
        std::fprintf(stderr, "error: cannot write '%s'\n", (out / "ui" / "tutorial.json").string().c_str());
        return 1;
    }
    return 0;
}
