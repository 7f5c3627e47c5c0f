/*
 * A static front that holds no state: each call looks up the current device anew and forwards to
 * its settings, facts or links. A change of the current device therefore takes effect with the
 * next call. Range checks are left to AppSettings, so a value read back can differ from the one
 * set.
 */
#include "engine/device/Application.h"

#include "engine/device/Device.h"

namespace engine {

namespace {
AppSettings& Settings() { return Device::Current().App(); }
} // namespace

bool Application::IsMobilePlatform() { return Device::Current().Facts().isMobile; }
const std::vector<std::string>& Application::QualityLevelNames() { return Settings().QualityLevelNames(); }
int Application::QualityLevel() { return Settings().QualityLevel(); }
void Application::SetQualityLevel(int index, bool applyExpensiveChanges) {
    Settings().SetQualityLevel(index, applyExpensiveChanges);
}
int Application::TargetFrameRate() { return Settings().TargetFrameRate(); }
// Setting 0 reads back as -1, no target.
void Application::SetTargetFrameRate(int fps) { Settings().SetTargetFrameRate(fps); }
int Application::VSyncCount() { return Settings().VSyncCount(); }
// Setting 6 reads back as 4.
void Application::SetVSyncCount(int count) { Settings().SetVSyncCount(count); }
float Application::RenderScale() { return Settings().RenderScale(); }
void Application::SetRenderScale(float scale) { Settings().SetRenderScale(scale); }
bool Application::PostProcessing() { return Settings().PostProcessing(); }
void Application::SetPostProcessing(bool on) { Settings().SetPostProcessing(on); }
// Only records the request and returns, so the caller's remaining code still runs.
void Application::Quit(int exitCode) { Settings().Quit(exitCode); }
bool Application::QuitRequested() { return Settings().QuitRequested(); }
int Application::QuitExitCode() { return Settings().QuitExitCode(); }
// The event belongs to the current device's settings, so subscriptions do not carry over to
// another device.
Event<>& Application::Quitting() { return Settings().Quitting(); }
bool Application::OpenURL(std::string_view url) { return Device::Current().Links().Open(url); }

} // namespace engine
