#pragma once

#include <unordered_map>
#include <utility>

#include "vantrel/foundation/xml.h"

namespace vantrel::toc {

// Values by element, in constant time and in no order.
template <class Value>
class ElementMap {
public:
    const Value* find(const xml::Element& element) const {
        const auto found = entries_.find(com::identity(element));
        return found == entries_.end() ? nullptr : &found->second.value;
    }

    void set(const xml::Element& element, Value value) {
        entries_.insert_or_assign(com::identity(element), Entry{element, std::move(value)});
    }

    // Whether there was one.
    bool erase(const xml::Element& element) { return entries_.erase(com::identity(element)) > 0; }

    // Hands each element over and keeps none, with no memory left from the largest number held.
    template <class Take>
    void takeAll(Take&& take) {
        for (const auto& [identity, entry] : std::exchange(entries_, {})) take(entry.element);
    }

private:
    struct Entry {
        xml::Element element;  // Held, so that no other node gets its address.
        Value value;
    };

    std::unordered_map<IUnknown*, Entry> entries_;
};

}  // namespace vantrel::toc
