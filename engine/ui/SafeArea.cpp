/*
 * Expresses the screen's safe area as anchor fractions, applying them again when the area or the
 * screen size differs from the last values recorded.
 */
#include "engine/ui/SafeArea.h"

#include "engine/device/Screen.h"
#include "engine/object/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void SafeArea::Update() {
    if (Screen::SafeArea() != applied || Screen::Width() != screenWidth || Screen::Height() != screenHeight) Apply();
}

void SafeArea::Apply() {
    RectTransform* rect = GetComponent<RectTransform>();
    if (!rect) rect = GetGameObject().AddComponent<RectTransform>();
    applied = Screen::SafeArea();
    screenWidth = Screen::Width();
    screenHeight = Screen::Height();
    // No fraction can be formed without a size; the values are already recorded, so Update waits
    // for the next change.
    if (screenWidth <= 0 || screenHeight <= 0) return;
    const float w = static_cast<float>(screenWidth);
    const float h = static_cast<float>(screenHeight);
    rect->SetAnchors({applied.XMin() / w, applied.YMin() / h}, {applied.XMax() / w, applied.YMax() / h});
    rect->SetSizeDelta({0.0f, 0.0f});
    rect->SetAnchoredPosition({0.0f, 0.0f});
}

} // namespace engine
