#pragma once

#include <cstdio>
#include <filesystem>
#include <string>

namespace tools {

// The command line the content generators share: TOOL OUTPUT_FOLDER ID...
// makes the folder, then calls write(id, folder) for each id in order; write
// returns false (having said why) for an id it has no recipe for or cannot
// write. Exit code: 0, 1 on a failure, 2 on a wrong command line.
template <class Write>
int RunIdGenerator(int argc, char** argv, const char* tool, Write&& write) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s OUTPUT_FOLDER ID...\n", tool);
        return 2;
    }
    std::filesystem::path folder = argv[1];
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec) {
        std::fprintf(stderr, "error: cannot create '%s': %s\n", folder.string().c_str(), ec.message().c_str());
        return 1;
    }
    for (int i = 2; i < argc; ++i)
        if (!write(std::string(argv[i]), folder)) return 1;
    return 0;
}

} // namespace tools
