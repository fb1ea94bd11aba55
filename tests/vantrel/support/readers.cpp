#include "tests/vantrel/support/readers.h"

#include "vantrel/foundation/dispatch_maps.h"

namespace vantrel {

std::wstring namesOf(const Ptr<IDispatchEx>& map) {
    std::vector<Bstr> names;
    for (const auto& member : membersOf(map)) names.push_back(member.name);
    return joined(names);
}

std::wstring joined(const std::vector<Bstr>& strings) {
    std::wstring text;
    for (const Bstr& string : strings) text += concat(&string == strings.data() ? L"" : L" ", string);
    return text;
}

int liveCount(std::wstring_view key) {
    const std::wstring report = L"|" + ObjectStatistics::report();
    const std::wstring start = concat(L"|", key, L":");
    return std::stoi(report.substr(report.find(start)).substr(start.size()));
}

}  // namespace vantrel
