#pragma once

#include "engine/object/Component.h"

#include <cstdint>
#include <string>

namespace game {

// Settings of the translators' import and export tool in the content
// editor; the game itself does nothing with them.
class LocalizationsEditorManager : public engine::Component {
public:
    bool outputWithoutID = true;
    std::string outputPath = "Localized List.txt";
    std::string inputPath = "Localizations Quvex.txt";
    bool tabOrCommaSeparated = true;
    bool logComparisons = false;
    int32_t comparisonsMinLength = 20;

    template <class V>
    void Fields(V& v) {
        v.Field("outputWithoutID", outputWithoutID);
        v.Field("outputPath", outputPath);
        v.Field("inputPath", inputPath);
        v.Field("tabOrCommaSeparated", tabOrCommaSeparated);
        v.Field("logComparisons", logComparisons);
        v.Field("comparisonsMinLength", comparisonsMinLength);
    }
};

} // namespace game
