// Collections and statistics in a form that is easy to compare.
#pragma once

#include "tests/support/testing.h"
#include "vantrel/foundation/collections.h"

namespace vantrel {

// The member names of a map in DISPID order, separated by blanks.
std::wstring namesOf(const Ptr<IDispatchEx>& map);

// The strings, separated by blanks.
std::wstring joined(const std::vector<Bstr>& strings);

// One string property of each object, separated by blanks: `eachOf(renders, &IRender::get_name)`.
template <class Interface, class Getter>
std::wstring eachOf(const std::vector<Ptr<Interface>>& objects, Getter getter) {
    std::vector<Bstr> values;
    for (const Ptr<Interface>& object : objects) values.push_back(get(object, getter));
    return joined(values);
}
template <class Collection, class Getter>
std::wstring eachOf(const Ptr<Collection>& collection, Getter getter) {
    return eachOf(itemsOf(collection), getter);
}

// The live count of one statistics key.
int liveCount(std::wstring_view key);

}  // namespace vantrel
