/*
 * Tests two components that write translated text to a Label. The printer follows RLM: it
 * translates its id when enabled and again on each language change, swapping the font where the
 * config names one. The setup component ignores RLM and picks one of four given texts by the
 * stored "language" number.
 */
#include "game/services/LocalizedTextPrinter.h"
#include "game/services/RLM.h"
#include "game/services/TextLanguageSetup.h"

#include "engine/log/Log.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Label.h"
#include "game/core/GameWorld.h"
#include "game/data/SettingsTable.h"
#include "support/EngineHarness.h"

#include <gtest/gtest.h>

using engine::Label;
using engine::LogLevel;
using game::ELanguage;
using game::RLM;

namespace {

// Sets a known font, which the printer has to restore after a language with a font of its own.
Label* MakeLabel(const char* name) {
    auto* label = engine::GameObject::Create(name)->AddComponent<Label>();
    label->SetFont("Body");
    return label;
}

} // namespace

TEST(LocalizedTextPrinter, RetranslatesWithTheLanguageFont) {
    engine::test::EngineHarness harness;
    auto config = std::make_shared<game::GameConfig>();
    config->koreanFont = "NotoSansKR";
    // The printer finds the Korean font through the world's config, so this has to be set before
    // the language changes.
    game::GameWorld::GetOrMake()->gameConfig = config;
    RLM::Init(ELanguage::Russian);

    Label* label = MakeLabel("Status");
    auto* printer = label->GetGameObject().AddComponent<game::LocalizedTextPrinter>();
    // Adding the component enables it at once, with no label or id yet. Switching it off, filling
    // the fields and switching it on gives it a complete start.
    printer->SetEnabled(false);
    printer->textView = label;
    printer->textIdOnAwake = "Loading_Terrain";
    printer->SetEnabled(true);
    EXPECT_EQ(label->Text(), "Загрузка местности...");

    RLM::ChangeLanguageAndNotify(static_cast<int>(ELanguage::Korean));
    EXPECT_EQ(label->Text(), "지형 불러오는 중...");
    EXPECT_EQ(label->Font(), "NotoSansKR");
    RLM::ChangeLanguageAndNotify(static_cast<int>(ELanguage::English));
    EXPECT_EQ(label->Text(), "Loading terrain...");
    EXPECT_EQ(label->Font(), "Body") << "the label's own font is back";

    // The result is returned and also written to the label, which the check after the German
    // switch relies on.
    EXPECT_EQ(printer->TranslatePrintWithReplace("ad_countdown", "5"), "Reward in 5 s");
    printer->SetEnabled(false);
    RLM::ChangeLanguageAndNotify(static_cast<int>(ELanguage::German));
    EXPECT_EQ(label->Text(), "Reward in 5 s") << "a disabled printer no longer listens";
    printer->ClearTextView();
    EXPECT_EQ(label->Text(), "");
}

TEST(TextLanguageSetup, PicksTheTextBySettingMinusOne) {
    engine::test::EngineHarness harness;
    Label* label = MakeLabel("Old label");
    label->SetText("unchanged");
    engine::LogCapture log;
    // The error is expected from adding the component alone: it updates as it starts, before any
    // text is given.
    auto* setup = label->GetGameObject().AddComponent<game::TextLanguageSetup>();
    EXPECT_TRUE(log.Has(LogLevel::Error, "Language Installation Error: Invalid language index."))
        << "nothing stores \"language\", so 0 - 1 is out of range";
    EXPECT_EQ(label->Text(), "unchanged");

    // The stored number counts from one: 3 - 1 = 2 selects the third text, "Hallo".
    game::SettingsTable::SetInt("language", 3, 0);
    setup->SetLanguageTexts("Hello", "Bonjour", "Hallo", "Привет");
    EXPECT_EQ(label->Text(), "Hallo");
    log.Clear();
    // Out of range either way, the lowest integer included (no overflow on the way).
    for (int32_t stored : {5, 0, -2147483647 - 1, 2147483647}) {
        // Emptied on each round, so every stored value has to log its own error.
        log.Clear();
        game::SettingsTable::SetInt("language", stored, 0);
        setup->UpdateLanguage();
        EXPECT_TRUE(log.Has(LogLevel::Error, "Invalid language index")) << stored;
        EXPECT_EQ(label->Text(), "Hallo");
    }
}
