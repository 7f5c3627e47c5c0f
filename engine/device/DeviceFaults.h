#pragma once

namespace engine {

// Failures a test can switch on to show what the file layer does when the disk
// or the process lets it down.
struct DeviceFaults {
    // An atomic write stops right after its temporary file is written, as if the
    // process died before the rename: the temporary file stays, the target is untouched.
    bool crashBeforeRename = false;
    // Every write (atomic or append) fails the way a full disk would.
    bool failWrites = false;
};

} // namespace engine
