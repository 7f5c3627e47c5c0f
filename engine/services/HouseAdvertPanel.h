#pragma once

#include "engine/core/Event.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/services/AdService.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

#include <functional>
#include <string>
#include <string_view>

namespace engine {

// The picture of the local ad service's advertisements: a full-screen panel
// over everything (title, body, countdown, close button), or a band across
// the top or bottom of the screen. Its texts are keys passed through the
// service's text source: "ad_house_title", "ad_house_body", "ad_countdown"
// (with "<val>" replaced by the seconds left) and "ad_close". Kept across
// scene loads; the service destroys it when the advertisement ends.
class HouseAdvertPanel : public Component {
public:
    using TextSource = std::function<std::string(std::string_view key)>;

    static HouseAdvertPanel* CreateFullScreen(const TextSource& texts);
    // A band of the given share of the screen height.
    static HouseAdvertPanel* CreateBanner(const TextSource& texts, BannerPosition position, float heightShare);

    // Whole seconds left; 0 or less clears the line. Rewritten only on change.
    void SetCountdown(int seconds);
    // Raised when the close button is clicked.
    Event<>& OnClosePressed() { return closePressed; }

    Label* Title() const { return title.Get(); }
    Label* Body() const { return body.Get(); }
    Label* Countdown() const { return countdown.Get(); }
    Button* CloseButton() const { return closeButton.Get(); }

private:
    TextSource texts;
    Ref<Label> title;
    Ref<Label> body;
    Ref<Label> countdown;
    Ref<Button> closeButton;
    int shownSeconds = -1;
    Event<> closePressed;
};

} // namespace engine
