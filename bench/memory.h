#pragma once

#include <string>

namespace vantrel::bench {

// The megabytes that loading the large site adds to the working set at its peak. The loader is "dom" or
// "document".
double peakOfLoading(const wchar_t* loader);

// The megabytes of memory that the process has taken for itself so far.
double committedMegabytes();

// A peak belongs to a whole process, so the program runs again for it: OPTION LOADER FILE.
inline constexpr const wchar_t* peakOption = L"--peak";
void printPeak(std::wstring_view loader, const std::wstring& path);

}  // namespace vantrel::bench
