/*
 * Holds the widgets of a two-way choice and names them for a visitor; filling in the amounts and
 * handling the buttons are not done here.
 */
#pragma once

#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/ui/Label.h"
#include "game/ui/MyButton.h"

namespace game {

// The order-complete choice: collect the reward, or watch an advert and
// collect it twice.
class OrderCompleteChoiceComponents : public engine::Component {
public:
    engine::Ref<engine::GameObject> root;
    // Three independent labels: nothing here keeps their amounts in step, so code that changes one
    // must update the others itself.
    engine::Ref<engine::Label> txt_Reward;
    engine::Ref<engine::Label> txt_og_Reward;
    engine::Ref<engine::Label> txt_final_Reward;
    engine::Ref<MyButton> btn_Collect;
    engine::Ref<MyButton> btn_DoubleReward;

    template <class V>
    void Fields(V& v) {
        v.Field("root", root);
        v.Field("txt_Reward", txt_Reward);
        v.Field("txt_og_Reward", txt_og_Reward);
        v.Field("txt_final_Reward", txt_final_Reward);
        v.Field("btn_Collect", btn_Collect);
        v.Field("btn_DoubleReward", btn_DoubleReward);
    }
};

} // namespace game
