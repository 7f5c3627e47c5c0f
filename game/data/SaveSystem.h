#pragma once

#include "game/data/GameData.h"

#include <filesystem>

namespace game {

struct GameConfig;

// The saved game as pretty-printed JSON in "player.data" in the data folder.
// Nothing here throws or stops the game: failures are logged and a fresh game
// stands in for a file that cannot be used.
class SaveSystem {
public:
    static std::filesystem::path SavePath();
    static bool CheckSaveFileExist();

    // Replaces the file atomically; a failure logs "Save failed: ..." and
    // leaves the old file as it was.
    static void Save(const GameData& data);

    // The saved game, or a new one built from the configuration when there is
    // no usable file. A file that cannot be used is first moved aside as
    // "player.data.bad" (or "player.data.bad.1", ".2", ... when that name is
    // taken, so every such file is kept). A number that no field can hold
    // reads as that field's default (warned), as does a volume outside 0..1.
    // A saved game whose tutorial was not passed restarts
    // as a new game that keeps the player's settings.
    static GameData Load(const GameConfig* config);

    static void ClearSave();

    static constexpr const char* FileName = "player.data";
    static constexpr const char* BadFileName = "player.data.bad";
};

} // namespace game
