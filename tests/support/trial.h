#pragma once

#include <cstdio>

#include "tests/support/testing.h"

namespace test {

// Names one case of a long loop. A failure carries the name; after a crash or a hang it is the last line.
class Trial {
public:
    explicit Trial(std::wstring_view name) : trace_("trial", 0, toUtf8(name)) {
        std::puts(toUtf8(name).c_str());
        std::fflush(stdout);
    }

private:
    testing::ScopedTrace trace_;
};

}  // namespace test
