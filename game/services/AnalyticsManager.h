#pragma once

#include "engine/asset/AssetRef.h"
#include "engine/core/Event.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/serial/JsonValue.h"
#include "game/data/GameConfig.h"

#include <map>
#include <string>
#include <string_view>

namespace game {

// Activates the analytics service once per launch and reports "game_started";
// sends what is buffered once more when the application quits. A component of
// the first scene.
class AnalyticsManager : public engine::Component {
public:
    // Its analyticsID is the service key (authored with the content).
    engine::AssetRef<GameConfig> gameConfig;

    // Activates the service: not marked as an update on the first launch of
    // a saved game, marked on every later one.
    void Init(bool firstTime);
    // The event with its arguments as one JSON object.
    static void SendEvent(std::string_view eventName, const std::map<std::string, engine::JsonValue>& arguments);
    // Sends the state totals (resetting them), then flushes the service.
    void SendData();
    void SendAndResetTotals(bool resetAfterSend);

    // The active component; without one, made on a new object "Analytics".
    static AnalyticsManager* Instance();
    const std::map<std::string, float>& StateEnterTimes() const { return _stateEnterTimes; }

    void OnEnable() override;
    void OnDisable() override;

    template <class V>
    void Fields(V& v) {
        v.Field("gameConfig", gameConfig);
    }

private:
    std::map<std::string, float> _stateEnterTimes;
    std::map<std::string, float> _stateTotalTimes;
    engine::EventToken quitToken = 0;

    static void ResetStatics();
    static engine::Ref<AnalyticsManager> _instance;
};

} // namespace game
