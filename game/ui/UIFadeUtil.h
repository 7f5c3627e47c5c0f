#pragma once

namespace engine {
class ElementGroup;
}

namespace game {

// Opens and closes panels with an alpha fade of their element group, on
// unscaled time so that it finishes while the game is paused.
class UIFadeUtil {
public:
    // Stops the group's running tweens first (without completing them, so an
    // earlier hide never deactivates a panel being shown). Showing activates
    // the object, makes the group interactable and blocking at once and fades
    // from 0 to 1; hiding makes it neither at once and fades from the current
    // alpha to 0, then deactivates the object. A null group does nothing.
    static void Fade(engine::ElementGroup* group, bool show, float duration);
};

} // namespace game
