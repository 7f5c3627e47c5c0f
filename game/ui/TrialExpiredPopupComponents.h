#pragma once

// The trial-expired popup's holder (root, watch-ad and close buttons) is
// shared by the garage and the HUD.
#include "game/menu/MainMenuComponents.h"
