#pragma once

#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/ui/Label.h"
#include "game/ui/MyButton.h"

#include <vector>

namespace game {

// The quest tracker of the active order: its name, where it goes, its reward
// and one line per objective. It fades through the element group on its
// own object.
class QuestTrackerComponents : public engine::Component {
public:
    engine::Ref<engine::Label> txt_QuestName;
    engine::Ref<engine::Label> txt_ObjectiveName;
    engine::Ref<engine::Label> txt_RewardAmount;
    engine::Ref<MyButton> btn_CloseQuestTracker;
    std::vector<engine::Ref<engine::Label>> Objectives;

    template <class V>
    void Fields(V& v) {
        v.Field("txt_QuestName", txt_QuestName);
        v.Field("txt_ObjectiveName", txt_ObjectiveName);
        v.Field("txt_RewardAmount", txt_RewardAmount);
        v.Field("btn_CloseQuestTracker", btn_CloseQuestTracker);
        v.Field("Objectives", Objectives);
    }
};

} // namespace game
