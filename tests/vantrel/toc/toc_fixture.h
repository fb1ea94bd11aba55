// Site documents with a small vocabulary, the edits a host makes to them, and their trees as text.
#pragma once

#include "tests/vantrel/support/descriptor.h"
#include "tests/vantrel/support/host.h"

namespace vantrel {

using xml::Element;
using Document = Ptr<IQorDocument>;

// The titles as they nest: "a(b! c[web]) >0002". "!" is hidden, the medias are given unless they are all,
// and ">" is a call that has not been replaced.
std::wstring outline(const Element& root);
// The attributes but the id, in written order: "name=map xml:lang=en".
std::wstring attributesOf(const Element& element);
// The descendant with that title, in a document or in a generated tree.
Element titled(const xml::Node& root, std::wstring_view title);

// The vocabulary, in which a dynamic value "@x" is the element's attribute x:
//   page    an entry in the TOC "map", with the block attribute `note`
//   leaflet the same, but not active and only in print
//   folder  dated, without an entry
//   group   neither
//   home    the site: dated, titled in the subsites list
class TocTest : public ModelTest {
protected:
    TocTest();

    // A subsite with one English site, titled by its GID. In the body, <call gid='0002'/> calls another.
    Document loadSite(std::wstring_view body, std::wstring_view gid = L"0001",
                      std::wstring_view others = L"");
    // The same, known to the descriptor.
    Document addSubsite(std::wstring_view gid, std::wstring_view body);

    static Element site(const Document& document);
    static Element find(const Document& document, std::wstring_view title);
    static Element meta(const Document& document);

    static Element localToc(const Document& document);
    static Element globalToc(const Document& document);
    static Element mediaToc(const Document& document, const Bstr& media = L"web");
    static Element newLocalToc(const Document& document);
    static Element newGlobalToc(const Document& document);
    static Element subsitesTree(const Document& document);

    // Each edit dates the element changed, its ancestors and the document.
    void changed(const Document& document, Element element);
    void set(const Document& document, std::wstring_view title, const Bstr& attribute, const Bstr& value);
    Element insert(const Document& document, const Element& parent, const Bstr& name, const Bstr& title,
                   const xml::Node& before = nullptr);
    void move(const Document& document, const Element& element, const Element& parent,
              const xml::Node& before = nullptr);
    void remove(const Document& document, const Element& element);
    void subsitesChanged(const Document& document);

    std::size_t evaluations() const { return host.callsOf(L"evaluateModelDynValue").size(); }

    SubsitesDescriptor descriptor;
    double now;
};

}  // namespace vantrel
