#pragma once

#include "engine/asset/AssetRef.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ImageType.h"
#include "engine/ui/Sprite.h"

#include <string>

namespace engine {

// A sprite (or a plain rectangle of its colour, without one) stretched over
// the element's rectangle, sliced by the sprite's border, or filled part way.
class Image : public Graphic {
public:
    const AssetRef<Sprite>& GetSprite() const { return sprite; }
    void SetSprite(AssetRef<Sprite> value) { sprite = std::move(value); }
    // Loads the sprite by name ("<sheet>/<sprite>"); an empty name clears it.
    void SetSprite(const std::string& name);
    // The sprite's name, empty without a sprite.
    const std::string& SpriteName() const { return sprite.Name(); }

    ImageType Type() const { return type; }
    void SetType(ImageType value) { type = value; }
    FillMethod GetFillMethod() const { return fillMethod; }
    void SetFillMethod(FillMethod value) { fillMethod = value; }
    float FillAmount() const { return fillAmount; }
    // Kept within 0..1.
    void SetFillAmount(float value);
    int FillOrigin() const { return fillOrigin; }
    void SetFillOrigin(int value) { fillOrigin = value; }
    bool FillClockwise() const { return fillClockwise; }
    void SetFillClockwise(bool value) { fillClockwise = value; }

    void FillDrawItem(UiDrawItem& item) const override;

    template <class V>
    void Fields(V& v) {
        Graphic::Fields(v);
        v.Field("sprite", sprite);
        v.Field("type", type);
        v.Field("fillMethod", fillMethod);
        v.Field("fillAmount", fillAmount);
        v.Field("fillOrigin", fillOrigin);
        v.Field("fillClockwise", fillClockwise);
    }

private:
    AssetRef<Sprite> sprite;
    ImageType type = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    float fillAmount = 1.0f;
    int fillOrigin = 0;
    bool fillClockwise = true;
};

} // namespace engine
