/*
 * Walks the layer name table through naming, repeated naming, refused names and clearing, looking
 * names up in both directions.
 */
#include "engine/physics/LayerNames.h"

#include <gtest/gtest.h>

using namespace engine;

// The engine numbers 32 layers and names only Default; the game names the rest.
TEST(LayerNames, TheGameNamesTheLayersAndBadNamesAreRefused) {
    // The names are static state that outlives a test, so it starts from a cleared table and
    // clears it again at the end.
    LayerNames::ClearNames();
    EXPECT_EQ(LayerNames::LayerToName(0), "Default");
    EXPECT_EQ(LayerNames::NameToLayer("Default"), 0);
    EXPECT_EQ(LayerNames::LayerToName(8), "");
    EXPECT_EQ(LayerNames::NameToLayer("Ground"), -1);

    EXPECT_TRUE(LayerNames::SetName(8, "Ground"));
    EXPECT_TRUE(LayerNames::SetName(8, "Ground"));  // again: nothing changes
    EXPECT_EQ(LayerNames::NameToLayer("Ground"), 8);
    EXPECT_EQ(LayerNames::LayerToName(8), "Ground");

    struct Case {
        int layer;
        const char* name;
    };
    // Refused in turn: layer 0, whose name is fixed; 32 and -1, outside 0 to 31; an empty name;
    // and a name that layer 8 already holds.
    for (Case c : {Case{0, "Zero"}, Case{32, "Beyond"}, Case{-1, "Below"}, Case{9, ""}, Case{9, "Ground"}}) {
        EXPECT_FALSE(LayerNames::SetName(c.layer, c.name)) << c.layer << " " << c.name;
    }
    EXPECT_EQ(LayerNames::LayerToName(9), "");
    EXPECT_EQ(LayerNames::LayerToName(32), "");
    EXPECT_EQ(LayerNames::NameToLayer(""), -1);

    LayerNames::ClearNames();
    EXPECT_EQ(LayerNames::NameToLayer("Ground"), -1);
    EXPECT_EQ(LayerNames::LayerToName(0), "Default");
}
