// Sets and maps keyed by objects. Their order is that of addresses: it changes from run to run.
#pragma once

#include <map>
#include <set>

#include "vantrel/foundation/interfaces.h"

namespace vantrel {

// Two interfaces of one object are the same key; null comes first.
struct lessByComIdentity {
    using is_transparent = void;

    template <com::ObjectPointer A, com::ObjectPointer B>
    bool operator()(const A& a, const B& b) const noexcept {
        return std::less<>()(com::identity(a), com::identity(b));
    }
};

template <class Interface>
using IdentitySet = std::set<Ptr<Interface>, lessByComIdentity>;

template <class Interface, class Value>
using IdentityMap = std::map<Ptr<Interface>, Value, lessByComIdentity>;

}  // namespace vantrel
