// bench [REGEX]: the speed of the registered servers, for the subjects whose names match.
#include <cstdio>
#include <regex>

#include "bench/memory.h"
#include "bench/subjects.h"
#include "platform/com/module.h"

namespace vantrel::bench {
namespace {

constexpr const Subject* subjects[] = {
    &collectionsSubject, &domSubject,     &documentSubject,  &schemaSubject, &applicationSubject,
    &tocTreeSubject,     &tocListSubject, &tocMemorySubject, &pasteSubject,
};

// OPTION SUBJECT SIZE
constexpr const wchar_t* trialOption = L"--trial";

// Each trial has a process to itself. In a shared one the small size would run on heap that the large one has
// left behind, and only the large one would pay for fresh pages.
Growth measure(const Subject& subject) {
    const auto runTrial = [&](int size, Times& times) {
        times.recordOutputOf({com::module::path(), trialOption, subject.name, std::to_wstring(size)});
    };
    Growth growth;
    for (int round = 0; round < rounds; ++round) {
        if (subject.fullSize != onlyOneSize) runTrial(subject.fullSize / sizeFactor, growth.quarter);
        runTrial(subject.fullSize, growth.full);
    }
    return growth;
}

void printTrial(std::wstring_view name, int size) {
    Times times;
    for (const Subject* subject : subjects) {
        if (subject->name == name) subject->trial(size, times);
    }
    times.print();
}

void printTable(const std::wregex& filter) {
    const auto isChosen = [&](const Subject* subject) { return std::regex_search(subject->name, filter); };
    verify(std::ranges::any_of(subjects, isChosen), "a subject that matches");

    Table table;
    for (const Subject* subject : subjects) {
        if (!isChosen(subject)) continue;
        table.heading(subject->name, subject->description);
        subject->report(measure(*subject), table);
    }
    table.summary();
}

void run(const std::vector<std::wstring>& words) {
    if (words.size() == 3 && words[0] == trialOption) return printTrial(words[1], std::stoi(words[2]));
    if (words.size() == 3 && words[0] == peakOption) return printPeak(words[1], words[2]);
    if (words.size() == 2 && words[0] == tocRoundsOption) return printTocRounds(std::stoul(words[1]));
    printTable(std::wregex(words.empty() ? L"" : words[0]));
}

}  // namespace
}  // namespace vantrel::bench

int wmain(int count, wchar_t** words) {
    try {
        com::check(OleInitialize(nullptr));
        const com::Finally uninitialize([] { OleUninitialize(); });
        vantrel::bench::run({words + 1, words + count});
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "bench: %s\n", error.what());
        return 1;
    }
}
