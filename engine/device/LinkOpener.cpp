/*
 * Checks web links, records the accepted ones and, when spawning is on, starts the opener program
 * for them. Open runs the check, the record and Spawn in that order. Each started process id stays
 * in children until ReapFinished or WaitForOpeners collects its exit status.
 */
#include "engine/device/LinkOpener.h"

#include "engine/log/Log.h"
#include "engine/text/TextCase.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace engine {

namespace {

// The link as it may appear in a log line: control characters would split it.
std::string Printable(std::string_view url) {
    std::string text;
    // The cast keeps bytes of 0x80 and above, as in UTF-8 text, from counting as negative and
    // turning into '?'.
    for (char c : url) text.push_back(static_cast<unsigned char>(c) < 0x20 || c == 0x7F ? '?' : c);
    return text;
}

} // namespace

// Does not block: openers still running are left to go on by themselves.
LinkOpener::~LinkOpener() { ReapFinished(); }

bool LinkOpener::IsOpenable(std::string_view url) {
    std::string_view rest;
    if (TextCase::StartsWithIgnoreCase(url, "http://")) rest = url.substr(7);
    else if (TextCase::StartsWithIgnoreCase(url, "https://")) rest = url.substr(8);
    else return false;
    if (rest.empty() || rest.front() == '/' || rest.front() == '?' || rest.front() == '#') return false;
    for (char c : url) {
        if (static_cast<unsigned char>(c) <= 0x20 || c == 0x7F) return false;
    }
    return true;
}

bool LinkOpener::Open(std::string_view url) {
    // An exited child stays in the process table until it is waited for, so each new link first
    // clears the finished ones.
    ReapFinished();
    if (!IsOpenable(url)) {
        Log::Warning("Link refused, only http and https links open: \"" + Printable(url) + "\"");
        return false;
    }
    std::string link(url);
    // Recorded before the start, so the link stays listed even when Spawn fails.
    opened.push_back(link);
    if (!spawning) return true;
    return Spawn(link);
}

bool LinkOpener::Spawn(const std::string& url) {
    if (command.empty()) {
        Log::Error("No link opener is set");
        return false;
    }
    std::vector<char*> argv;
    // The pointers refer to the strings in command and url, which must stay unchanged until the
    // spawn call returns.
    for (const std::string& part : command) argv.push_back(const_cast<char*>(part.c_str()));
    argv.push_back(const_cast<char*>(url.c_str()));
    argv.push_back(nullptr);

    // The opener must not read the game's standard input.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    pid_t pid = 0;
    // Returns the error code itself instead of setting errno, and searches PATH for the program.
    int error = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) {
        Log::Error("Cannot start the link opener \"" + command.front() + "\": " + std::strerror(error));
        return false;
    }
    children.push_back(pid);
    return true;
}

void LinkOpener::ReapFinished() {
    std::erase_if(children, [](pid_t pid) {
        int status = 0;
        pid_t result = waitpid(pid, &status, WNOHANG);
        // Zero means the opener still runs, so its id is kept; ECHILD means there is no such child
        // left to wait for.
        return result == pid || (result < 0 && errno == ECHILD);
    });
}

void LinkOpener::WaitForOpeners() {
    for (pid_t pid : children) {
        int status = 0;
        while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {}
    }
    children.clear();
}

} // namespace engine
