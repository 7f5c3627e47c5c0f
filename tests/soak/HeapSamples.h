#pragma once

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace soak {

// The heap's bytes in use taken at one point of every round, each with a
// label that names when ("round 2", "after round 1").
class HeapSamples {
public:
    explicit HeapSamples(std::string where) : where(std::move(where)) {}

    void Add(std::string label, size_t bytes) { samples.push_back({std::move(label), bytes}); }
    size_t Count() const { return samples.size(); }

    // Empty when every sample after the first `warmup` ones stays within
    // `allowanceBytes` above the first of them; else a line naming the sample
    // that grew past it and by how much. Fewer than two samples after the
    // warm-up compare nothing: that is a failure too, not a pass.
    std::string Growth(size_t warmup, size_t allowanceBytes) const;
    // "in the menu: the start 12596 KiB, after round 1 14438 KiB, ...".
    std::string List() const;

private:
    struct Sample {
        std::string label;
        size_t bytes;
    };
    std::string where;
    std::vector<Sample> samples;
};

} // namespace soak
