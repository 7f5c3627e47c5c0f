/*
 * Turns heap samples into a verdict: the first sample after the warm-up is the base, and the first
 * later one beyond the allowance is reported with the whole list.
 */
#include "HeapSamples.h"

#include <cstdio>

namespace soak {

namespace {

std::string MiB(double bytes) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f MiB", bytes / (1024.0 * 1024.0));
    return text;
}

// Rounds to the nearest KiB: 1535 bytes give 1, 1536 give 2.
std::string KiB(size_t bytes) { return std::to_string((bytes + 512) / 1024) + " KiB"; }

} // namespace

std::string HeapSamples::Growth(size_t warmup, size_t allowanceBytes) const {
    if (samples.size() < warmup + 2)
        return "memory " + where + ": " + std::to_string(samples.size()) + " samples, the first " +
               std::to_string(warmup) + " of them warm-up: nothing to compare";
    const Sample& base = samples[warmup];
    for (size_t i = warmup + 1; i < samples.size(); ++i) {
        // Adds to the base instead of subtracting it, because the unsigned difference would wrap
        // for a sample below the base.
        if (samples[i].bytes > base.bytes + allowanceBytes)
            return "memory " + where + " grew from " + base.label + " to " + samples[i].label + " by " +
                   MiB(static_cast<double>(samples[i].bytes - base.bytes)) + " (allowed " +
                   MiB(static_cast<double>(allowanceBytes)) + "); " + List();
    }
    return "";
}

std::string HeapSamples::List() const {
    std::string list = where + ":";
    for (size_t i = 0; i < samples.size(); ++i)
        list += (i ? ", " : " ") + samples[i].label + " " + KiB(samples[i].bytes);
    return list;
}

} // namespace soak
