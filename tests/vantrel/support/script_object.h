// Free of the test framework, so that the benchmark can use it too.
#pragma once

#include <functional>
#include <vector>

#include "vantrel/foundation/interfaces.h"

namespace vantrel {

using Arguments = std::vector<Variant>;

// An automation object with whatever members its handler knows. A put passes the value as its argument.
using MemberHandler = std::function<Variant(const std::wstring& member, WORD flags, const Arguments&)>;
Ptr<IDispatchEx> makeScriptObject(MemberHandler handler);

}  // namespace vantrel
