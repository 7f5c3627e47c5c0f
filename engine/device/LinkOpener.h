#pragma once

#include <string>
#include <string_view>
#include <sys/types.h>
#include <vector>

namespace engine {

// Opens web links in the desktop's browser. Only http and https links are
// opened; the opener program gets the link as one argument of its own, with no
// shell between, so nothing in a link can run as a command. Headless runs and
// tests keep spawning off and only record the links.
class LinkOpener {
public:
    LinkOpener() = default;
    ~LinkOpener();
    LinkOpener(const LinkOpener&) = delete;
    LinkOpener& operator=(const LinkOpener&) = delete;

    // True when the link was accepted (recorded, and started when spawning).
    // Other schemes, links without a host and links with spaces or control
    // characters are refused with a warning.
    bool Open(std::string_view url);
    static bool IsOpenable(std::string_view url);

    const std::vector<std::string>& OpenedLinks() const { return opened; }

    void SetSpawning(bool spawn) { spawning = spawn; }
    bool Spawning() const { return spawning; }
    // The program and its leading arguments; the link is added last.
    void SetCommand(std::vector<std::string> command_) { command = std::move(command_); }
    const std::vector<std::string>& Command() const { return command; }
    // Blocks until every started opener has exited.
    void WaitForOpeners();

private:
    bool Spawn(const std::string& url);
    void ReapFinished();

    std::vector<std::string> opened;
    std::vector<std::string> command{"xdg-open"};
    std::vector<pid_t> children;
    bool spawning = false;
};

} // namespace engine
