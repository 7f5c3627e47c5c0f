#pragma once

#include "engine/core/Event.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/ui/Label.h"

#include <string>
#include <string_view>

namespace game {

// A label that shows one localization key and translates it again whenever
// the language changes, with the language's font.
class LocalizedTextPrinter : public engine::Component {
public:
    bool setTextOnAwake = true;
    std::string textIdOnAwake;
    engine::Ref<engine::Label> textView;

    // Shows the translation with the language's font; returns the text shown.
    std::string TranslatePrintNow(std::string_view key);
    // Shows the translation with "<val>" replaced (the font stays).
    std::string TranslatePrintWithReplace(std::string_view key, std::string_view value);
    void ClearTextView();

    void OnEnable() override;
    void OnDisable() override;

    template <class V>
    void Fields(V& v) {
        v.Field("setTextOnAwake", setTextOnAwake);
        v.Field("textIdOnAwake", textIdOnAwake);
        v.Field("textView", textView);
    }

private:
    void OnLanguageUpdated(int32_t language);

    std::string rememberedFont;
    engine::EventToken languageToken = 0;
};

} // namespace game
