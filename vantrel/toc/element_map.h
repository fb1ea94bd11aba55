#pragma once

#include <unordered_map>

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

    void erase(const xml::Element& element) { entries_.erase(com::identity(element)); }

private:
    struct Entry {
        xml::Element element;  // Held, so that no other node gets its address.
        Value value;
    };

    std::unordered_map<IUnknown*, Entry> entries_;
};

}  // namespace vantrel::toc
