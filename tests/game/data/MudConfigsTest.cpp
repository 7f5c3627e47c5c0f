/*
 * Checks the surface lookup on a list that grows from empty to three entries, including its
 * fallback.
 */
#include "game/data/MudConfigs.h"

#include <gtest/gtest.h>

using game::EMudSurface;
using game::MudConfig;
using game::MudConfigs;

TEST(MudConfigs, GetConfigByTypeFallsBackToTheFirstEntryOrNone) {
    MudConfigs configs;
    EXPECT_EQ(configs.GetConfigByType(EMudSurface::Snow), nullptr);

    configs.mudConfigs.push_back({EMudSurface::Mud, engine::Color(0.3f, 0.2f, 0.1f), "mud_a"});
    // Comparing addresses shows that the result points into the vector, so a later push_back can
    // invalidate it.
    EXPECT_EQ(configs.GetConfigByType(EMudSurface::Snow), &configs.mudConfigs[0]);

    configs.mudConfigs.push_back({EMudSurface::Snow, engine::Color::White(), "snow"});
    configs.mudConfigs.push_back({EMudSurface::Mud, engine::Color::Black(), "mud_b"});
    EXPECT_EQ(configs.GetConfigByType(EMudSurface::Snow)->decalMaterial, "snow");
    // Of two Mud entries the earlier one wins.
    EXPECT_EQ(configs.GetConfigByType(EMudSurface::Mud)->decalMaterial, "mud_a");
}
