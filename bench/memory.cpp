#include <cstdio>

#include "bench/host.h"
#include "bench/samples.h"
#include "bench/subjects.h"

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
    const std::size_t before = memoryCounters().WorkingSetSize;
    load(loader, path);
    std::printf("%f peak\n", (memoryCounters().PeakWorkingSetSize - before) / megabyte);
}

double peakOf(const wchar_t* loader, const std::wstring& path) {
    return numbersFrom({com::module::path(), std::wstring(peakOption), loader, path}).begin()->second;
}

}  // namespace

void printPeak(std::wstring_view loader, const std::wstring& path) {
    loader == L"dom" ? printPeakOf(newDom(), path) : printPeakOf(Host().newDocument(), path);
}

void measureMemory(Table& table) {
    table.heading("memory: what loading the 5 MB adds to the working set, at its peak");
    const test::TempDirectory directory;
    const std::wstring path = writeFlatSite(directory, elementsOfLargeSite);
    table.megabytes("bare DOM", peakOf(L"dom", path), 40);
    table.megabytes("document", peakOf(L"document", path));
}

}  // namespace vantrel::bench
