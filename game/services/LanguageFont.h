#pragma once

#include <string>

namespace engine {
class Label;
}

namespace game {

// Korean, Hindi and Urdu need fonts of their own: the configured font of the
// current language goes on the label, any other language gets the label's
// own font back. One rule for every label that shows translated text.
class LanguageFont {
public:
    // The configured font of the current language (Korean, Hindi, Urdu), or
    // empty when it has none or nothing is configured.
    static std::string ForCurrentLanguage();
    // remembered keeps the label's own font: taken the first time it is empty.
    static void Apply(engine::Label& label, std::string& remembered);
};

} // namespace game
