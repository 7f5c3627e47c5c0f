#pragma once

#include "engine/object/Component.h"
#include "engine/object/Ref.h"

#include <memory>

namespace engine {
class Image;
class Material;
} // namespace engine

namespace game {

// Draws the tutorial spotlight from its material's four properties: the whole
// screen black at "_DimAlpha" except a circular hole of "_HoleRadius" (a share
// of the shorter screen side) around "_HoleCenter" (shares of the width and
// height), its edge softened over "_Feather", with a faint glowing rim. It
// sits on the full-screen overlay image, keeps that image itself clear and
// lays out its own pieces under it: the hole picture and four plain bands
// that cover the rest of the screen.
class TutorialSpotlightCutout : public engine::Component {
public:
    // The sprites the drawing needs; a run without them cannot draw the spotlight.
    static constexpr const char* HoleSprite = "tutorial/spotlight_hole";
    static constexpr const char* RimSprite = "tutorial/spotlight_rim";
    // The hole picture is clear inside this share of its half size and fully dark at its edge.
    static constexpr float HoleClearShare = 0.6f;

    // Whether this run can draw the spotlight (its sprites load).
    static bool IsSupported();

    std::shared_ptr<engine::Material> material;

    void Attach(engine::Image& overlay, std::shared_ptr<engine::Material> material);
    void LateUpdate() override;
    // Lays the pieces out for the material's current values and the screen's size.
    void Refresh();

private:
    engine::Ref<engine::Image> _hole;
    engine::Ref<engine::Image> _rim;
    engine::Ref<engine::Image> _bands[4];
};

} // namespace game
