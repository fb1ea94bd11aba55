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
    int count = 1;
    while (secondsFor(count, step) < shortestBatch) count *= 2;
    record(name, secondsFor(count, step) / count);
}

void Times::record(const std::string& name, double seconds) {
    double& best = best_.try_emplace(name, seconds).first->second;
    best = std::min(best, seconds);
}

Growth measureGrowth(int fullSize, const Trial& trial) {
    Growth growth;
    for (int round = 0; round < rounds; ++round) {
        trial(fullSize / sizeFactor, growth.quarter);
        trial(fullSize, growth.full);
    }
    return growth;
}

void verify(bool condition, const std::string& expectation) {
    if (!condition) throw std::runtime_error("expected " + expectation);
}

std::multimap<std::string, double> numbersFrom(std::initializer_list<std::wstring> commandLine) {
    std::wstring command;
    for (const std::wstring& word : commandLine) command += L'"' + word + L"\" ";
    // The command processor takes off one pair of quotes.
    std::FILE* output = _wpopen((L'"' + command + L'"').c_str(), L"r");
    verify(output, "a child process");

    std::multimap<std::string, double> numbers;
    double number = 0;
    char name[80];
    while (std::fscanf(output, "%lf %79[^\r\n]", &number, name) == 2) numbers.emplace(name, number);
    verify(_pclose(output) == 0 && !numbers.empty(), "figures from the child process");
    return numbers;
}

}  // namespace vantrel::bench
