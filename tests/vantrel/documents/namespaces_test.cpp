/*
 * Checks how a document turns prefixed names and namespace URIs into one another, and what it
 * records about the namespaces it uses. Helpers wrap the document's getters so that an expectation
 * reads as one line. The tests open a document, create elements or write records, then look at the
 * results, at the calls the host received and at the meta element. Where a record must come from
 * the file, the test saves and reloads first.
 */
#include "tests/vantrel/documents/document_fixture.h"

namespace vantrel {
namespace {

class Namespaces : public DocumentTest {
protected:
    bool uses(const Bstr& uri) const { return get(doc, &IQorDocument::useNamespace, uri); }
    double lastEvolution(const Bstr& uri) const { return get(doc, &IQorDocument::getLastEvolution, uri); }
    std::wstring checksum(const Bstr& uri) const {
        return test::describe(get(doc, &IQorDocument::getAttributesChecksum, uri));
    }

    std::wstring split(const Bstr& prefixedName, const Variant& defaultNamespace) const {
        const Ptr<IElementName> name =
            get(doc, &IQorDocument::splitElementName, prefixedName, defaultNamespace);
        return concat(get(name, &IElementName::get_namespaceURI), L"|",
                      get(name, &IElementName::get_baseName));
    }
};

TEST_F(Namespaces, ResolvePrefixedNames) {
    open(L"", L"xmlns:n='urn:n'");
    // The first colon splits the name, so further ones stay in the base name.
    EXPECT_EQ(split(L"n:a:b", L"urn:d"), L"urn:n|a:b");
    EXPECT_EQ(split(L"n:", L"urn:d"), L"urn:n|");
    EXPECT_EQ(split(L":a", L"urn:d"), L"urn:d|a");
    EXPECT_EQ(split(L"a", Variant::null()), L"|a");
    EXPECT_EQ(split(nullptr, 5), L"5|");
    // An undeclared prefix falls back on the default namespace. The single warning below also
    // shows that the calls above raised none.
    EXPECT_EQ(split(L"x:a", L"urn:d"), L"urn:d|a");
    EXPECT_THAT(host.lines(), ElementsAre(L"WARNING! Prefix 'x' not defined in document '" +
                                          directory.path(L"site.xml") + L"'. Can't resolve 'x:a' !"));
}

TEST_F(Namespaces, TheFirstNodeOfAComponentRecordsItsEvolutionAndChecksum) {
    const Ptr<IComponent> shop =
        loadComponent(L"shop",
                      L"<evolution timeStamp='1100000000000'/>"
                      L"<elementDefinition name='item'><attribute name='price'/></elementDefinition>");
    open(L"");
    EXPECT_FALSE(uses(L"urn:shop"));

    // The requested prefix gives way to shop, and the next call does without a prefix.
    EXPECT_EQ(create(L"other:item", L"urn:shop").nodeName(), L"shop:item");
    EXPECT_TRUE(create(L"item", L"urn:shop").is(L"urn:shop", L"item"));
    // The second element finds the namespace already in use, so the host is not told again.
    EXPECT_EQ(host.callsOf(L"documentUsesComponent").size(), 1U);

    save();
    reload();
    EXPECT_TRUE(uses(L"urn:shop"));
    EXPECT_EQ(meta().select(L"qor:lastEvolutions/qor:lastEvolution[@namespace='urn:shop']").size(), 1U);
    EXPECT_EQ(lastEvolution(L"urn:shop"), 1100000000000);
    EXPECT_EQ(checksum(L"urn:shop"),
              L"\"" + std::to_wstring(get(shop, &IComponent::get_attributesChecksum)) + L"\"");
}

TEST_F(Namespaces, AnUnknownNamespaceNeedsAFreePrefix) {
    open(L"");
    // With no component for the namespace, the name must bring a prefix of its own, and qor is
    // already taken.
    EXPECT_FALSE(create(L"x", L"urn:n"));
    EXPECT_FALSE(create(L"qor:x", L"urn:n"));
    EXPECT_FAILS(uses(L"urn:n"), DISP_E_TYPEMISMATCH);

    root().append(create(L"p:x", L"urn:n"));
    EXPECT_EQ(root().select(L"p:x").size(), 1U);
    EXPECT_TRUE(uses(L"urn:n"));
    EXPECT_EQ(host.callsOf(L"documentUsesComponent").size(), 1U);
    EXPECT_FALSE(meta().firstChild());

    // Once p stands for another URI, both creating and asking fail instead of picking a new
    // prefix.
    root().setAttribute(L"xmlns:p", L"urn:taken");
    EXPECT_FAILS(create(L"x", L"urn:n"), E_INVALIDARG);
    EXPECT_FAILS(uses(L"urn:n"), E_INVALIDARG);
}

TEST_F(Namespaces, EvolutionRecordsAreMadeOnlyByWriting) {
    open(L"");
    EXPECT_EQ(lastEvolution(L"urn:a"), 0);
    EXPECT_EQ(checksum(L"urn:a"), L"null");
    EXPECT_FALSE(meta().firstChild());

    call(doc, &IQorDocument::setLastEvolution, Bstr(L"urn:a"), 1234567890123.5);
    call(doc, &IQorDocument::setAttributesChecksum, Bstr(L"urn:a"), L"-12");
    // URIs differ by case. An empty value is stored as 0, and this record has no date, so its
    // evolution reads as 0.
    call(doc, &IQorDocument::setAttributesChecksum, Bstr(L"urn:A"), Variant());
    EXPECT_EQ(lastEvolution(L"urn:a"), 1234567890123.5);
    EXPECT_EQ(lastEvolution(L"urn:A"), 0);
    EXPECT_EQ(checksum(L"urn:a"), L"\"-12\"");
    EXPECT_EQ(checksum(L"urn:A"), L"\"0\"");
    call(doc, &IQorDocument::setAttributesChecksum, Bstr(L"urn:a"), L"no number");
    EXPECT_EQ(checksum(L"urn:a"), L"null");
}

TEST_F(Namespaces, AnEvolutionDateIsWrittenAsItIsReadWhateverTheDomDoesWithNumbers) {
    open(L"");
    const auto commas = decimalCommaDom();
    // Proves the setup: this DOM writes 0.5 with a comma, so a date passed to it as a number would
    // be spoilt.
    call(meta().get(), &IXMLDOMElement::setAttribute, Bstr(L"n"), Variant(0.5));
    ASSERT_EQ(meta().attribute(L"n"), L"0,5");

    call(doc, &IQorDocument::setLastEvolution, Bstr(L"urn:a"), 1234567890123.5);
    save();
    reload();
    EXPECT_EQ(lastEvolution(L"urn:a"), 1234567890123.5);
    EXPECT_EQ(meta().select(L"qor:lastEvolutions/qor:lastEvolution").at(0).attribute(L"timeStamp"),
              L"1234567890123.5");
}

}  // namespace
}  // namespace vantrel
