// Collections and statistics in a form that is easy to compare.
#pragma once

#include "tests/support/testing.h"
#include "vantrel/foundation/interfaces.h"

namespace vantrel {

// The member names of a map in DISPID order, separated by blanks.
std::wstring namesOf(const Ptr<IDispatchEx>& map);

// The strings, separated by blanks.
std::wstring joined(const std::vector<Bstr>& strings);

// The live count of one statistics key.
int liveCount(std::wstring_view key);

}  // namespace vantrel
