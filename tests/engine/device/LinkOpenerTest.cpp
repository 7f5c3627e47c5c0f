/*
 * Checks which links are accepted and how an accepted link is handed to an external program. The
 * first test compares the device's record of opened links; the other two set their own opener
 * command, turn spawning on and look at the outcome.
 */
#include "engine/device/Application.h"
#include "engine/device/Device.h"
#include "engine/device/DeviceInstall.h"
#include "engine/device/Files.h"
#include "engine/log/Log.h"

#include "support/TempFolder.h"

#include <gtest/gtest.h>

using engine::Application;
using engine::Device;
using engine::DeviceInstall;
using engine::Files;
using engine::LogCapture;
using engine::LogLevel;
using testsupport::TempFolder;

TEST(OpenURL, OnlyHttpAndHttpsLinksAreAccepted) {
    TempFolder temp;
    Device device(temp.Path());
    DeviceInstall install(device);
    // Covers other schemes, a missing scheme, a missing host, and spaces or line breaks anywhere
    // in the link. "httpx" shows that the scheme must match whole, not as a prefix.
    const char* refused[] = {
        "file:///etc/passwd", "javascript:alert(1)", "ftp://example.com/", "mailto:a@b.c", "", "http:", "http:/x",
        "https://", "https:///path", "example.com", " https://example.com", "https://exa mple.com",
        "https://example.com/\nnext", "data:text/html,<b>x</b>", "httpx://example.com",
    };
    for (const char* url : refused) {
        // A new capture for each link keeps an earlier warning from satisfying this check.
        LogCapture capture;
        EXPECT_FALSE(Application::OpenURL(url)) << url;
        EXPECT_TRUE(capture.Has(LogLevel::Warning, "Link refused")) << url;
    }
    EXPECT_TRUE(device.Links().OpenedLinks().empty());

    EXPECT_TRUE(Application::OpenURL("https://t.me/channel"));
    // The scheme is matched in any letter case, and the link is recorded exactly as given.
    EXPECT_TRUE(Application::OpenURL("HTTP://Example.com:8080/a?b=c#d"));
    EXPECT_EQ(device.Links().OpenedLinks(),
              (std::vector<std::string>{"https://t.me/channel", "HTTP://Example.com:8080/a?b=c#d"}));
}

TEST(OpenURL, TheLinkReachesTheOpenerAsOneArgumentWithNoShell) {
    TempFolder temp;
    Device device(temp.Path());
    DeviceInstall install(device);
    const auto received = temp / "received";
    const auto marker = temp / "pwned";
    // A stand-in opener that writes its last argument to a file; the link reaches
    // this shell as data in "$1", never as code.
    device.Links().SetCommand({"/bin/sh", "-c", "printf '%s' \"$1\" > \"$0\"", received.string()});
    // With sh -c, the first argument after the script becomes "$0" and the next "$1". The output
    // path is therefore "$0", and the link added at the end is "$1".
    device.Links().SetSpawning(true);

    // ${IFS} stands where a space would get the link refused. If a shell did parse this text,
    // touch would create the marker file.
    const std::string url = "https://example.com/a;touch${IFS}" + marker.string() + "&b=$(touch${IFS}" +
                            marker.string() + ")|`touch${IFS}" + marker.string() + "`'\"";
    ASSERT_TRUE(Application::OpenURL(url));
    // The opener is a separate process, so its output is complete only after this wait.
    device.Links().WaitForOpeners();
    EXPECT_EQ(Files::Read(received).text, url);
    EXPECT_FALSE(std::filesystem::exists(marker));
}

TEST(OpenURL, AMissingOpenerIsAnError) {
    TempFolder temp;
    Device device(temp.Path());
    DeviceInstall install(device);
    device.Links().SetCommand({(temp / "no-such-opener").string()});
    device.Links().SetSpawning(true);
    LogCapture capture;
    // The link itself is acceptable, so the failure comes from starting the program and is logged
    // as an Error, not as a refusal Warning.
    EXPECT_FALSE(Application::OpenURL("https://example.com"));
    EXPECT_TRUE(capture.Has(LogLevel::Error, "Cannot start the link opener"));
}
