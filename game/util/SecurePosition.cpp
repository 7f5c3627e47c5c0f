/*
 * Records the local position once, then writes it back on each Update.
 */
#include "game/util/SecurePosition.h"

#include "engine/object/Transform.h"

namespace game {

void SecurePosition::Start() { initialPosition = GetTransform().LocalPosition(); }

void SecurePosition::Update() { GetTransform().SetLocalPosition(initialPosition); }

} // namespace game
