#pragma once

#include "engine/render/text/TextLayout.h"
#include "engine/render/text/TextSettings.h"
#include "engine/ui/Graphic.h"

#include <string>

namespace engine {

// Text in the element's rectangle: a font by name (see FontRegistry), a size
// in canvas units, alignment, wrapping, and the rich-text tags <b>, <i>,
// <color=...> and <size=N>. The layout is made when first needed after a
// change (measuring works headless). Glyph colours are white unless a colour
// tag sets one; the draw item's colour multiplies them.
class Label : public Graphic {
public:
    const std::string& Text() const { return text; }
    void SetText(std::string value);
    const std::string& Font() const { return font; }
    void SetFont(std::string name);
    float FontSize() const { return fontSize; }
    void SetFontSize(float value);
    HorizontalAlign HorizontalAlignment() const { return horizontalAlignment; }
    void SetHorizontalAlignment(HorizontalAlign value);
    VerticalAlign VerticalAlignment() const { return verticalAlignment; }
    void SetVerticalAlignment(VerticalAlign value);
    bool RichText() const { return richText; }
    void SetRichText(bool value);
    bool Wrap() const { return wrap; }
    void SetWrap(bool value);
    float LineSpacing() const { return lineSpacing; }
    void SetLineSpacing(float value);

    // Laid out in the element's current rectangle.
    const TextLayout& Layout() const;
    // The size the text takes unwrapped.
    Vector2 PreferredSize() const;

    void FillDrawItem(UiDrawItem& item) const override;

    template <class V>
    void Fields(V& v) {
        Graphic::Fields(v);
        v.Field("text", text);
        v.Field("font", font);
        v.Field("fontSize", fontSize);
        v.Field("horizontalAlignment", horizontalAlignment);
        v.Field("verticalAlignment", verticalAlignment);
        v.Field("richText", richText);
        v.Field("wrap", wrap);
        v.Field("lineSpacing", lineSpacing);
    }

private:
    TextSettings Settings(Vector2 box) const;

    std::string text;
    std::string font = "Default";
    float fontSize = 24.0f;
    HorizontalAlign horizontalAlignment = HorizontalAlign::Left;
    VerticalAlign verticalAlignment = VerticalAlign::Top;
    bool richText = true;
    bool wrap = true;
    float lineSpacing = 1.0f;

    mutable TextLayout layout;
    mutable Vector2 layoutBox{-1.0f, -1.0f};
    mutable bool dirty = true;
};

} // namespace engine
