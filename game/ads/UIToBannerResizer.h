#pragma once

#include "engine/core/Event.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/ui/RectTransform.h"

namespace game {

class AdsManager;

// Makes room for the top banner: while it is on screen, the controlled
// rectangle ends below the banner's band. Follows the advertising manager
// that existed when it was enabled; without one it does nothing.
class UIToBannerResizer : public engine::Component {
public:
    // The banner's share of the screen height.
    static constexpr float BannerSizeNormalized = 0.16f;

    engine::Ref<engine::RectTransform> rect;

    // Moves the top anchor to 1 - BannerSizeNormalized with the banner on, to 1 without.
    void OnBannerState(bool bannerOn);

    void OnEnable() override;
    void OnDisable() override;

    template <class V>
    void Fields(V& v) {
        v.Field("rect", rect);
    }

private:
    engine::Ref<AdsManager> followed;
    engine::EventToken token = 0;
};

} // namespace game
