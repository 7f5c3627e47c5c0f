/*
 * Sends named events with JSON arguments to the analytics service through one shared component.
 * Init makes its own component the shared one and starts the service; Instance creates a component
 * when none is set, but does not start the service. Collected state totals go out on SendData,
 * which also runs when the application quits.
 */
#include "game/services/AnalyticsManager.h"

#include "engine/device/Application.h"
#include "engine/log/Log.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/StaticReset.h"
#include "engine/services/AnalyticsService.h"

#include <nlohmann/json.hpp>

namespace game {

engine::Ref<AnalyticsManager> AnalyticsManager::_instance;

void AnalyticsManager::Init(bool firstTime) {
    if (_instance) engine::Log::Error("AnalyticsManager Instance is not null before init!");
    _instance = this;
    // Lets a reset of the engine's statics empty _instance as well.
    engine::StaticReset::Register(&ResetStatics);
    if (!gameConfig) {
        engine::Log::Error("AnalyticsManager has no GameConfig: analytics is not activated");
        return;
    }
    engine::AnalyticsService& service = engine::AnalyticsService::Current();
    service.Activate(gameConfig->analyticsID, !firstTime);
    service.SendEvent("game_started");
    service.Flush();
}

void AnalyticsManager::SendEvent(std::string_view eventName, const std::map<std::string, engine::JsonValue>& arguments) {
    engine::JsonValue object = engine::JsonValue::object();
    for (const auto& [name, value] : arguments) object[name] = value;
    engine::AnalyticsService::Current().SendEvent(eventName, object.dump());
}

void AnalyticsManager::SendData() {
    SendAndResetTotals(true);
    engine::AnalyticsService::Current().Flush();
}

void AnalyticsManager::SendAndResetTotals(bool resetAfterSend) {
    // Each total becomes its own event: 12.5 seconds under "menu" is sent as "total_menu" with
    // total_duration_seconds 12.5.
    for (const auto& [name, seconds] : _stateTotalTimes)
        SendEvent("total_" + name, {{"total_duration_seconds", engine::JsonValue(seconds)}});
    if (resetAfterSend) _stateTotalTimes.clear();
}

AnalyticsManager* AnalyticsManager::Instance() {
    if (!_instance) {
        engine::Log::Info("AnalyticsManager IS NULL. Creating new");
        _instance = engine::GameObject::Create("Analytics")->AddComponent<AnalyticsManager>();
        engine::StaticReset::Register(&ResetStatics);
    }
    return _instance.Get();
}

void AnalyticsManager::OnEnable() {
    // The callback captures this, so OnDisable must remove it before the component goes away.
    quitToken = engine::Application::Quitting().Subscribe([this] { SendData(); });
}

void AnalyticsManager::OnDisable() { engine::Application::Quitting().Unsubscribe(quitToken); }

void AnalyticsManager::ResetStatics() { _instance.Reset(); }

} // namespace game
