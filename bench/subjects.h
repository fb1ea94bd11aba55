#pragma once

#include "bench/table.h"

namespace vantrel::bench {

// In place of a size, where no figure is about growth.
inline constexpr int onlyOneSize = 0;

struct Subject {
    const wchar_t* name;
    const char* description;
    int fullSize;
    // Sets everything up at one size and times each step once.
    void (*trial)(int size, Times&);
    void (*report)(const Growth&, Table&);
};

extern const Subject collectionsSubject;
extern const Subject domSubject;
extern const Subject documentSubject;
extern const Subject schemaSubject;
extern const Subject applicationSubject;
extern const Subject tocTreeSubject;
extern const Subject tocListSubject;
extern const Subject tocMemorySubject;
// The rounds of one kind of the TOC memory subject have a process to themselves: OPTION KIND.
inline constexpr const wchar_t* tocRoundsOption = L"--toc-rounds";
void printTocRounds(std::size_t kind);
extern const Subject pasteSubject;

}  // namespace vantrel::bench
