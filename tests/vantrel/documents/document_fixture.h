// A model with one document under test.
#pragma once

#include "tests/vantrel/support/host.h"

namespace vantrel {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

class DocumentTest : public ModelTest {
protected:
    static std::wstring siteXml(std::wstring_view body, std::wstring_view attributes = L"") {
        return concat(L"<site xmlns:qor='", ns::system, L"' ", attributes, L">", body, L"</site>");
    }

    // Loads "site.xml" with this content as the document under test.
    void open(std::wstring_view body, std::wstring_view attributes = L"") {
        doc = loadDocument(siteXml(body, attributes));
    }

    long save() const { return get(doc, &IQorDocument::save); }
    void reload() const { call(doc, &IQorDocument::reload); }

    xml::Element root() const { return xml::rootOf(doc); }
    xml::Element meta() const { return get(doc, &IQorDocument::get_meta); }
    xml::Element find(const Bstr& xpath) const { return root().select(xpath).at(0); }

    xml::Element create(const Bstr& name, const Bstr& uri = ns::system, bool temporary = false) const {
        return get(doc, &IQorDocument::createNode, name, uri, temporary);
    }

    Ptr<IQorDocument> doc;
};

}  // namespace vantrel
