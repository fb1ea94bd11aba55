// The site elements of a document: one for each language.
#pragma once

#include "vantrel/foundation/collections.h"
#include "vantrel/foundation/xml.h"

namespace vantrel {

inline constexpr const wchar_t* languageAttribute = L"xml:lang";

class SiteList {
public:
    // Looks at the tree again only when the document's date has advanced.
    void update(const Ptr<IXMLDOMDocument>& dom, double lastModified);

    const std::vector<xml::Element>& elements() const { return elements_; }
    // Callers who hold the list see it refilled.
    Ptr<IObjectList> list() const { return list_; }
    // Both are null when there is no such site.
    xml::Element first() const { return elements_.empty() ? nullptr : elements_.front(); }
    xml::Element find(std::wstring_view lang) const;

private:
    std::vector<xml::Element> elements_;
    Ptr<ObjectList> list_;
    double built_ = 0;
};

}  // namespace vantrel
