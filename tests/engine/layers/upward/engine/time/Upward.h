#pragma once

// A fixture for the layer check: the time layer reaching up to the UI.
#include "engine/object/Object.h"
#include "engine/ui/UiSystem.h"
