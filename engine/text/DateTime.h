#pragma once

#include <chrono>
#include <string>
#include <string_view>

namespace engine {

// A calendar date and wall-clock time, for log lines and file names.
struct DateTime {
    int year = 1;
    int month = 1;  // 1..12
    int day = 1;    // 1..31
    int hour = 0;   // 0..23
    int minute = 0;
    int second = 0;
    int nanosecond = 0; // 0..999999999

    // The local wall clock now.
    static DateTime Now();
    static DateTime FromLocal(std::chrono::system_clock::time_point time);
    // The same in coordinated universal time.
    static DateTime UtcNow();
    static DateTime FromUtc(std::chrono::system_clock::time_point time);
    // Now in UTC as ISO 8601 with milliseconds: "2024-05-01T12:00:00.123Z".
    static std::string UtcTimestamp();

    // Custom patterns in the invariant culture: "yyyy" / "yy" / "y", "MM" / "M",
    // "dd" / "d", "HH" / "H" (24 h), "hh" / "h" (12 h), "mm" / "m", "ss" / "s",
    // "f".."fffffff" (fraction digits), "F".."FFFFFFF" (the same without trailing
    // zeros, dropping a "." before them when nothing is left), "tt" / "t" ("AM" /
    // "PM"), ":" and "/" as themselves, 'quoted' and \x literals, and everything
    // else as it is. So "HH:mm:ss.fff" gives "09:05:03.042". An empty pattern gives
    // "MM/dd/yyyy HH:mm:ss". Month and day names are not supported.
    std::string Format(std::string_view pattern) const;

    bool operator==(const DateTime&) const = default;

private:
    static DateTime FromClock(std::chrono::system_clock::time_point time, bool utc);
};

} // namespace engine
