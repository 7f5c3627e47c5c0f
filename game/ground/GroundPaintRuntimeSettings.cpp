/*
 * Four global switches for the ground paint code, all on at start and turned back on together by
 * Reset.
 */
#include "game/ground/GroundPaintRuntimeSettings.h"

namespace game {

bool GroundPaintRuntimeSettings::PoolEnabled = true;
bool GroundPaintRuntimeSettings::FoldingEnabled = true;
bool GroundPaintRuntimeSettings::FadeEnabled = true;
bool GroundPaintRuntimeSettings::DrawEnabled = true;

void GroundPaintRuntimeSettings::Reset() {
    PoolEnabled = FoldingEnabled = FadeEnabled = DrawEnabled = true;
}

} // namespace game
