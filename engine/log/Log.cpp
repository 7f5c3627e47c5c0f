#include "engine/log/Log.h"

#include <cstdio>

namespace engine {

namespace {
std::mutex& WriteMutex() {
    static std::mutex m;
    return m;
}
LogCapture* g_capture = nullptr;
bool g_echo = true;
} // namespace

const char* Log::Prefix(LogLevel level) {
    switch (level) {
    case LogLevel::Info: return "info: ";
    case LogLevel::Warning: return "warning: ";
    case LogLevel::Error: return "error: ";
    }
    return "info: ";
}

void Log::Info(std::string_view text) { Write(LogLevel::Info, text); }
void Log::Warning(std::string_view text) { Write(LogLevel::Warning, text); }
void Log::Error(std::string_view text) { Write(LogLevel::Error, text); }

void Log::Write(LogLevel level, std::string_view text) {
    std::lock_guard lock(WriteMutex());
    if (g_capture) g_capture->Record(level, text);
    if (g_echo) {
        std::string line = Prefix(level);
        line.append(text);
        line.push_back('\n');
        std::fwrite(line.data(), 1, line.size(), stderr);
    }
}

void Log::SetEcho(bool echo) {
    std::lock_guard lock(WriteMutex());
    g_echo = echo;
}

LogCapture::LogCapture(bool echoToStderr) {
    std::lock_guard lock(WriteMutex());
    previous = g_capture;
    previousEcho = g_echo;
    g_capture = this;
    g_echo = echoToStderr;
}

LogCapture::~LogCapture() {
    std::lock_guard lock(WriteMutex());
    if (g_capture == this) g_capture = previous;
    g_echo = previousEcho;
}

void LogCapture::Record(LogLevel level, std::string_view text) {
    std::lock_guard lock(mutex);
    entries.push_back({level, std::string(text)});
}

std::vector<LogEntry> LogCapture::Entries() const {
    std::lock_guard lock(mutex);
    return entries;
}

size_t LogCapture::Count(LogLevel level, std::string_view contains) const {
    std::lock_guard lock(mutex);
    size_t n = 0;
    for (const auto& e : entries)
        if (e.level == level && e.text.find(contains) != std::string::npos) ++n;
    return n;
}

void LogCapture::Clear() {
    std::lock_guard lock(mutex);
    entries.clear();
}

} // namespace engine
