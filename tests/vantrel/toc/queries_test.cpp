/*
 * Covers single questions put to a document: whether an element is hidden or in a medium, which
 * block has a given id, which block is nearest above an element, and what label a title gives. The
 * answers come from the element's ancestors within one language, from calls in other documents
 * that arrive through the descriptor, and from trees that a query builds or refreshes when needed.
 * The remaining tests pin what odd host values, unloaded documents and null arguments lead to.
 */
#include "tests/vantrel/toc/toc_fixture.h"

namespace vantrel {
namespace {

class Queries : public TocTest {
protected:
    static bool isHidden(const Document& document, std::wstring_view title) {
        return get(document, &IQorDocument::isHidden, find(document, title)) == VARIANT_TRUE;
    }

    static std::wstring mediasOf(const Document& document, std::wstring_view title) {
        std::vector<Bstr> medias;
        // The fixture makes no medium called unheard-of known, so it shows up just for elements
        // that have no restriction at all.
        for (const wchar_t* media : {L"web", L"print", L"unheard-of"}) {
            if (get(document, &IQorDocument::isInMedia, find(document, title), media)) {
                medias.push_back(media);
            }
        }
        return joined(medias);
    }
};

TEST_F(Queries, VisibilityIsInheritedWithinALanguage) {
    // Only the exact text true hides, so True leaves plain visible. The limit on printed comes
    // from the definition of the leaflet around it. An empty medias narrows web and print to
    // nothing for nowhere, and the German page inherits neither flag from the group.
    const Document document = loadSite(
        L"<page title='plain' qor:hidden='True'><leaflet><group title='printed'/></leaflet></page>"
        L"<group qor:hidden='true' qor:medias='web print'><page title='below'><page title='nowhere' "
        L"qor:medias=''/></page>"
        L"  <page title='foreign' xml:lang='de'/></group>");
    const struct {
        const wchar_t* title;
        bool hidden;
        const wchar_t* medias;
    } cases[] = {{L"plain", false, L"web print unheard-of"},
                 {L"printed", false, L"print"},
                 {L"below", true, L"web print"},
                 {L"nowhere", true, L""},
                 {L"foreign", false, L"web print unheard-of"}};
    for (const auto& each : cases) {
        EXPECT_EQ(isHidden(document, each.title), each.hidden) << each.title;
        EXPECT_EQ(mediasOf(document, each.title), each.medias) << each.title;
    }

    // Set without a date, so the answer found earlier stands until touch().
    site(document).setAttribute(L"qor:hidden", L"true");
    EXPECT_FALSE(isHidden(document, L"printed"));
    touch(document);
    EXPECT_TRUE(isHidden(document, L"printed"));
}

TEST_F(Queries, TheDescriptorRestrictsTheWholeDocument) {
    // The flags that hide a stand on the call in 0001 and not in 0002. They reach 0002 through the
    // descriptor once subsitesChanged() announces a new date.
    addSubsite(L"0001", L"<call gid='0003'/><call gid='0002' qor:hidden='true' qor:medias='web'/>");
    const Document own = addSubsite(L"0002", L"<page title='a'/>");
    descriptor.describe(L"map", L"en");
    subsitesChanged(own);
    EXPECT_TRUE(isHidden(own, L"a"));
    EXPECT_EQ(mediasOf(own, L"a"), L"web");

    // An object that is no DOM document makes the update fail, and the flags known before are
    // dropped, not kept.
    descriptor.answers(L"xmlDom", descriptor.object());
    EXPECT_FAILS(subsitesChanged(own), E_FAIL);
    EXPECT_FALSE(isHidden(own, L"a"));
    EXPECT_EQ(get(own, &IQorDocument::save), 1);
    // A new manager has nobody to tell but those who need the flags.
    call(own, &IQorDocument::clearTocs);
    EXPECT_FAILS(localToc(own), E_FAIL);

    // An answer that is no object at all counts as a descriptor without restrictions, so the build
    // succeeds again.
    descriptor.answers(L"xmlDom", L"no object");
    EXPECT_FALSE(isHidden(own, L"a"));
    EXPECT_EQ(outline(localToc(own)), L"a");
}

TEST_F(Queries, FindsTheBlockOfAnIdAsPlainText) {
    const Document document =
        loadSite(L"<page title='a'><page title='b'/></page><call gid='0002' qor:id='c0'/>");
    const auto blockOf = [&](const Bstr& id) -> Element {
        return get(document, &IQorDocument::getTocBlock, L"map", L"en", id);
    };
    EXPECT_EQ(blockOf(find(document, L"b").attribute(L"qor:id")).attribute(L"title"), L"b");
    // The page is inserted after the last build, so the query has to refresh the tree before it
    // looks.
    EXPECT_EQ(
        blockOf(insert(document, site(document), L"page", L"c").attribute(L"qor:id")).attribute(L"title"),
        L"c");

    // The id c0 belongs to a call, which is not found this way. The other two hold quotes: pasted
    // into an XPath, the last would read as id x or title a and match a block.
    for (const wchar_t* id : {L"c0", L"'", L"x' or @title='a"}) {
        Ptr<IXMLDOMElement> block;
        EXPECT_EQ(call(document, &IQorDocument::getTocBlock, L"map", L"en", id, block.put()), S_FALSE) << id;
        EXPECT_FALSE(block);
    }
}

TEST_F(Queries, DuringABuildFindsTheBlocksMadeSoFar) {
    const Document document = loadSite(L"<page title='a'/><page title='b'/><leaflet title='c'/>");
    const Bstr id = find(document, L"b").attribute(L"qor:id");
    std::vector<bool> found;
    // Asks from within the build, while it waits for a value. The first value is for a, when b has
    // no block yet; the last is for c, when it has one.
    host.during(L"evaluateModelDynValue", [&] {
        found.push_back(static_cast<bool>(get(document, &IQorDocument::getTocBlock, L"map", L"en", id)));
    });
    localToc(document);
    ASSERT_FALSE(found.empty());
    EXPECT_FALSE(found.front());
    EXPECT_TRUE(found.back());
}

TEST_F(Queries, ThePivotIsTheNearestBlockInTheSameLanguage) {
    addSubsite(L"0001", L"<page title='r'><call gid='0002'/></page>");
    const Document own = addSubsite(L"0002",
                                    L"<page title='a' qor:gid=\"it's\"><group title='inside'><group "
                                    L"title='german' xml:lang='de'/></group></page>"
                                    L"<group title='outside' qor:gid=\"' or @title='a\"/>");
    const auto pivot = [&](const Element& root, std::wstring_view title) -> Element {
        return get(own, &IQorDocument::getTocPivot, root, find(own, title));
    };
    // The clone shows that the given root is the one searched, even as a copy outside the
    // document. The GIDs of a and outside hold quotes and have to be compared as plain text, or
    // outside could match a by its title.
    for (const Element& root : {localToc(own), globalToc(own), newLocalToc(own), localToc(own).clone(true)}) {
        EXPECT_EQ(pivot(root, L"inside"), titled(root, L"a"));
        EXPECT_EQ(pivot(root, L"outside"), root);
        EXPECT_FALSE(pivot(root, L"german"));
    }
    // An English element inside a German one: the search upwards stops at the change of language,
    // so the result is the root and not a.
    insert(own, find(own, L"german"), L"group", L"quoted").setAttribute(L"xml:lang", L"en");
    EXPECT_EQ(pivot(localToc(own), L"quoted"), localToc(own));
    EXPECT_FALSE(pivot(nullptr, L"a"));
    EXPECT_FAILS(pivot(localToc(own), L"missing"), E_INVALIDARG);

    const auto pivotInToc = [&](std::wstring_view title, VARIANT_BOOL global) -> Element {
        return get(own, &IQorDocument::getPivotInToc, L"map", L"en", find(own, title), global);
    };
    // In the global tree the subsite hangs below r, the page that calls it, so r is the nearest
    // block for outside.
    EXPECT_EQ(pivotInToc(L"outside", VARIANT_TRUE), titled(globalToc(own), L"r"));
    EXPECT_EQ(pivotInToc(L"inside", VARIANT_TRUE), titled(globalToc(own), L"a"));
    // VARIANT_TRUE is -1. A 1 is not taken for it and selects the local tree.
    EXPECT_EQ(pivotInToc(L"outside", 1), localToc(own));
}

TEST_F(Queries, ALabelIsWhatTheHostMakesOfTheTitle) {
    const Document document = loadSite(L"");
    loadComponent(L"u", L"<elementDefinition name='untitled'><toc name='map'/></elementDefinition>");
    const auto label = [&](std::wstring_view component, std::wstring_view name) {
        const Ptr<ITocEntry> entry =
            get(definition(component, name), &IElementDefinition::getTocEntry, L"map");
        return get(document, &IQorDocument::buildTocLabel, entry, site(document));
    };
    // The entry has no title expression, so the host is not asked at all.
    EXPECT_EQ(label(L"u", L"untitled"), L"no title");
    EXPECT_EQ(evaluations(), 0U);

    // An empty string is kept as a title, while null and an object fall back to the default text.
    const std::pair<Variant, const wchar_t*> cases[] = {
        {12, L"12"}, {L"", L""}, {Variant::null(), L"no title"}, {descriptor.object(), L"no title"}};
    for (const auto& [result, text] : cases) {
        host.answers(L"evaluateModelDynValue", result);
        EXPECT_EQ(label(L"t", L"page"), text);
    }
    // The vocabulary gives group no entry, so there is nothing to label.
    EXPECT_FAILS(label(L"t", L"group"), E_INVALIDARG);
}

TEST_F(Queries, RefusesWhatCannotBeAnswered) {
    const Document unloaded = newDocument();
    EXPECT_FAILS(localToc(unloaded), E_UNEXPECTED);
    EXPECT_HR(unloaded->clearTocs(), E_UNEXPECTED);
    get(unloaded, &IQorDocument::load, directory.path(L"missing.xml"));
    // A load that finds no file leaves the document as unloaded as before.
    EXPECT_FAILS(newGlobalToc(unloaded), E_UNEXPECTED);

    const Document document = loadSite(L"");
    VARIANT_BOOL answer = 0;
    EXPECT_HR(document->isHidden(nullptr, &answer), E_INVALIDARG);
    EXPECT_HR(document->isInMedia(site(document).get(), nullptr, nullptr), E_POINTER);
    // The build comes first, and null names are names too.
    EXPECT_HR(document->getToc(nullptr, nullptr, VARIANT_FALSE, nullptr), E_POINTER);
    EXPECT_EQ(meta(document).select(L"qor:tocRoot").size(), 1U);
}

}  // namespace
}  // namespace vantrel
