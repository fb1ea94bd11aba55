// Every figure is the ratio of two times from one run. Both sides are measured in turn, round after round,
// and the best time of each counts: whatever else the machine does can only add to a time.
#pragma once

#include <functional>
#include <map>
#include <string>

namespace vantrel::bench {

inline constexpr int rounds = 5;

// Growth is judged between a quarter of the full size and the full size.
inline constexpr int sizeFactor = 4;

// The best time so far of each step, in seconds.
class Times {
public:
    using Step = std::function<void()>;

    void once(const std::string& name, const Step& step);
    // For a short step that can be repeated: the time of one.
    void each(const std::string& name, const Step& step);
    void record(const std::string& name, double seconds);

    // The two ends of a child process, whose output is lines of a number and its name.
    void print() const;
    void recordOutputOf(std::initializer_list<std::wstring> commandLine);

    double operator[](const std::string& name) const { return best_.at(name); }

private:
    std::map<std::string, double> best_;
};

struct Growth {
    Times quarter;
    Times full;
};

// A time means nothing unless the work was done.
void verify(bool condition, const std::string& expectation);

}  // namespace vantrel::bench
