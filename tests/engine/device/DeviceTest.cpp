/*
 * Checks the device layer by installing a Device for one scope and comparing what the static calls
 * report with what was done to the device object. Facts, resizes, the clock and quality listeners
 * go in through the device; game-side requests go in through Application, Screen, Clipboard and
 * Vibration. The temporary folder is declared before the device and the device before its install,
 * so they end in reverse and the install is undone while the device still exists. Refused values
 * are logged rather than thrown, which LogCapture makes visible.
 */
#include "engine/device/Application.h"
#include "engine/device/Clipboard.h"
#include "engine/device/Device.h"
#include "engine/device/DeviceInfo.h"
#include "engine/device/DeviceInstall.h"
#include "engine/device/Screen.h"
#include "engine/device/Vibration.h"
#include "engine/log/Log.h"

#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

using engine::Application;
using engine::Device;
using engine::DeviceFacts;
using engine::DeviceInfo;
using engine::DeviceInstall;
using engine::LogCapture;
using engine::LogLevel;
using engine::Rect;
using engine::Resolution;
using engine::Screen;
using engine::ScreenOrientation;
using engine::SystemLanguage;
using testsupport::TempFolder;

TEST(Device, InstallsNestAndRestore) {
    TempFolder temp;
    Device outer(temp / "outer");
    Device inner(temp / "inner");
    // Building a device does not install it. TryCurrent reports null while none is installed.
    EXPECT_EQ(Device::TryCurrent(), nullptr);
    {
        DeviceInstall installOuter(outer);
        EXPECT_EQ(&Device::Current(), &outer);
        {
            DeviceInstall installInner(inner);
            EXPECT_EQ(&Device::Current(), &inner);
        }
        // Ending the inner install brings back the device that was current before it, rather than
        // leaving none.
        EXPECT_EQ(&Device::Current(), &outer);
    }
    EXPECT_EQ(Device::TryCurrent(), nullptr);
}

TEST(Device, FactsAreOverriddenThroughTheDevice) {
    TempFolder temp;
    Device device(temp.Path());
    DeviceInstall install(device);
    EXPECT_FALSE(Application::IsMobilePlatform());
    EXPECT_FALSE(Application::IsEditor());
    // Facts() gives access to the device's own data, so the static reads below see these writes
    // without a new install.
    device.Facts().isMobile = true;
    device.Facts().systemMemoryMB = 4096;
    device.Facts().deviceModel = "Infinix X669D";
    device.Facts().systemLanguage = SystemLanguage::Russian;
    EXPECT_TRUE(Application::IsMobilePlatform());
    EXPECT_TRUE(DeviceInfo::IsMobile());
    EXPECT_EQ(DeviceInfo::SystemMemoryMB(), 4096);
    EXPECT_EQ(DeviceInfo::Model(), "Infinix X669D");
    EXPECT_EQ(DeviceInfo::Language(), SystemLanguage::Russian);
}

TEST(Device, LanguageFromLocale) {
    // The language part alone decides: region, encoding and "@" modifier are ignored, and "-"
    // separates as "_" does. "fil" shows that the code may have three letters, so cutting at two
    // would be wrong. "C" and "POSIX" count as English, while an unlisted language or an empty
    // locale gives Unknown.
    const std::pair<const char*, SystemLanguage> cases[] = {
        {"ru_RU.UTF-8", SystemLanguage::Russian}, {"uk_UA", SystemLanguage::Ukrainian},
        {"en_US.UTF-8", SystemLanguage::English}, {"C", SystemLanguage::English},
        {"C.UTF-8", SystemLanguage::English},     {"POSIX", SystemLanguage::English},
        {"pt-BR", SystemLanguage::Portuguese},    {"de_DE@euro", SystemLanguage::German},
        {"fil_PH", SystemLanguage::Filipino},     {"be", SystemLanguage::Belarusian},
        {"nl_NL", SystemLanguage::Unknown},       {"", SystemLanguage::Unknown},
    };
    for (const auto& [locale, language] : cases) EXPECT_EQ(DeviceFacts::LanguageFromLocale(locale), language) << locale;
}

TEST(Device, ScreenRecordsResolutionRequestsAndResizes) {
    TempFolder temp;
    Device device(temp.Path());
    DeviceInstall install(device);
    device.Display().OnResize(1080, 2400);
    EXPECT_EQ(Screen::Orientation(), ScreenOrientation::Portrait);
    EXPECT_EQ(Screen::SafeArea(), Rect(0, 0, 1080, 2400));

    Screen::SetResolution(324, 720, true);
    // Recorded for the backend: the drawable size changes only once it is applied.
    EXPECT_EQ(Screen::Height(), 2400);
    EXPECT_EQ(Screen::CurrentResolution(), (Resolution{324, 720, true}));
    // Taking the request also clears it, so the backend applies it once; the second call returns
    // an empty optional.
    EXPECT_EQ(device.Display().TakePendingResolution(), (Resolution{324, 720, true}));
    EXPECT_FALSE(device.Display().TakePendingResolution().has_value());
    device.Display().OnResize(324, 720, true);
    EXPECT_EQ(Screen::CurrentResolution(), (Resolution{324, 720, true}));

    device.Display().SetSafeArea(Rect(10, 0, 300, 700));
    EXPECT_EQ(Screen::SafeArea(), Rect(10, 0, 300, 700));
    // A resize drops the safe area set for the old size and goes back to the whole drawable. The
    // width 1280 now exceeds the height 720, which turns the orientation to Landscape.
    device.Display().OnResize(1280, 720);
    EXPECT_EQ(Screen::SafeArea(), Rect(0, 0, 1280, 720));
    EXPECT_EQ(Screen::Orientation(), ScreenOrientation::Landscape);

    LogCapture capture;
    // Neither a request with zero width nor a 0 x 0 resize may replace the last good size, so 1280
    // x 720 is still reported afterwards.
    Screen::SetResolution(0, 720, true);
    device.Display().OnResize(0, 0);
    EXPECT_TRUE(capture.Has(LogLevel::Warning, "refused"));
    EXPECT_EQ(Screen::CurrentResolution(), (Resolution{1280, 720, true}));
}

TEST(Device, QualityLevelChangesNotifyListeners) {
    TempFolder temp;
    Device device(temp.Path());
    DeviceInstall install(device);
    EXPECT_EQ(Application::QualityLevelNames(), (std::vector<std::string>{"Low", "Medium", "Ultra"}));
    std::vector<std::pair<int, bool>> heard;
    // The listener writes to heard by reference. The returned id is the handle that removes it
    // again.
    int id = device.App().AddQualityListener([&](int level, bool expensive) { heard.emplace_back(level, expensive); });

    Application::SetQualityLevel(0, true);
    // Repeating the current level and flag is no change, so the listener hears {0, true} once.
    Application::SetQualityLevel(0, true);
    Application::SetQualityLevel(1, false);
    LogCapture capture;
    // Three level names make 0 to 2 the valid range. Both 3 and -1 are refused with a warning, the
    // level stays 1 and the listener is not called.
    Application::SetQualityLevel(3);
    Application::SetQualityLevel(-1);
    EXPECT_EQ(capture.Count(LogLevel::Warning, "does not exist"), 2u);
    EXPECT_EQ(Application::QualityLevel(), 1);
    EXPECT_EQ(heard, (std::vector<std::pair<int, bool>>{{0, true}, {1, false}}));

    device.App().RemoveQualityListener(id);
    // Level 2 is valid and differs from 1, so it is the removal that keeps heard at two entries.
    Application::SetQualityLevel(2);
    EXPECT_EQ(heard.size(), 2u);
}

TEST(Device, FramePacingQuitClipboardAndVibration) {
    TempFolder temp;
    Device device(temp.Path());
    DeviceInstall install(device);
    Application::SetVSyncCount(0);
    Application::SetTargetFrameRate(30);
    EXPECT_EQ(Application::VSyncCount(), 0);
    EXPECT_EQ(Application::TargetFrameRate(), 30);
    Application::SetRenderScale(0.75f);
    {
        LogCapture capture;
        // A scale of zero is refused with a warning and the earlier 0.75 stays in force.
        Application::SetRenderScale(0.0f);
        EXPECT_TRUE(capture.Has(LogLevel::Warning, "Render scale"));
    }
    EXPECT_EQ(Application::RenderScale(), 0.75f);

    EXPECT_FALSE(Application::QuitRequested());
    // Quitting records a request that can be queried; the call returns and the test goes on.
    Application::Quit();
    EXPECT_TRUE(Application::QuitRequested());

    EXPECT_EQ(engine::Clipboard::GetText(), "");
    engine::Clipboard::SetText("{\"tuning\": 1}");
    EXPECT_EQ(engine::Clipboard::GetText(), "{\"tuning\": 1}");

    double now = 12.5;
    // The clock reads now by reference when it is asked, so assigning the variable moves the
    // device's time. The second pulse is therefore stamped 13.0, not 12.5.
    device.SetClock([&] { return now; });
    EXPECT_EQ(engine::Vibration::PulseCount(), 0);
    engine::Vibration::Pulse();
    now = 13.0;
    engine::Vibration::Pulse();
    EXPECT_EQ(engine::Vibration::PulseCount(), 2);
    EXPECT_EQ(engine::Vibration::LastPulseTime(), 13.0);
}
