/*
 * Splits a clock time into calendar fields and prints them by pattern. The factories all lead to
 * FromClock, which picks UTC or the local zone; the result keeps no record of that choice, so
 * Format prints the fields as they are. Format walks the pattern in runs of one repeated
 * character, and for a field letter the run length sets the width.
 */
#include "engine/text/DateTime.h"

#include <ctime>

namespace engine {

namespace {

// width is a minimum: 5 at width 2 gives "05", while 2024 at width 3 stays "2024".
void AppendPadded(std::string& out, long long value, int width) {
    std::string text = std::to_string(value);
    if (static_cast<int>(text.size()) < width) out.append(static_cast<size_t>(width) - text.size(), '0');
    out += text;
}

} // namespace

DateTime DateTime::Now() { return FromLocal(std::chrono::system_clock::now()); }
DateTime DateTime::UtcNow() { return FromUtc(std::chrono::system_clock::now()); }

std::string DateTime::UtcTimestamp() { return UtcNow().Format("yyyy-MM-dd'T'HH:mm:ss.fff'Z'"); }

DateTime DateTime::FromLocal(std::chrono::system_clock::time_point time) { return FromClock(time, false); }
DateTime DateTime::FromUtc(std::chrono::system_clock::time_point time) { return FromClock(time, true); }

DateTime DateTime::FromClock(std::chrono::system_clock::time_point time, bool utc) {
    auto sinceEpoch = time.time_since_epoch();
    // Floor, not truncation, keeps the remainder non-negative before 1970: -0.25 s becomes second
    // -1 plus 750000000 ns.
    auto seconds = std::chrono::floor<std::chrono::seconds>(sinceEpoch);
    std::time_t whole = static_cast<std::time_t>(seconds.count());
    std::tm calendar{};
    if (utc)
        gmtime_r(&whole, &calendar);
    else
        localtime_r(&whole, &calendar);
    DateTime d;
    // tm counts years from 1900 and months from 0.
    d.year = calendar.tm_year + 1900;
    d.month = calendar.tm_mon + 1;
    d.day = calendar.tm_mday;
    d.hour = calendar.tm_hour;
    d.minute = calendar.tm_min;
    d.second = calendar.tm_sec;
    d.nanosecond = static_cast<int>(std::chrono::duration_cast<std::chrono::nanoseconds>(sinceEpoch - seconds).count());
    return d;
}

std::string DateTime::Format(std::string_view pattern) const {
    if (pattern.empty()) pattern = "MM/dd/yyyy HH:mm:ss";
    std::string out;
    size_t i = 0;
    while (i < pattern.size()) {
        char c = pattern[i];
        size_t run = 1;
        while (i + run < pattern.size() && pattern[i + run] == c) ++run;
        int count = static_cast<int>(run);
        switch (c) {
        case 'y':
            if (count <= 2) AppendPadded(out, year % 100, count);
            else AppendPadded(out, year, count);
            break;
        case 'M': AppendPadded(out, month, count > 2 ? 2 : count); break;
        case 'd': AppendPadded(out, day, count > 2 ? 2 : count); break;
        case 'H': AppendPadded(out, hour, count > 2 ? 2 : count); break;
        // Hours 0 and 12 both show as 12, and 13 shows as 1.
        case 'h': AppendPadded(out, hour % 12 == 0 ? 12 : hour % 12, count > 2 ? 2 : count); break;
        case 'm': AppendPadded(out, minute, count > 2 ? 2 : count); break;
        case 's': AppendPadded(out, second, count > 2 ? 2 : count); break;
        case 'f':
        case 'F': {
            int digits = count > 7 ? 7 : count;
            std::string fraction;
            // Padding to nine digits first keeps the leading zeros, and the cut truncates rather
            // than rounds: 42000000 ns is "042000000", so fff gives "042".
            AppendPadded(fraction, nanosecond, 9);
            fraction.resize(static_cast<size_t>(digits));
            if (c == 'F') {
                while (!fraction.empty() && fraction.back() == '0') fraction.pop_back();
                // The point was written by an earlier step, so it has to be taken back out of the
                // output.
                if (fraction.empty() && !out.empty() && out.back() == '.') out.pop_back();
            }
            out += fraction;
            break;
        }
        case 't': {
            const char* designator = hour < 12 ? "AM" : "PM";
            out += count == 1 ? std::string(1, designator[0]) : std::string(designator);
            break;
        }
        case '\'':
        case '"': {
            // The search starts at i + 1, not after the run, so two quotes in a row are an empty
            // literal; an unclosed quote takes the rest of the pattern.
            size_t end = pattern.find(c, i + 1);
            if (end == std::string_view::npos) end = pattern.size();
            out.append(pattern.substr(i + 1, end - i - 1));
            i = end < pattern.size() ? end + 1 : end;
            continue;
        }
        case '\\':
            if (i + 1 < pattern.size()) out.push_back(pattern[i + 1]);
            // This passes the end when the backslash is the last character; the loop test then
            // stops.
            i += 2;
            continue;
        case '%':
            i += 1;
            continue;
        default:
            out.append(run, c);
            break;
        }
        i += run;
    }
    return out;
}

} // namespace engine
