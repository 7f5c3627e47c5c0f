#pragma once

#include "engine/object/Component.h"
#include "engine/object/Ref.h"

#include <exception>
#include <functional>
#include <string_view>

namespace game {

// Switches on the crash-report service: once its dependency check answers
// available, uncaught exceptions and fatal signals are reported as fatal, and
// the forwarding calls reach the service. A component of the first scene.
class CrashReportManager : public engine::Component {
public:
    // Nothing in the game sets it; a reference, it empties when the component it names goes.
    static engine::Ref<CrashReportManager> Instance;

    // Starts the dependency check; the callback (may be empty) runs on every outcome.
    void Init(std::function<void()> onDone = {});
    bool IsInitialized() const { return _isInitialized; }

    // Forwarded only once initialised; a missing exception is ignored.
    void Log(std::string_view message);
    void LogException(const std::exception* exception);
    void SetCustomKey(std::string_view key, std::string_view value);
    void SetUserId(std::string_view id);

private:
    static void ResetStatics();

    bool _isInitialized = false;
};

} // namespace game
