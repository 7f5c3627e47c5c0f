#pragma once

#include "engine/asset/AssetRef.h"
#include "engine/ui/Sprite.h"

#include <string>
#include <vector>

namespace game {

// One authored order kind.
struct OrderConfig {
    // Also the localization key of the order's title.
    std::string OrderId;
    // Experience before the reward multiplier.
    int32_t RewardAmount = 0;
    // One per objective, in spawn order; each names the scene "Objective_" + id.
    std::vector<std::string> ObjectiveIds;
    // Configuration keys: a zone id or an alias key of OrdersDataModel.
    std::string SourceZoneId;
    std::string DestinationZoneId;
    engine::AssetRef<engine::Sprite> Icon;
    // The current car must have a cargo bed.
    bool RequiresTrunk = false;

    template <class V>
    void Fields(V& v) {
        v.Field("OrderId", OrderId);
        v.Field("RewardAmount", RewardAmount);
        v.Field("ObjectiveIds", ObjectiveIds);
        v.Field("SourceZoneId", SourceZoneId);
        v.Field("DestinationZoneId", DestinationZoneId);
        v.Field("Icon", Icon);
        v.Field("RequiresTrunk", RequiresTrunk);
    }
};

} // namespace game
