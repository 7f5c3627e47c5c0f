/*
 * Defines the virtual destructor that lets a controller be deleted through this base.
 */
#include "game/core/BaseController.h"

namespace game {

BaseController::~BaseController() = default;

} // namespace game
