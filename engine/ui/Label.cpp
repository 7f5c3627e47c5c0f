/*
 * Builds the text layout lazily: setters only mark the label dirty when a value really changes,
 * and Layout shapes again when it is dirty or the element's size differs from the one last used.
 * FillDrawItem goes through Layout, so drawing brings the cache up to date.
 */
#include "engine/ui/Label.h"

#include "engine/render/text/TextShaper.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFonts.h"

namespace engine {

namespace {
// Sets dirty but never clears it, so several changes cost one layout.
template <class T>
void Change(T& field, T value, bool& dirty) {
    if (field == value) return;
    field = std::move(value);
    dirty = true;
}
} // namespace

void Label::SetText(std::string value) { Change(text, std::move(value), dirty); }
void Label::SetFont(std::string name) { Change(font, std::move(name), dirty); }
void Label::SetFontSize(float value) { Change(fontSize, value, dirty); }
void Label::SetHorizontalAlignment(HorizontalAlign value) { Change(horizontalAlignment, value, dirty); }
void Label::SetVerticalAlignment(VerticalAlign value) { Change(verticalAlignment, value, dirty); }
void Label::SetRichText(bool value) { Change(richText, value, dirty); }
void Label::SetWrap(bool value) { Change(wrap, value, dirty); }
void Label::SetLineSpacing(float value) { Change(lineSpacing, value, dirty); }

TextSettings Label::Settings(Vector2 box) const {
    TextSettings settings;
    settings.font = font;
    settings.fontSize = fontSize;
    settings.color = Color::White();
    settings.boxWidth = box.x;
    settings.boxHeight = box.y;
    settings.horizontal = horizontalAlignment;
    settings.vertical = verticalAlignment;
    settings.lineSpacing = lineSpacing;
    settings.richText = richText;
    settings.wrap = wrap;
    return settings;
}

const TextLayout& Label::Layout() const {
    const Vector2 box = GetRectTransform().Size();
    if (dirty || box != layoutBox) {
        layout = UiFonts::Shaper().Layout(text, Settings(box));
        layoutBox = box;
        dirty = false;
    }
    return layout;
}

Vector2 Label::PreferredSize() const {
    TextSettings settings = Settings({0.0f, 0.0f});
    // Wrap is turned off so that the zero-width box breaks no lines; the cached layout stays
    // untouched.
    settings.wrap = false;
    return UiFonts::Shaper().Measure(text, settings);
}

void Label::FillDrawItem(UiDrawItem& item) const {
    item.kind = UiDrawKind::Text;
    // Borrowed, not copied: the label must outlive the item, and a later rebuild changes what it
    // points to.
    item.text = &Layout();
}

} // namespace engine
