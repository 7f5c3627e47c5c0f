/*
 * Parses an input script into commands sorted by frame. Load reads the file and passes its text to
 * Parse, which sends each line through ReadLine; that looks the command up in kForms and lets
 * ReadArgument fill one ScriptCommand, argument by argument. Errors travel back as text, empty
 * meaning success, and Parse puts the source name and line number in front. The first error ends
 * the parse, so a caller gets the whole script or none of it.
 */
#include "engine/input/script/InputScript.h"

#include "engine/device/Files.h"
#include "engine/input/KeyNames.h"
#include "engine/log/Log.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <string>

namespace engine {

namespace {

using Kind = ScriptCommand::Kind;

// The arguments each command takes, as its usage reads; bracketed ones may be left out.
struct CommandForm {
    std::string_view name;
    Kind kind;
    std::string_view arguments;
};

// The argument strings are both the usage text and the grammar: ReadLine splits them into names,
// and ReadArgument picks a parser by name. Bracketed names must come last, since words are matched
// to names by position.
constexpr CommandForm kForms[] = {
    {"keydown", Kind::KeyDown, "KEY"},
    {"keyup", Kind::KeyUp, "KEY"},
    {"key", Kind::KeyHold, "KEY FRAMES"},
    {"move", Kind::MouseMove, "X Y"},
    {"mousedown", Kind::MouseDown, "[BUTTON]"},
    {"mouseup", Kind::MouseUp, "[BUTTON]"},
    {"click", Kind::Click, "X Y [BUTTON]"},
    {"tap", Kind::Tap, "X Y"},
    {"drag", Kind::Drag, "X1 Y1 X2 Y2 FRAMES"},
    {"pinch", Kind::Pinch, "X Y FROM TO FRAMES"},
    {"wheel", Kind::Wheel, "NOTCHES"},
    {"quit", Kind::Quit, ""},
};

// The words are views into text, so the text must outlive them.
std::vector<std::string_view> Words(std::string_view text) {
    std::vector<std::string_view> words;
    size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
        size_t start = i;
        while (i < text.size() && !std::isspace(static_cast<unsigned char>(text[i]))) ++i;
        // Trailing white space leaves i equal to start, which would otherwise add an empty word.
        if (i > start) words.push_back(text.substr(start, i - start));
    }
    return words;
}

// The pointer check demands that the whole word is used: "12x" parses as 12 but stops at the x and
// is refused. A number too large for int64_t fails through ec.
bool ParseWhole(std::string_view text, int64_t& out) {
    auto result = std::from_chars(text.data(), text.data() + text.size(), out);
    return result.ec == std::errc() && result.ptr == text.data() + text.size();
}

bool ParseNumber(std::string_view text, float& out) {
    auto result = std::from_chars(text.data(), text.data() + text.size(), out);
    // std::from_chars accepts "inf" and "nan" as floats, so the finite test is what keeps them
    // out.
    return result.ec == std::errc() && result.ptr == text.data() + text.size() && std::isfinite(out);
}

// A word of the file in a message: escaped and bounded for the log.
std::string Quoted(std::string_view text) {
    std::string quoted(1, '"');
    quoted.append(Log::Printable(text)).push_back('"');
    return quoted;
}

// One argument into the command, by the name its usage gives it; empty when fine.
std::string ReadArgument(std::string_view name, std::string_view text, ScriptCommand& command, size_t& point) {
    if (name == "KEY") {
        command.key = KeyNames::FromName(text);
        return command.key == Key::None ? "unknown key " + Quoted(text) : "";
    }
    if (name == "BUTTON") {
        constexpr std::string_view kButtons[] = {"left", "right", "middle"};
        // Compares exactly, so "Left" is refused, although key names may be in any case.
        auto found = std::find(std::begin(kButtons), std::end(kButtons), text);
        if (found == std::end(kButtons)) return "unknown mouse button " + Quoted(text) + " (left, right or middle)";
        // The list order matches the button numbers of InputState: 0 left, 1 right, 2 middle.
        command.button = static_cast<int>(found - std::begin(kButtons));
        return "";
    }
    if (name == "FRAMES") {
        int64_t frames = 0;
        // The upper limit also makes the cast to int below lossless.
        if (!ParseWhole(text, frames) || frames < 1 || frames > 1'000'000)
            return "FRAMES must be a whole number of frames, 1 to 1000000, got " + Quoted(text);
        command.frames = static_cast<int>(frames);
        return "";
    }
    // Only the first letter counts, so X, X1 and X2 share this branch, as do Y, Y1 and Y2.
    if (name[0] == 'X' || name[0] == 'Y') {
        const bool isX = name[0] == 'X';
        const bool fraction = text.ends_with('%');
        float value = 0.0f;
        if (!ParseNumber(fraction ? text.substr(0, text.size() - 1) : text, value))
            return std::string(name) + " must be pixels or a percentage of the screen, got " + Quoted(text);
        // "50%" is stored as 0.5 with the fraction flag set, "200" as 200 pixels with it clear.
        // Each axis has its own flag, so one point can mix both.
        ScriptPoint& target = command.points[point];
        (isX ? target.value.x : target.value.y) = fraction ? value / 100.0f : value;
        (isX ? target.xFraction : target.yFraction) = fraction;
        // Y completes a point, so for drag X1 Y1 fill points[0] and X2 Y2 fill points[1]. This
        // needs X to come before its Y in kForms.
        if (!isX) ++point;
        return "";
    }
    // FROM, TO (pixels) and NOTCHES.
    float value = 0.0f;
    if (!ParseNumber(text, value)) return std::string(name) + " must be a number, got " + Quoted(text);
    if (name == "NOTCHES")
        command.notches = value;
    else
        command.distances[name == "FROM" ? 0 : 1] = value;
    return "";
}

// Empty when the line is fine (or blank).
std::string ReadLine(std::string_view line, std::vector<ScriptCommand>& commands, int lineNumber) {
    // Everything from '#' on is a comment. Without one, find returns npos and substr keeps the
    // whole line.
    std::vector<std::string_view> words = Words(line.substr(0, line.find('#')));
    if (words.empty()) return "";
    ScriptCommand command;
    command.line = lineNumber;
    if (!ParseWhole(words[0], command.frame) || command.frame < 1)
        return "a line starts with its frame number (1 or more), got " + Quoted(words[0]);
    if (words.size() < 2) return "a command must follow the frame number";
    const auto* form = std::find_if(std::begin(kForms), std::end(kForms),
                                    [&](const CommandForm& f) { return f.name == words[1]; });
    if (form == std::end(kForms)) return "unknown command " + Quoted(words[1]);
    command.kind = form->kind;

    std::vector<std::string_view> names = Words(form->arguments);
    const size_t required = static_cast<size_t>(
        std::count_if(names.begin(), names.end(), [](std::string_view n) { return !n.starts_with('['); }));
    // Leaves out the frame number and the command name. For "30 key W 10", given is 2, matching
    // KEY and FRAMES.
    const size_t given = words.size() - 2;
    // click has three names, one of them bracketed, so it accepts two or three arguments. An
    // omitted BUTTON leaves the command's initial button as it is.
    if (given < required || given > names.size())
        return Quoted(form->name) + (names.empty() ? " takes nothing more" : " takes " + std::string(form->arguments));
    size_t point = 0;
    for (size_t i = 0; i < given; ++i) {
        std::string_view name = names[i];
        // Strips both brackets, so "[BUTTON]" reaches ReadArgument as "BUTTON".
        if (name.starts_with('[')) name = name.substr(1, name.size() - 2);
        std::string error = ReadArgument(name, words[i + 2], command, point);
        if (!error.empty()) return error;
    }
    // Reached only after every argument was read, so no half-filled command gets into the list.
    commands.push_back(command);
    return "";
}

} // namespace

Result<InputScript> InputScript::Parse(std::string_view text, std::string_view sourceName) {
    InputScript script;
    int lineNumber = 0;
    size_t start = 0;
    // With <= an empty text still passes through once, as one blank line. At the last line end is
    // text.size(), so start moves past it and the loop stops.
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        // Drops the carriage return of a CRLF line ending.
        if (line.ends_with('\r')) line.remove_suffix(1);
        ++lineNumber;
        std::string error = ReadLine(line, script.commands, lineNumber);
        if (!error.empty()) return Failure{std::string(sourceName) + ":" + std::to_string(lineNumber) + ": " + error};
        start = end + 1;
    }
    // Lines may be written in any frame order. The sort is stable so that commands of the same
    // frame keep their order in the file, such as a move followed by a mousedown.
    std::stable_sort(script.commands.begin(), script.commands.end(),
                     [](const ScriptCommand& a, const ScriptCommand& b) { return a.frame < b.frame; });
    return script;
}

Result<InputScript> InputScript::Load(const std::filesystem::path& path) {
    FileText file = Files::Read(path);
    if (!file) return Failure{"Input script: " + file.error};
    // The path becomes the source name, so parse errors read as path:line: message.
    return Parse(file.text, path.string());
}

} // namespace engine
