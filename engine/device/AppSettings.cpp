/*
 * Handles the setting changes that need checking or announcing. Refused values are logged and
 * leave the old setting in place; a new quality level is stored before its listeners are called,
 * so they read the new one.
 */
#include "engine/device/AppSettings.h"

#include "engine/log/Log.h"
#include "engine/text/NumberText.h"

#include <cmath>

namespace engine {

AppSettings::AppSettings() : qualityNames{"Low", "Medium", "Ultra"}, qualityLevel(2) {}

void AppSettings::SetQualityLevel(int index, bool applyExpensiveChanges) {
    if (index < 0 || index >= static_cast<int>(qualityNames.size())) {
        Log::Warning("Quality level " + std::to_string(index) + " does not exist");
        return;
    }
    if (index == qualityLevel) return;
    qualityLevel = index;
    // A copy: a listener may remove itself or others.
    auto listeners = qualityListeners;
    // Since the copy is walked, a listener removed during the round is still called in it, and one
    // added waits for the next change.
    for (const auto& [id, listener] : listeners) listener(index, applyExpensiveChanges);
}

int AppSettings::AddQualityListener(QualityListener listener) {
    int id = nextListenerId++;
    qualityListeners.emplace_back(id, std::move(listener));
    return id;
}

void AppSettings::RemoveQualityListener(int id) {
    std::erase_if(qualityListeners, [id](const auto& entry) { return entry.first == id; });
}

void AppSettings::SetRenderScale(float scale) {
    // NaN would slip past the comparison with 0, so finiteness is tested as well.
    if (!std::isfinite(scale) || scale <= 0.0f) {
        Log::Warning("Render scale " + NumberText::ToText(scale) + " refused");
        return;
    }
    renderScale = scale;
}

} // namespace engine
