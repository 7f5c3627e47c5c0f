#pragma once

#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/ui/Label.h"

#include <string>
#include <vector>

namespace game {

// An older label component: shows one of four texts (English, French,
// German, Russian) picked by the settings-table integer "language" minus 1.
class TextLanguageSetup : public engine::Component {
public:
    static constexpr const char* LanguagePrefKey = "language";

    std::vector<std::string> languageTexts{"english", "french", "german", "russian"};

    void UpdateLanguage();
    void SetLanguageTexts(std::string english, std::string french, std::string german, std::string russian);

    void Awake() override;
    void OnEnable() override;
    void Start() override;

    template <class V>
    void Fields(V& v) {
        v.Field("languageTexts", languageTexts);
    }

private:
    engine::Ref<engine::Label> textComponent;
};

} // namespace game
