#pragma once

#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "game/core/GameManager.h"

#include <string>

namespace game {


// The world scene's developer panel of controller and performance switches.
// It hides and switches itself off as soon as it exists, so play never shows
// it; its helpers work for a developer who calls them.
class DebugGameManagerPanel : public engine::Component {
public:
    static constexpr const char* DebugResolutionScalePrefKey = "Debug_ResolutionScale";

    engine::Ref<GameManager> gameManager;
    engine::Ref<engine::GameObject> root;
    engine::Ref<engine::Slider> resolutionSlider;
    engine::Ref<engine::Label> txtResolutionLabel;

    template <class V>
    void Fields(V& v) {
        v.Field("gameManager", gameManager);
        v.Field("root", root);
        v.Field("resolutionSlider", resolutionSlider);
        v.Field("txtResolutionLabel", txtResolutionLabel);
    }

    void Awake() override;

    // Sets the rendering resolution scale and shows it on the label:
    // "Resolution Scale: 50%  (approx 640x1200)".
    void ApplyResolutionScale(float scale);
    // name + " [OFF]" when disabled, else name + " [ON]".
    static void UpdatePerfLabel(engine::Label* label, const std::string& name, bool disabled);

    // Bound nowhere; kept empty.
    void OnResolutionSliderChanged(float) {}
    void ToggleController(int) {}
    void InitControllerLabel(int) {}
    void ToggleCarViewExecute() {}
    void ToggleVehicleController() {}
    void ToggleParticles() {}
    void ToggleShadows() {}
    void ToggleTerrainDetails() {}
    void ToggleTerrainTrees() {}
    void TogglePhysicsSolver() {}
    void ToggleOverlayIcons() {}
};

} // namespace game
