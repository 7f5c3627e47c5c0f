/*
 * Tests where the data folder is placed and what the file functions promise when a write is cut
 * short, the disk refuses it or the path cannot be used. Failures come back as results that
 * convert to false and carry an error text. Simulated faults are switched on through the installed
 * device, so the atomic write test installs one first, while the tests that need no faults call
 * Files without a device.
 */
#include "engine/device/DataFolder.h"
#include "engine/device/Device.h"
#include "engine/device/DeviceInstall.h"
#include "engine/device/Files.h"

#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

using engine::DataFolder;
using engine::Device;
using engine::DeviceInstall;
using engine::Files;
using testsupport::TempFolder;

namespace {

// Passes on the text alone and drops the result's success state, so the tests check separately
// whether a file exists.
std::string ReadText(const std::filesystem::path& file) { return Files::Read(file).text; }

// Sets an environment variable for one scope and puts the old value back.
class ScopedEnv {
public:
    ScopedEnv(const char* name_, const char* value) : name(name_) {
        // The old value is copied into a string before the change, because a later setenv or
        // unsetenv may invalidate the pointer that getenv returned.
        if (const char* old = std::getenv(name)) previous = old;
        // A null value asks for the variable to be absent during the scope, which differs from
        // setting it to an empty string.
        if (value) setenv(name, value, 1);
        else unsetenv(name);
    }
    ~ScopedEnv() {
        if (previous) setenv(name, previous->c_str(), 1);
        else unsetenv(name);
    }

private:
    // Keeps the pointer, not a copy, so the name must outlive this object. The string literals
    // used here do.
    const char* name;
    // Stays empty if the variable was not set before, which tells the destructor to unset it
    // rather than restore an empty value.
    std::optional<std::string> previous;
};

} // namespace

TEST(DataFolder, ResolvesExplicitThenXdgThenHome) {
    struct Case {
        const char* explicitFolder;
        const char* xdg;
        const char* home;
        const char* expected;
    };
    // An explicit folder wins and is used as it is, without "offroad" added. The XDG folder counts
    // only when it is an absolute path: a relative, empty or null one falls through to the home
    // folder.
    const Case cases[] = {
        {"/data/dir", "/xdg", "/home/u", "/data/dir"},
        {"", "/xdg", "/home/u", "/xdg/offroad"},
        {"", "relative/xdg", "/home/u", "/home/u/.local/share/offroad"},
        {"", "", "/home/u", "/home/u/.local/share/offroad"},
        {"", nullptr, "/home/u", "/home/u/.local/share/offroad"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DataFolder::Resolve(c.explicitFolder, c.xdg, c.home), std::filesystem::path(c.expected))
            << c.explicitFolder << " | " << (c.xdg ? c.xdg : "null");
    }
}

TEST(DataFolder, DeviceCreatesTheFolderFromTheEnvironment) {
    TempFolder temp;
    {
        // The temporary path lives until the end of this statement, and setenv has copied the
        // value by then.
        ScopedEnv xdg("XDG_DATA_HOME", (temp / "xdg").c_str());
        // Without a folder argument the constructor resolves one from the environment and creates
        // it; no install is needed for that.
        Device device;
        EXPECT_EQ(device.DataFolderPath(), temp / "xdg" / "offroad");
        EXPECT_TRUE(std::filesystem::is_directory(temp / "xdg" / "offroad"));
    }
    {
        // This variable has to be absent, or it would win over HOME. The missing parents .local
        // and share are created along the way.
        ScopedEnv xdg("XDG_DATA_HOME", nullptr);
        ScopedEnv home("HOME", temp.Path().c_str());
        Device device;
        DeviceInstall install(device);
        EXPECT_EQ(DataFolder::Path(), temp / ".local" / "share" / "offroad");
        EXPECT_EQ(DataFolder::Join("prefs.json"), temp / ".local" / "share" / "offroad" / "prefs.json");
        EXPECT_TRUE(std::filesystem::is_directory(DataFolder::Path()));
    }
}

TEST(Files, AtomicWriteReplacesWholeAndFailuresKeepTheOldFile) {
    TempFolder temp;
    Device device(temp.Path());
    DeviceInstall install(device);
    const auto file = temp / "player.data";
    const auto temporary = Files::TemporaryPathFor(file);

    ASSERT_TRUE(Files::WriteAtomic(file, "old content"));
    ASSERT_TRUE(Files::WriteAtomic(file, "new content"));
    EXPECT_EQ(ReadText(file), "new content");
    EXPECT_FALSE(std::filesystem::exists(temporary));

    // A crash between the temporary write and the rename: the target is the old file, whole.
    device.Faults().crashBeforeRename = true;
    engine::FileResult crashed = Files::WriteAtomic(file, "half-way content that never lands");
    EXPECT_FALSE(crashed);
    // The error names the target file, so a log line made from it shows which write failed.
    EXPECT_NE(crashed.error.find("player.data"), std::string::npos);
    EXPECT_EQ(ReadText(file), "new content");
    EXPECT_EQ(ReadText(temporary), "half-way content that never lands");

    // The next write after the restart goes through and takes the stale temporary with it.
    device.Faults().crashBeforeRename = false;
    ASSERT_TRUE(Files::WriteAtomic(file, "after restart"));
    EXPECT_EQ(ReadText(file), "after restart");
    EXPECT_FALSE(std::filesystem::exists(temporary));

    // A full disk: an error, the old file untouched, no temporary left behind.
    device.Faults().failWrites = true;
    // Both ways of writing honour the fault. The failed append must not add to the file either, so
    // the text stays "after restart".
    EXPECT_FALSE(Files::WriteAtomic(file, "lost"));
    EXPECT_FALSE(Files::Append(file, "lost"));
    EXPECT_EQ(ReadText(file), "after restart");
    EXPECT_FALSE(std::filesystem::exists(temporary));
}

TEST(Files, ErrorsAreReturnedNotThrown) {
    TempFolder temp;
    engine::FileText missing = Files::Read(temp / "missing.json");
    EXPECT_FALSE(missing);
    EXPECT_NE(missing.error.find("missing.json"), std::string::npos);
    EXPECT_FALSE(Files::Exists(temp / "missing.json"));

    // WriteAtomic does not create missing parent folders; it reports an error instead.
    engine::FileResult noFolder = Files::WriteAtomic(temp / "no" / "such" / "file", "x");
    EXPECT_FALSE(noFolder);
    EXPECT_FALSE(noFolder.error.empty());

    // A folder in the way of the rename.
    std::filesystem::create_directories(temp / "taken" / "inside");
    // A file cannot be renamed over a folder. Unlike the simulated crash, this ordinary failure
    // cleans up its temporary.
    EXPECT_FALSE(Files::WriteAtomic(temp / "taken", "x"));
    EXPECT_FALSE(std::filesystem::exists(Files::TemporaryPathFor(temp / "taken")));
    EXPECT_FALSE(Files::Read(temp / "taken"));

    // Deleting a missing file counts as success and listing a missing folder gives an empty list,
    // so callers need no existence check first.
    EXPECT_TRUE(Files::Delete(temp / "missing.json"));
    EXPECT_TRUE(Files::List(temp / "no-such-folder").empty());
}

TEST(Files, AppendDeleteAndList) {
    TempFolder temp;
    const auto log = temp / "events.jsonl";
    // The first append creates the file. Append adds no line break of its own, so the caller
    // supplies it.
    ASSERT_TRUE(Files::Append(log, "{\"a\":1}\n"));
    ASSERT_TRUE(Files::Append(log, "{\"b\":2}\n"));
    EXPECT_EQ(ReadText(log), "{\"a\":1}\n{\"b\":2}\n");

    ASSERT_TRUE(Files::WriteAtomic(temp / "b.txt", ""));
    ASSERT_TRUE(Files::WriteAtomic(temp / "a.txt", "x"));
    std::filesystem::create_directory(temp / "folder");
    // Names come back sorted, although b.txt was written before a.txt, and the subfolder is left
    // out.
    EXPECT_EQ(Files::List(temp.Path()), (std::vector<std::string>{"a.txt", "b.txt", "events.jsonl"}));
    EXPECT_TRUE(Files::Exists(temp / "b.txt"));
    EXPECT_EQ(ReadText(temp / "b.txt"), "");

    ASSERT_TRUE(Files::Delete(temp / "a.txt"));
    EXPECT_FALSE(Files::Exists(temp / "a.txt"));
}
