#pragma once

#include "bench/table.h"

namespace vantrel::bench {

void measureCollections(Table& table);
void measureDom(Table& table);
void measureDocument(Table& table);
void measureMemory(Table& table);
void measureSchema(Table& table);
void measureApplication(Table& table);
void measureTocs(Table& table);
void measurePaste(Table& table);

// A peak belongs to a whole process, so measureMemory() runs this program again: OPTION LOADER FILE.
inline constexpr std::wstring_view peakOption = L"--peak";
void printPeak(std::wstring_view loader, const std::wstring& path);

}  // namespace vantrel::bench
