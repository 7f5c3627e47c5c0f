/*
 * Builds the text of an entry where a prefix is needed and passes it to the engine log, at info
 * level for the Log family and at error level for errors and exceptions. No state is kept between
 * calls.
 */
#include "game/util/Clog.h"

#include "engine/log/Log.h"

namespace game {

namespace {

// Copies both views into a new string, so the result does not depend on the arguments' lifetime.
std::string Join(std::string_view a, std::string_view b) {
    std::string text(a);
    text += b;
    return text;
}

} // namespace

void Clog::Log(std::string_view message) { engine::Log::Info(message); }
// The second argument is a colour and is not written; use LogWHeader to put a name before the
// message.
void Clog::Log(std::string_view message, std::string_view /*color*/) { engine::Log::Info(message); }
void Clog::LogGreen(std::string_view message) { engine::Log::Info(message); }
void Clog::LogRed(std::string_view message) { engine::Log::Info(message); }
void Clog::LogBlue(std::string_view message) { engine::Log::Info(message); }
void Clog::LogPink(std::string_view message) { engine::Log::Info(message); }
void Clog::LogYellow(std::string_view message) { engine::Log::Info(message); }
void Clog::LogWhite(std::string_view message) { engine::Log::Info(message); }

void Clog::LogWHeader(std::string_view header, std::string_view message, std::string_view headerColor,
                      std::string_view /*messageColor*/) {
    engine::Log::Info(Join(Header(header, headerColor), message));
}

void Clog::LogWHeader(std::string_view header, std::string_view message, std::string_view color) {
    engine::Log::Info(Join(Header(header, color), message));
}

void Clog::LogError(std::string_view message) { engine::Log::Error(Join("Error!! ", message)); }

// With two arguments the first becomes the header, and the "Error!! " prefix is not added.
void Clog::LogError(std::string_view name, std::string_view msg) { engine::Log::Error(Join(Header(name), msg)); }

void Clog::LogException(const std::exception& ex) {
    engine::Log::Error(Join(Join("Exception: ", ex.what()), "\n"));
}

void Clog::LogException(std::string_view msg, std::string_view trace) {
    // The inner strings are temporaries that live until the whole statement ends, so the views
    // onto them stay valid.
    engine::Log::Error(Join(Join(Join("[Exception] ", msg), "\n"), trace));
}

std::string Clog::Header(std::string_view name, std::string_view /*color*/) {
    std::string text = "[";
    text += name;
    text += "] ";
    return text;
}

std::string Clog::Color(std::string_view message, std::string_view /*color*/) { return std::string(message); }

} // namespace game
