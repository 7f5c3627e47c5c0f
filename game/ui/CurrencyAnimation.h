#pragma once

#include "engine/asset/AssetRef.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "engine/render/Material.h"
#include "engine/time/Routine.h"
#include "engine/ui/Sprite.h"
#include "game/services/AudioSourceHandler.h"
#include "game/util/DelayedMethodInvoker.h"

#include <cstdint>

namespace game {


enum class SortingRejection : int32_t {
    Default = 0,
    sortingDeviationLevel1 = 1,
    sortingDeviationLevel2 = 2,
    sortingDeviationLevel3 = 3,
};

// Flying coins: each pops up near the spawn point, shrinks, flies along an
// arc to the target and vanishes with a little jump. Scaled game time.
class CurrencyAnimation : public engine::Component {
public:
    engine::AssetRef<engine::Sprite> currencySprite;
    engine::Ref<engine::Transform> targetTransform;
    engine::AssetRef<engine::Material> currencyMaterial;
    int32_t maxCallsCount = 20;
    int32_t sortingOrder = 2;
    SortingRejection sortingRejection = SortingRejection::Default;
    float speed = 2.0f;
    float pathHeight = 2.0f;
    float spawnOffset = 1.0f;
    engine::Vector2 endPositionCorrection;
    float targetSize = 10.0f;
    float targetJumpSizeEnd = 0.5f;
    engine::Vector2 randomRotation{90.0f, -90.0f};
    float spawnDelay = 0.25f;
    engine::Ref<AudioSourceHandler> audioAdd;
    engine::Ref<AudioSourceHandler> audioAccrual;
    engine::Ref<DelayedMethodInvoker> delayedMethodInvoker;
    engine::Vector2 finiteEndPositionCorrection;

    template <class V>
    void Fields(V& v) {
        v.Field("currencySprite", currencySprite);
        v.Field("targetTransform", targetTransform);
        v.Field("currencyMaterial", currencyMaterial);
        v.Field("maxCallsCount", maxCallsCount);
        v.Field("sortingOrder", sortingOrder);
        v.Field("sortingRejection", sortingRejection);
        v.Field("speed", speed);
        v.Field("pathHeight", pathHeight);
        v.Field("spawnOffset", spawnOffset);
        v.Field("endPositionCorrection", endPositionCorrection);
        v.Field("targetSize", targetSize);
        v.Field("targetJumpSizeEnd", targetJumpSizeEnd);
        v.Field("randomRotation", randomRotation);
        v.Field("spawnDelay", spawnDelay);
        v.Field("audioAdd", audioAdd);
        v.Field("audioAccrual", audioAccrual);
    }

    void Awake() override;
    // Plays the effect: min(callsCount, maxCallsCount) coins, at least one,
    // one every spawnDelay seconds from one delay after the call.
    void AddAnim(engine::Vector3 spawnPosition, int callsCount);
    // The number of coins one call spawns.
    int CoinsFor(int callsCount) const;

private:
    void SpawnCoin(engine::Vector3 spawnPosition);
    engine::Routine Fly(engine::Ref<engine::GameObject> coin, engine::Vector3 start);
};

} // namespace game
