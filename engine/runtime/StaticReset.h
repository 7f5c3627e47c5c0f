#pragma once

// The resets live with the engine's core, where every layer can register one.
#include "engine/core/StaticReset.h"
