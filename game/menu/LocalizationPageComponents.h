#pragma once

#include "engine/math/Color.h"
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/ui/Image.h"
#include "game/data/ELanguage.h"
#include "game/ui/MyButton.h"

#include <vector>

namespace game {

// One language of the language page's grid.
class LocalizationCountryButton : public engine::Component {
public:
    engine::Ref<MyButton> btn;
    engine::Ref<engine::Image> img;
    ELanguage countryName = ELanguage::English;

    template <class V>
    void Fields(V& v) {
        v.Field("btn", btn);
        v.Field("img", img);
        v.Field("countryName", countryName);
    }
};

// The language page: a grid of language buttons, shared by the main menu
// and the pause menu; the screen that hosts it binds its open and close.
class LocalizationPageComponents : public engine::Component {
public:
    std::vector<engine::Ref<LocalizationCountryButton>> countries;
    engine::Color deselectedCountryColor{0.45f, 0.5f, 0.58f, 1.0f};
    engine::Ref<engine::GameObject> localizationsPage;
    engine::Ref<MyButton> btn_openLocalizationsPage;
    engine::Ref<MyButton> btn_closeLocalizationsPage;

    template <class V>
    void Fields(V& v) {
        v.Field("countries", countries);
        v.Field("deselectedCountryColor", deselectedCountryColor);
        v.Field("localizationsPage", localizationsPage);
        v.Field("btn_openLocalizationsPage", btn_openLocalizationsPage);
        v.Field("btn_closeLocalizationsPage", btn_closeLocalizationsPage);
    }

    // Colours the buttons, binds each to its language and hides the page.
    void Init();
    // Stores the language in the saved game, switches the texts, saves and plays the pick sound.
    void SelectCountry(ELanguage language);
    // The language in use is white, the others take deselectedCountryColor.
    void SyncUI();
    // Shows or hides the page at once.
    void ToggleLocalizationsPage();
};

} // namespace game
