/*
 * Keeps a rectangle's top anchor in step with the banner by subscribing to the manager's event
 * while enabled.
 */
#include "game/ads/UIToBannerResizer.h"

#include "game/ads/AdsManager.h"

namespace game {

void UIToBannerResizer::OnBannerState(bool bannerOn) {
    if (!rect) return;
    engine::Vector2 anchorMax = rect->AnchorMax();
    // With the banner on, 1 - 0.16 puts the top anchor at 0.84.
    anchorMax.y = bannerOn ? 1.0f - BannerSizeNormalized : 1.0f;
    rect->SetAnchorMax(anchorMax);
}

void UIToBannerResizer::OnEnable() {
    if (!AdsManager::Instance) return;
    followed = AdsManager::Instance;
    // Applies the present state first; the subscription alone would wait for the next event.
    OnBannerState(followed->BannerActive());
    token = followed->OnBannerStateChanged.Subscribe([this](bool on) { OnBannerState(on); });
}

void UIToBannerResizer::OnDisable() {
    if (followed) followed->OnBannerStateChanged.Unsubscribe(token);
    followed.Reset();
    token = 0;
}

} // namespace game
