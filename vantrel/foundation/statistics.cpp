#include "vantrel/foundation/statistics.h"

#include "platform/com/bstr.h"

namespace vantrel {

static_assert(std::ranges::is_sorted(ObjectStatistics::keys), "the report is in key order");

bool ObjectStatistics::recordSize(std::size_t index, std::size_t size) noexcept {
    records_[index].size = static_cast<int>(size);
    // No class is counted under this key, but the report has always listed it with this size.
    records_[indexOf(L"charDynamicEntry")].size = records_[indexOf(L"boolDynamicEntry")].size;
    return true;
}

std::wstring ObjectStatistics::report() {
    std::wstring text;
    for (std::size_t index = 0; index < keys.size(); ++index) {
        const auto [count, size] = records_[index];
        text += com::concat(keys[index], L":", std::to_wstring(count), L":", std::to_wstring(size), L"|");
    }
    return text;
}

}  // namespace vantrel
