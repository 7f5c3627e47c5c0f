/*
 * Takes preferences through their whole cycle: set in memory, written to prefs.json in the
 * device's folder and read by a later Device on the same folder. The braced scopes matter, because
 * a device that ends writes its unsaved changes and the next one reads what it left. Some tests
 * use the static Preferences, which need an installed device, and others call Prefs() on the
 * device directly. Unusable files, entries and values are logged, and the good values around them
 * survive.
 */
#include "engine/device/Device.h"
#include "engine/device/DeviceInstall.h"
#include "engine/device/Files.h"
#include "engine/device/Preferences.h"
#include "engine/log/Log.h"

#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <limits>

using engine::Device;
using engine::DeviceInstall;
using engine::Files;
using engine::LogCapture;
using engine::LogLevel;
using engine::Preferences;
using testsupport::TempFolder;

TEST(Preferences, RoundTripAcrossDevicesOnOneFolder) {
    TempFolder temp;
    {
        Device device(temp.Path());
        DeviceInstall install(device);
        Preferences::SetInt("TargetFPS", 60);
        // This is the smallest int, written as a subtraction because 2147483648 does not fit an
        // int before the minus is applied.
        Preferences::SetInt("negative", -2147483647 - 1);
        Preferences::SetFloat("volume", 0.1f);
        Preferences::SetString("name", "Нива \"4x4\"\n");
        Preferences::SetInt("replaced", 1);
        // A key holds one value of one type. The string replaces the int, so GetInt on this key
        // later returns its default.
        Preferences::SetString("replaced", "now text");
        ASSERT_TRUE(Preferences::Save());
        // Set after Save, so it reaches the file only if the device saves when it ends.
        Preferences::SetInt("unsaved but kept by the device's end", 7);
    }
    EXPECT_TRUE(Files::Exists(temp / "prefs.json"));

    Device device(temp.Path());
    DeviceInstall install(device);
    EXPECT_EQ(Preferences::GetInt("TargetFPS", 30), 60);
    EXPECT_EQ(Preferences::GetInt("negative"), -2147483647 - 1);
    // Compared exactly on purpose: 0.1f must come back from the file as the same float.
    EXPECT_EQ(Preferences::GetFloat("volume"), 0.1f);
    EXPECT_EQ(Preferences::GetString("name"), "Нива \"4x4\"\n");
    EXPECT_EQ(Preferences::GetString("replaced"), "now text");
    EXPECT_EQ(Preferences::GetInt("unsaved but kept by the device's end"), 7);
    // A key read as another type, or a missing key, gives the caller's default.
    EXPECT_EQ(Preferences::GetInt("replaced", -1), -1);
    // The stored int 60 is not converted to 60.0f; a different type counts as no value.
    EXPECT_EQ(Preferences::GetFloat("TargetFPS", 2.5f), 2.5f);
    EXPECT_EQ(Preferences::GetString("missing", "dflt"), "dflt");
    EXPECT_FALSE(Preferences::HasKey("missing"));

    Preferences::DeleteKey("TargetFPS");
    EXPECT_FALSE(Preferences::HasKey("TargetFPS"));
    Preferences::DeleteAll();
    EXPECT_FALSE(Preferences::HasKey("name"));
    ASSERT_TRUE(Preferences::Save());
    // Opened while the first device is still alive, so it sees the deletion through the file that
    // Save has just written.
    Device reopened(temp.Path());
    EXPECT_FALSE(reopened.Prefs().HasKey("volume"));
}

TEST(Preferences, SaveBeforeAnyReadKeepsWhatIsOnDisk) {
    TempFolder temp;
    {
        Device device(temp.Path());
        device.Prefs().SetInt("kept", 5);
    }
    {
        Device device(temp.Path());
        // Nothing has been read at this point. A store that saved its still empty memory over the
        // file would lose "kept".
        ASSERT_TRUE(device.Prefs().Save());
    }
    Device device(temp.Path());
    EXPECT_EQ(device.Prefs().GetInt("kept"), 5);
}

TEST(Preferences, CorruptFileStartsEmptyAndStaysUntilTheNextSave) {
    // In order: JSON cut off halfway, valid JSON that is an array instead of an object, an empty
    // file, and bytes that are not JSON.
    const char* contents[] = {"{ \"ints\": { \"a\": 1 ", "[1, 2]", "", "\x01\x02 binary"};
    for (const char* content : contents) {
        TempFolder temp;
        ASSERT_TRUE(Files::WriteAtomic(temp / "prefs.json", content));
        LogCapture capture;
        {
            Device device(temp.Path());
            EXPECT_EQ(device.Prefs().GetInt("a", -1), -1);
            EXPECT_TRUE(capture.Has(LogLevel::Error, "corrupt")) << content;
            // A second query must not log the error again. The count of 1 below also covers the
            // end of the device.
            device.Prefs().HasKey("a");
        }
        EXPECT_EQ(capture.Count(LogLevel::Error), 1u);
        // Reading changed nothing, so the ending device had nothing to save and left the file as
        // it was.
        EXPECT_EQ(Files::Read(temp / "prefs.json").text, content);

        Device device(temp.Path());
        device.Prefs().SetInt("a", 2);
        ASSERT_TRUE(device.Prefs().Save());
        EXPECT_EQ(Device(temp.Path()).Prefs().GetInt("a"), 2);
    }
}

TEST(Preferences, WrongTypedEntriesAreSkipped) {
    TempFolder temp;
    // 4294967296 is 2 to the power 32 and exceeds an int, "text" holds a string among ints, and
    // "s" a number among strings: three warnings. The whole number 2 is accepted as the float 2.0,
    // and the unknown "extra" is not counted as wrongly typed.
    ASSERT_TRUE(Files::WriteAtomic(temp / "prefs.json",
                                   R"({"ints": {"ok": 3, "big": 4294967296, "text": "x"}, "floats": {"f": 2},
                                       "strings": {"s": 1}, "extra": true})"));
    LogCapture capture;
    Device device(temp.Path());
    EXPECT_EQ(device.Prefs().GetInt("ok"), 3);
    EXPECT_EQ(device.Prefs().GetFloat("f"), 2.0f);
    EXPECT_FALSE(device.Prefs().HasKey("big"));
    EXPECT_FALSE(device.Prefs().HasKey("text"));
    EXPECT_FALSE(device.Prefs().HasKey("s"));
    EXPECT_EQ(capture.Count(LogLevel::Warning, "wrong type"), 3u);
}

TEST(Preferences, FailedSaveIsLoggedAndKeepsTheChanges) {
    TempFolder temp;
    Device device(temp.Path());
    DeviceInstall install(device);
    Preferences::SetInt("a", 1);
    ASSERT_TRUE(Preferences::Save());
    Preferences::SetInt("a", 2);
    device.Faults().failWrites = true;
    LogCapture capture;
    EXPECT_FALSE(Preferences::Save());
    EXPECT_TRUE(capture.Has(LogLevel::Error, "Preferences not saved"));
    // After the failed save the file still holds 1 and memory holds 2. If the store forgot the
    // unsaved mark here, SaveIfChanged would skip the write and 2 would be lost.
    EXPECT_TRUE(device.Prefs().HasUnsavedChanges());
    device.Faults().failWrites = false;
    EXPECT_TRUE(device.Prefs().SaveIfChanged());
    EXPECT_EQ(Device(temp.Path()).Prefs().GetInt("a"), 2);
}

TEST(Preferences, ValuesAFileCannotHoldAreRefused) {
    TempFolder temp;
    {
        Device device(temp.Path());
        DeviceInstall install(device);
        Preferences::SetFloat("volume", 0.25f);
        LogCapture capture;
        for (float bad : {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
                          -std::numeric_limits<float>::infinity()}) {
            // JSON has no form for NaN or infinity, so the setter refuses them at once and reports
            // false.
            EXPECT_FALSE(Preferences::SetFloat("volume", bad));
            EXPECT_FALSE(Preferences::SetFloat("fresh", bad));
        }
        // Six calls were refused, but three of them name "fresh", which leaves three for "volume".
        EXPECT_EQ(capture.Count(LogLevel::Error, "\"volume\" not set"), 3u);
        EXPECT_EQ(Preferences::GetFloat("volume"), 0.25f) << "the key keeps what it had";
        EXPECT_FALSE(Preferences::HasKey("fresh"));
        ASSERT_TRUE(Preferences::Save());
    }
    EXPECT_EQ(Device(temp.Path()).Prefs().GetFloat("volume"), 0.25f);

    // A number too large for a float in the file is skipped, not read as infinity.
    ASSERT_TRUE(Files::WriteAtomic(temp / "prefs.json", R"({"floats": {"huge": 1e300, "ok": 0.5}})"));
    LogCapture capture;
    Device device(temp.Path());
    // 1e300 is far above the largest float, about 3.4e38. Its neighbour "ok" is still read.
    EXPECT_FALSE(device.Prefs().HasKey("huge"));
    EXPECT_EQ(device.Prefs().GetFloat("ok"), 0.5f);
    EXPECT_TRUE(capture.Has(LogLevel::Warning, "\"huge\""));
}
