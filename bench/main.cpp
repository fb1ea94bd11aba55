// bench [REGEX]: the speed of the registered servers, for the subjects whose names match.
#include <cstdio>
#include <regex>

#include "bench/subjects.h"
#include "platform/com/error.h"

namespace vantrel::bench {
namespace {

struct Subject {
    const wchar_t* name;
    void (*measure)(Table&);
};

constexpr Subject subjects[] = {
    {L"collections", measureCollections},
    {L"dom", measureDom},
    {L"document", measureDocument},
    {L"memory", measureMemory},
    {L"schema", measureSchema},
    {L"application", measureApplication},
    {L"toc", measureTocs},
    {L"paste", measurePaste},
};

void run(const std::vector<std::wstring>& arguments) {
    if (arguments.size() == 3 && arguments[0] == peakOption) return printPeak(arguments[1], arguments[2]);

    const std::wregex filter(arguments.empty() ? L"" : arguments[0]);
    const auto isChosen = [&](const Subject& subject) { return std::regex_search(subject.name, filter); };
    verify(std::ranges::any_of(subjects, isChosen), "a subject that matches");

    Table table;
    for (const Subject& subject : subjects) {
        if (isChosen(subject)) subject.measure(table);
    }
    table.summary();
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
