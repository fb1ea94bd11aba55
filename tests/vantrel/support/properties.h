// Objects as a script sees them, spelled out for comparison.
#pragma once

#include "tests/support/testing.h"
#include "vantrel/foundation/interfaces.h"

namespace vantrel {

// The properties that the object's type information lists, in slot order and without objectType.
std::vector<Bstr> propertyNamesOf(const Ptr<IDispatch>& object);

// All of them, read by name: `name="a" icon=null`.
std::wstring propertiesOf(const Ptr<IDispatch>& object);

// The same for the members of a map, in DISPID order.
std::wstring entriesOf(const Ptr<IDispatchEx>& map);

}  // namespace vantrel
