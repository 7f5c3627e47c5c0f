/*
 * Picks the font a label needs for the current language and puts its own font back otherwise.
 */
#include "game/services/LanguageFont.h"

#include "engine/ui/Label.h"
#include "game/core/GameWorld.h"
#include "game/services/RLM.h"

namespace game {

std::string LanguageFont::ForCurrentLanguage() {
    if (!GameWorld::Self || !GameWorld::Self->gameConfig) return {};
    const GameConfig& config = *GameWorld::Self->gameConfig;
    switch (RLM::Language()) {
    case ELanguage::Korean: return config.koreanFont;
    case ELanguage::Hindi: return config.hindiFont;
    case ELanguage::Urdu: return config.urduFont;
    default: return {};
    }
}

void LanguageFont::Apply(engine::Label& label, std::string& remembered) {
    // Must come before SetFont: read afterwards, the label would give the language's font, and
    // that would be kept as its own.
    if (remembered.empty()) remembered = label.Font();
    std::string font = ForCurrentLanguage();
    if (!font.empty())
        label.SetFont(std::move(font));
    else if (!remembered.empty())
        label.SetFont(remembered);
}

} // namespace game
