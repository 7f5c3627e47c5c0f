#pragma once

#include "tools/uigen/HudSprites.h"

namespace uigen {

// The guided drive's spotlight pieces, in a small sheet of their own
// ("ui/tutorial.json" over "textures/tutorial"): the hole (clear in the
// middle, fading to full cover at its edge and beyond) and a soft rim ring.
HudAtlas PaintTutorialSprites();
std::string TutorialSheetJson(const HudAtlas& atlas);

} // namespace uigen
