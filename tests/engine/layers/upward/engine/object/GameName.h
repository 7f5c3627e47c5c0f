#pragma once

// A fixture for the layer check: the engine including the game.
#include "game/core/GameWorld.h"
