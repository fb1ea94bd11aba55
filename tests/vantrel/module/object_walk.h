// Vantrel's objects as its type library describes them.
#pragma once

#include "tests/support/type_library.h"
#include "tests/vantrel/module/tour.h"

namespace vantrel {

const std::vector<test::CoClass>& allClasses();

bool answers(const Ptr<IUnknown>& object, const IID& id);
bool isInstance(const Ptr<IUnknown>& object, const test::CoClass& coClass);

// A string, flag or number that means something for this parameter in the sample `everything`.
Variant plausibleValue(const Tour& tour, const test::Member& member, const test::Parameter& parameter);

// Reads every property and lookup of every object that can be reached from the model and the home document,
// nearest first, until it meets one that is wanted.
Ptr<IUnknown> findObject(const Tour& tour, const std::function<bool(const Ptr<IUnknown>&)>& wanted);

inline void readEverything(const Tour& tour) {
    findObject(tour, [](const auto&) { return false; });
}

}  // namespace vantrel
