/*
 * Keeps crash reporting switched off until the service's dependency check answers available. Init
 * starts that check, and its callback sets the one flag that the forwarding methods test. Until
 * the flag is set, messages, exceptions, keys and user ids are dropped, not queued, so anything
 * that must reach the service has to wait for Init's callback and a true IsInitialized.
 */
#include "game/services/CrashReportManager.h"

#include "engine/log/Log.h"
#include "engine/runtime/StaticReset.h"
#include "engine/services/CrashReportService.h"

namespace game {

engine::Ref<CrashReportManager> CrashReportManager::Instance;

void CrashReportManager::ResetStatics() { Instance.Reset(); }

void CrashReportManager::Init(std::function<void()> onDone) {
    engine::StaticReset::Register(&ResetStatics);
    // The callback holds a reference, not a bare this, because the answer may arrive after the
    // component has gone; the reference is then empty and the switch-on is skipped.
    engine::Ref<CrashReportManager> self(this);
    engine::CrashReportService::Current().CheckAndFixDependencies(
        [self, onDone = std::move(onDone)](engine::DependencyCheck check) {
            using Outcome = engine::DependencyCheck::Outcome;
            if (check.outcome != Outcome::Completed) {
                engine::Log::Warning("Crash reporting dependency check failed");
            } else if (check.status != engine::DependencyStatus::Available) {
                engine::Log::Warning(std::string("Crash reporting is unavailable: dependency status ") +
                                     engine::ToString(check.status));
            } else if (self) {
                engine::CrashReportService::Current().SetFatalReporting(true);
                self->_isInitialized = true;
                engine::Log::Info("Crash reporting initialised");
            }
            // Runs after all three branches, so a caller that waits for it continues even when
            // reporting stays off.
            if (onDone) onDone();
        });
}

void CrashReportManager::Log(std::string_view message) {
    if (_isInitialized) engine::CrashReportService::Current().Log(message);
}

void CrashReportManager::LogException(const std::exception* exception) {
    // Only the what() text is handed over, not the exception object.
    if (_isInitialized && exception) engine::CrashReportService::Current().LogException(exception->what());
}

void CrashReportManager::SetCustomKey(std::string_view key, std::string_view value) {
    if (_isInitialized) engine::CrashReportService::Current().SetCustomKey(key, value);
}

void CrashReportManager::SetUserId(std::string_view id) {
    if (_isInitialized) engine::CrashReportService::Current().SetUserId(id);
}

} // namespace game
