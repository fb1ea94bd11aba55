// How to take out of the indexes what one compile has put in. Noting it down as it goes in keeps the two in
// step when the compile breaks off, or the file has changed by the time it is uncompiled.
#pragma once

#include <functional>
#include <vector>

#include "vantrel/foundation/interfaces.h"

namespace vantrel {

class Withdrawal {
public:
    // A listener may uncompile a file in the middle of its indexing, which must then go no further.
    void requirePending() const { require(!done_, E_UNEXPECTED); }

    void add(std::function<void()> step) {
        steps_.push_back(std::move(step));
        if (done_) run();
        requirePending();
    }

    void run() noexcept {
        done_ = true;
        // Each step runs, whatever became of the others.
        for (const auto& step : std::exchange(steps_, {})) ignoreFailure(step);
    }

private:
    std::vector<std::function<void()>> steps_;
    bool done_ = false;
};

}  // namespace vantrel
