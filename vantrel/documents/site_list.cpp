#include "vantrel/documents/site_list.h"

namespace vantrel {
namespace {

std::vector<xml::Element> sitesUnder(const xml::Element& root) {
    if (root.baseName() != L"site") {
        if (!root.hasAttribute(languageAttribute)) root.setAttribute(languageAttribute, L"fr");
        return {root};
    }
    std::vector<xml::Element> sites;
    for (const xml::Element& child : root.children()) {
        if (child.namespaceURI() != ns::system && child.hasAttribute(languageAttribute)) {
            sites.push_back(child);
        }
    }
    return sites;
}

}  // namespace

void SiteList::update(const Ptr<IXMLDOMDocument>& dom, double lastModified) {
    if (!list_) list_ = make<ObjectList>();
    if (!(built_ < lastModified)) return;
    elements_ = sitesUnder(get(dom, &IXMLDOMDocument::get_documentElement));
    list_->eraseAll();
    for (const xml::Element& site : elements_) list_->insert(site);
    built_ = lastModified;
}

xml::Element SiteList::find(std::wstring_view lang) const {
    for (const xml::Element& site : elements_) {
        if (site.optionalAttribute(languageAttribute) == lang) return site;
    }
    return nullptr;
}

}  // namespace vantrel
