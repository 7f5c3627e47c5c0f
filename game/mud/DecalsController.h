#pragma once

#include "engine/object/Ref.h"
#include "game/mud/DecalView.h"
#include "game/vehicles/CarCompanions.h"

#include <unordered_map>
#include <vector>

namespace game {

// Fades each dirt decal of a car toward its dirtiness. The car calls it
// every 0.05 s of frame time with the time since its last call, so the fade
// runs at DirtinessBlendSpeed per second whatever the frame rate.
class DecalsController final : public CarDecals {
public:
    static constexpr float DirtinessEpsilon = 0.001f;
    static constexpr float DirtinessBlendSpeed = 3.5f;

    // Clears every present decal to dirtiness 0 and fade 0.
    explicit DecalsController(std::vector<engine::Ref<DecalView>> decals);

    void UpdateDecals(float elapsedSeconds) override;
    int DecalCount() const override { return static_cast<int>(_decals.size()); }
    bool HasDecal(int index) const override;
    float Dirtiness(int index) const override;
    void SetDirtiness(int index, float value) override;
    engine::Color ProjectorColor(int index) const override;
    void SetProjectorColor(int index, engine::Color color) override;

    const std::vector<engine::Ref<DecalView>>& Decals() const { return _decals; }

private:
    DecalView* At(int index) const;

    std::vector<engine::Ref<DecalView>> _decals;
    std::unordered_map<const DecalView*, float> _lastAppliedDirtiness;
};

} // namespace game
