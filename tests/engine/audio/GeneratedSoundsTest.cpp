/*
 * Walks the last default sound folder and decodes each WAV file in it, checking peak level and
 * length against fixed limits.
 */
#include "engine/audio/AudioClipLibrary.h"
#include "engine/audio/WavReader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

using namespace engine;

// Every sound the generator wrote loads, is heard, stays under full scale
// and keeps to the length budget.
TEST(GeneratedSounds, AllDecodeAndAreUsable) {
    std::filesystem::path folder = AudioClipLibrary::DefaultFolders().back();
    ASSERT_TRUE(std::filesystem::is_directory(folder)) << folder;
    int count = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().extension() != ".wav") continue;
        ++count;
        std::string name = entry.path().stem().string();
        SCOPED_TRACE(name);
        AudioClipResult r = WavReader::ReadFile(entry.path(), name);
        // An assertion, not an expectation, because the lines below dereference the clip. The
        // first file that fails to decode therefore ends the whole test.
        ASSERT_TRUE(r) << r.error;
        float peak = 0.0f;
        for (float v : r.clip->Samples()) peak = std::max(peak, std::fabs(v));
        EXPECT_GT(peak, 0.1f);
        EXPECT_LT(peak, 0.99f);
        EXPECT_GT(r.clip->Length(), 0.02f);
        EXPECT_LE(r.clip->Length(), 40.0f);
    }
    // Guards against a folder without WAV files, which would otherwise pass with nothing checked.
    EXPECT_GT(count, 0);
}
