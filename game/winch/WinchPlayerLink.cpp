#include "game/winch/WinchPlayer.h"

#include "game/core/GameWorld.h"
#include "game/player/PlayerController.h"

namespace game {

namespace {

// The world's player on foot as the winch sees it: its hold point is the
// hand the hook hangs from.
class PlayerOnFoot final : public WinchPlayer {
public:
    PlayerController* player = nullptr;

    bool IsOnFoot() const override {
        return player && player->canMove && player->GetGameObject().ActiveInHierarchy();
    }
    engine::Vector3 Position() const override { return player ? player->GetTransform().Position() : engine::Vector3(); }
    engine::Transform* HandAnchor() const override {
        if (!player) return nullptr;
        if (player->holdPoint) return player->holdPoint.Get();
        return player->cam ? &player->cam->GetTransform() : nullptr;
    }
    void SetCarryingWinch(bool carrying) override {
        if (player) player->SetCarryingWinch(carrying);
    }
};

} // namespace

WinchPlayer* WorldWinchPlayer(const GameWorld* world) {
    // Pointed at the current player at each call, so it never outlives it.
    static PlayerOnFoot link;
    link.player = world ? world->Player.Get() : nullptr;
    return link.player ? &link : nullptr;
}

} // namespace game
