/*
 * Nests dialogue in three levels: the level holds characters, and each character holds an ordered
 * list of lines. Every level has its own Fields, so a visitor can descend from one to the next.
 */
#pragma once

#include "engine/asset/AssetRef.h"
#include "engine/ui/Sprite.h"
#include <string>
#include <vector>

namespace game {

// Dialogue lines of a level's characters.
struct LevelDialogueData {
    // Wraps a single string in a struct, so each line is visited as a named field.
    struct LineData {
        std::string line;

        template <class V>
        void Fields(V& v) {
            v.Field("line", line);
        }
    };

    struct CharacterDialogue {
        engine::AssetRef<engine::Sprite> characterSprite;
        std::string characterName;
        std::vector<LineData> lines;

        template <class V>
        void Fields(V& v) {
            v.Field("characterSprite", characterSprite);
            v.Field("characterName", characterName);
            v.Field("lines", lines);
        }
    };

    std::vector<CharacterDialogue> characterDialogues;

    template <class V>
    void Fields(V& v) {
        v.Field("characterDialogues", characterDialogues);
    }
};

} // namespace game
