/*
 * Prefixes messages of the mud code, sends them to the engine's log and copies them to files. Log
 * and LogWarning append to one shared file, opened with the first line that needs it and kept open
 * until file writing is switched off, the file is cleared or Reset runs. Only Log depends on the
 * verbose switch. LogDiagnostic ignores both switches and rewrites its own file with each report.
 */
#include "game/ground/MudLog.h"

#include "engine/core/StaticReset.h"
#include "engine/device/DataFolder.h"
#include "engine/log/Log.h"
#include "game/core/GameWorld.h"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <memory>

namespace game {

namespace {

bool verbose = false;
bool writeToFile = false;
std::unique_ptr<std::ofstream> fileWriter;

// Called by both setters, through which the state leaves its defaults, so a reset is registered
// before there is anything to undo.
void RegisterReset() { engine::StaticReset::Register(&MudLog::Reset); }

long long LocalMillisecondsOfDay() {
    using namespace std::chrono;
    const auto now = system_clock::now();
    const std::time_t seconds = system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    // Taken from the same clock reading as the seconds, so the two cannot disagree at the turn of
    // a second. 01:02:03.004 gives 3723004.
    const long long ms = duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000;
    return ((local.tm_hour * 60LL + local.tm_min) * 60LL + local.tm_sec) * 1000LL + ms;
}

void CloseWriter() {
    if (!fileWriter) return;
    try {
        fileWriter->close();
    } catch (...) {
    }
    // Outside the try, so the writer is dropped even when closing throws.
    fileWriter.reset();
}

void WriteLine(const std::string& line) {
    if (!writeToFile) return;
    try {
        // Append mode keeps the lines of earlier runs. When opening fails the writer stays null,
        // and the next line tries again.
        if (!fileWriter) {
            auto out = std::make_unique<std::ofstream>(MudLog::LogFilePath(), std::ios::app);
            if (!*out) return;
            fileWriter = std::move(out);
        }
        *fileWriter << MudLog::FormatLine(LocalMillisecondsOfDay(), line) << '\n';
        // Flushed per line, so that the file is up to date while the game still runs.
        fileWriter->flush();
    } catch (...) {
    }
}

} // namespace

bool MudLog::Verbose() { return verbose; }

void MudLog::SetVerbose(bool value) {
    RegisterReset();
    verbose = value;
}

bool MudLog::WriteToFile() { return writeToFile; }

void MudLog::SetWriteToFile(bool value) {
    RegisterReset();
    writeToFile = value;
    if (!value) CloseWriter();
}

void MudLog::Log(const std::string& message) {
    if (!verbose) return;
    const std::string line = Prefix + message;
    engine::Log::Info(line);
    WriteLine(line);
}

void MudLog::LogWarning(const std::string& message) {
    const std::string line = Prefix + message;
    engine::Log::Warning(line);
    WriteLine(line);
}

void MudLog::LogDiagnostic(const std::string& message) {
    std::string text;
    if (message.find('\n') == std::string::npos) {
        text = DiagnosticPrefix + message;
    } else {
        std::string part;
        bool first = true;
        // Split at every line feed: a trailing one leaves an empty last part.
        size_t start = 0;
        // "a\nb\n" becomes three prefixed lines, the last with nothing after the prefix.
        while (true) {
            const size_t end = message.find('\n', start);
            part = message.substr(start, end == std::string::npos ? std::string::npos : end - start);
            if (!first) text += '\n';
            text += DiagnosticPrefix + part;
            first = false;
            if (end == std::string::npos) break;
            start = end + 1;
        }
    }
    engine::Log::Info(text);
    // The path is worked out inside the try as well, so an exception from it also stops here,
    // after the log has its copy.
    try {
        std::ofstream out(DiagnosticFilePath(), std::ios::trunc);
        if (out) out << text;
    } catch (...) {
    }
}

void MudLog::ApplyConfig() {
    GameWorld* world = GameWorld::Self;
    if (world && world->gameConfig && world->gameConfig->verboseMudLogs) SetVerbose(true);
}

void MudLog::ClearLogFile() {
    // Comes first: a writer left open could go on writing to the deleted file. Once closed, the
    // next line opens a new one.
    CloseWriter();
    std::error_code ignored;
    // The overload with an error code does not throw when the file cannot be removed.
    std::filesystem::remove(LogFilePath(), ignored);
}

std::filesystem::path MudLog::DiagnosticFilePath() { return engine::DataFolder::Join(DiagnosticFileName); }

std::filesystem::path MudLog::LogFilePath() { return engine::DataFolder::Join(LogFileName); }

std::string MudLog::FormatLine(long long ms, const std::string& line) {
    char stamp[64];
    // 3723004 becomes 01:02:03.004; the hours wrap, so 86400000 reads 00:00:00.000.
    const long long h = (ms / 3600000) % 24, m = (ms / 60000) % 60, s = (ms / 1000) % 60, f = ms % 1000;
    std::snprintf(stamp, sizeof stamp, "%02lld:%02lld:%02lld.%03lld", h, m, s, f);
    return std::string(stamp) + " " + line;
}

void MudLog::Reset() {
    verbose = false;
    writeToFile = false;
    CloseWriter();
}

} // namespace game
