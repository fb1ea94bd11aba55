#include "bench/measure.h"

#include <chrono>
#include <cstdio>
#include <stdexcept>

namespace vantrel::bench {
namespace {

// Long enough to drown the cost of reading the clock.
constexpr double shortestBatch = 0.005;

double secondsFor(int count, const Times::Step& step) {
    const auto start = std::chrono::steady_clock::now();
    for (int done = 0; done < count; ++done) step();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

void Times::once(const std::string& name, const Step& step) { record(name, secondsFor(1, step)); }

void Times::each(const std::string& name, const Step& step) {
    // The first call may fill a cache, and would pass for a whole batch.
    step();
    int count = 1;
    while (secondsFor(count, step) < shortestBatch) count *= 2;
    record(name, secondsFor(count, step) / count);
}

void Times::record(const std::string& name, double seconds) {
    double& best = best_.try_emplace(name, seconds).first->second;
    best = std::min(best, seconds);
}

void Times::print() const {
    for (const auto& [name, seconds] : best_) std::printf("%g %s\n", seconds, name.c_str());
}

void Times::recordOutputOf(std::initializer_list<std::wstring> commandLine) {
    std::wstring command;
    for (const std::wstring& word : commandLine) command += L'"' + word + L"\" ";
    // The command processor takes off one pair of quotes.
    std::FILE* output = _wpopen((L'"' + command + L'"').c_str(), L"r");
    verify(output, "a child process");

    int lines = 0;
    double seconds = 0;
    for (char name[80]; std::fscanf(output, "%lf %79[^\r\n]", &seconds, name) == 2; ++lines)
        record(name, seconds);
    verify(_pclose(output) == 0 && lines > 0, "figures from the child process");
}

void verify(bool condition, const std::string& expectation) {
    if (!condition) throw std::runtime_error("expected " + expectation);
}

}  // namespace vantrel::bench
