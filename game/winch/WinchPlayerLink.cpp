#include "game/winch/WinchPlayer.h"

namespace game {

// The world's player does not carry hooks yet; the winch then reaches from
// the owner car (see WinchController::GetInteractorPosition).
WinchPlayer* WorldWinchPlayer(const GameWorld* /*world*/) { return nullptr; }

} // namespace game
