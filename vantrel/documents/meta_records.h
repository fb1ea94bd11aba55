// The elements in which a document keeps data under qor:meta.
#pragma once

#include "vantrel/foundation/xml.h"

namespace vantrel {

// A kind of element of the system namespace. Siblings are told apart by the key attribute, when it has one.
struct RecordKind {
    const wchar_t* name;
    const wchar_t* keyAttribute = nullptr;

    // The first such child; null when there is none, or no parent.
    xml::Element find(const xml::Element& parent, std::wstring_view key = {}) const;
    // Appends the record when it is missing.
    xml::Element ensure(const Ptr<IQorDocument>& owner, const xml::Element& parent,
                        std::wstring_view key = {}) const;
};

// A document whose read failed has none: E_UNEXPECTED.
xml::Element metaOf(const Ptr<IQorDocument>& owner);

}  // namespace vantrel
