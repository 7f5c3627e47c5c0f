/*
 * Builds the advert pictures in code, as a tree of elements under a root canvas of their own. Both
 * factories make the root, attach the panel component, then add children placed by anchors, which
 * are fractions of the parent's rectangle. The panel keeps references to the parts it changes or
 * exposes later, and the text source so that the countdown can be worded again. A banner has a
 * title only, so its other references stay empty.
 */
#include "engine/services/HouseAdvertPanel.h"

#include "engine/object/GameObject.h"
#include "engine/object/Object.h"
#include "engine/object/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ElementGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

// Above every canvas the game authors.
constexpr int AdvertSortingOrder = 30000;
const Vector2 ReferenceResolution{1920.0f, 1080.0f};

// Size delta and position are zeroed so that the anchors alone decide the rectangle, and it
// follows the parent when the screen size changes.
RectTransform* AddElement(GameObject& parent, const std::string& name, Vector2 anchorMin, Vector2 anchorMax) {
    GameObject* object = GameObject::Create(name);
    object->GetTransform().SetParent(&parent.GetTransform(), false);
    auto* rect = object->AddComponent<RectTransform>();
    rect->SetAnchors(anchorMin, anchorMax);
    rect->SetSizeDelta(Vector2());
    rect->SetAnchoredPosition(Vector2());
    return rect;
}

Label* AddLabel(GameObject& parent, const std::string& name, Vector2 anchorMin, Vector2 anchorMax, float size,
                std::string text) {
    RectTransform* rect = AddElement(parent, name, anchorMin, anchorMax);
    auto* label = rect->GetGameObject().AddComponent<Label>();
    label->SetFontSize(size);
    label->SetHorizontalAlignment(HorizontalAlign::Center);
    label->SetVerticalAlignment(VerticalAlign::Middle);
    // The text does not catch the pointer, so a press on the "Caption" label is left to the close
    // button under it.
    label->SetRaycastTarget(false);
    label->SetText(std::move(text));
    return label;
}

// A root canvas with a group that takes every pointer.
GameObject& MakeRoot(const std::string& name) {
    GameObject* root = GameObject::Create(name);
    Object::KeepAcrossSceneLoads(root);
    auto* canvas = root->AddComponent<Canvas>();
    canvas->SetSortingOrder(AdvertSortingOrder);
    canvas->SetScaleMode(CanvasScaleMode::ScaleWithScreenSize);
    canvas->SetReferenceResolution(ReferenceResolution);
    // Halfway between matching the reference width and matching its height, so neither a wide nor
    // a tall screen decides the scale alone.
    canvas->SetMatchWidthOrHeight(0.5f);
    root->AddComponent<ElementGroup>();
    return *root;
}

} // namespace

HouseAdvertPanel* HouseAdvertPanel::CreateFullScreen(const TextSource& texts) {
    GameObject& root = MakeRoot("House advert");
    auto* panel = root.AddComponent<HouseAdvertPanel>();
    panel->texts = texts;

    RectTransform* background = AddElement(root, "Background", Vector2(0, 0), Vector2(1, 1));
    background->GetGameObject().AddComponent<Image>()->SetColor(Color(0.08f, 0.1f, 0.12f, 1.0f));
    GameObject& back = background->GetGameObject();
    panel->title = AddLabel(back, "Title", Vector2(0.1f, 0.62f), Vector2(0.9f, 0.8f), 72.0f, texts("ad_house_title"));
    panel->body = AddLabel(back, "Body", Vector2(0.15f, 0.35f), Vector2(0.85f, 0.6f), 40.0f, texts("ad_house_body"));
    panel->countdown = AddLabel(back, "Countdown", Vector2(0.3f, 0.2f), Vector2(0.7f, 0.3f), 36.0f, "");

    // Anchors are shares of the full-screen background: at 1920 by 1080 the button is about 230
    // wide and 119 high, near the top right corner.
    RectTransform* close = AddElement(back, "Close", Vector2(0.86f, 0.86f), Vector2(0.98f, 0.97f));
    close->GetGameObject().AddComponent<Image>()->SetColor(Color(0.85f, 0.85f, 0.85f, 1.0f));
    auto* button = close->GetGameObject().AddComponent<Button>();
    AddLabel(close->GetGameObject(), "Caption", Vector2(0, 0), Vector2(1, 1), 32.0f, texts("ad_close"))
        ->SetColor(Color(0.1f, 0.1f, 0.1f, 1.0f));
    panel->closeButton = button;
    // The listener holds a Ref and tests it, so a click that comes after the panel is gone does
    // nothing.
    Ref<HouseAdvertPanel> self(panel);
    button->OnClick().Subscribe([self] {
        if (self) self->closePressed.Invoke();
    });
    return panel;
}

HouseAdvertPanel* HouseAdvertPanel::CreateBanner(const TextSource& texts, BannerPosition position, float heightShare) {
    GameObject& root = MakeRoot("House banner");
    auto* panel = root.AddComponent<HouseAdvertPanel>();
    panel->texts = texts;
    const bool top = position == BannerPosition::Top;
    // With a share of 0.16 the band spans 0.84 to 1 of the height at the top, or 0 to 0.16 at the
    // bottom.
    RectTransform* band = AddElement(root, "Band", Vector2(0.0f, top ? 1.0f - heightShare : 0.0f),
                                     Vector2(1.0f, top ? 1.0f : heightShare));
    band->GetGameObject().AddComponent<Image>()->SetColor(Color(0.95f, 0.75f, 0.1f, 1.0f));
    panel->title = AddLabel(band->GetGameObject(), "Title", Vector2(0, 0), Vector2(1, 1), 40.0f, texts("ad_house_title"));
    panel->title->SetColor(Color(0.1f, 0.1f, 0.1f, 1.0f));
    return panel;
}

void HouseAdvertPanel::SetCountdown(int seconds) {
    if (seconds < 0) seconds = 0;
    // shownSeconds starts at -1, which no clamped value equals, so the first call gets past the
    // comparison even for 0. A banner has no countdown label and returns here.
    if (seconds == shownSeconds || !countdown) return;
    shownSeconds = seconds;
    if (seconds == 0) {
        countdown->SetText("");
        return;
    }
    std::string text = texts("ad_countdown");
    const std::string value = std::to_string(seconds);
    // The search goes on after the inserted digits, so each marker is replaced once: "<val> s"
    // with 12 becomes "12 s", and a text without the marker stays as it is.
    for (size_t at = text.find("<val>"); at != std::string::npos; at = text.find("<val>", at + value.size()))
        text.replace(at, 5, value);
    countdown->SetText(std::move(text));
}

} // namespace engine
