/*
 * Reads the memory counters of the current process and measures the peak of a load in a child
 * process. peakOfLoading writes the file and starts the program again; there printPeak prints one
 * line, which the parent reads back under the name "peak".
 */
#include "bench/memory.h"

#include <cstdio>

#include "bench/host.h"
#include "bench/measure.h"
#include "bench/samples.h"

#include <psapi.h>

namespace vantrel::bench {
namespace {

constexpr double megabyte = 1e6;

PROCESS_MEMORY_COUNTERS memoryCounters() {
    PROCESS_MEMORY_COUNTERS counters{};
    if (!GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters)) com::failWithLastError();
    return counters;
}

template <class Loader>
void printPeakOf(const Loader& loader, const std::wstring& path) {
    // The loader exists by now, so its own cost is left out: 20 MB before and a peak of 65 MB give
    // 45.
    const std::size_t before = memoryCounters().WorkingSetSize;
    load(loader, path);
    std::printf("%f peak\n", (memoryCounters().PeakWorkingSetSize - before) / megabyte);
}

}  // namespace

double committedMegabytes() { return memoryCounters().PagefileUsage / megabyte; }

void printPeak(std::wstring_view loader, const std::wstring& path) {
    // The temporary Host lives to the end of the whole expression, so its model is destroyed only
    // after the load is measured.
    loader == L"dom" ? printPeakOf(newDom(), path) : printPeakOf(Host().newDocument(), path);
}

double peakOfLoading(const wchar_t* loader) {
    const test::TempDirectory directory;
    Times child;
    child.recordOutputOf(
        {com::module::path(), peakOption, loader, writeFlatSite(directory, elementsOfLargeSite)});
    return child["peak"];
}

}  // namespace vantrel::bench
