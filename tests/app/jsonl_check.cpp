// Checks that every line of a file is one JSON object holding the given keys; the failing line
// is named. Used by the runner's CLI tests.
#include <cstdio>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

// A test tool: an unreadable file ends it with an uncaught exception, which fails the test as it should.
int main(int argc, char** argv) {  // NOLINT(bugprone-exception-escape)
    if (argc < 2) {
        std::fprintf(stderr, "usage: jsonl_check FILE [KEY...]\n");
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "jsonl_check: cannot read %s\n", argv[1]);
        return 1;
    }
    int n = 0;
    for (std::string line; std::getline(in, line);) {
        ++n;
        const auto json = nlohmann::json::parse(line, nullptr, false);
        if (json.is_discarded() || !json.is_object()) {
            std::fprintf(stderr, "jsonl_check: line %d is not one JSON object: %s\n", n, line.c_str());
            return 1;
        }
        for (int k = 2; k < argc; ++k) {
            if (!json.contains(argv[k])) {
                std::fprintf(stderr, "jsonl_check: line %d has no \"%s\": %s\n", n, argv[k], line.c_str());
                return 1;
            }
        }
    }
    std::printf("%d lines\n", n);
    return 0;
}
