/*
 * Checks how the table of contents of a whole site is merged from a document's own pages and the
 * trees of the subsites around it. A test sets up subsites that call each other by gid, asks for
 * the merged tree and compares its outline, in which ! marks a hidden block and brackets list its
 * medias. It then edits and asks again, to see what is renewed and what stays. News from another
 * subsite is announced with subsitesChanged before the next request, so the order of edit, notice
 * and request matters.
 */
#include "tests/vantrel/toc/toc_fixture.h"

namespace vantrel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

Element foreignToc(std::wstring_view blocks) {
    return parseElement(concat(L"<qor:tocRoot>", blocks, L"</qor:tocRoot>"));
}

// What both generations do alike.
class AnyGlobalToc : public TocTest, public testing::WithParamInterface<bool> {
protected:
    // False, which testing::Bool() gives first, picks globalToc, and true picks newGlobalToc.
    Element toc(const Document& document) {
        return GetParam() ? newGlobalToc(document) : globalToc(document);
    }
};
INSTANTIATE_TEST_SUITE_P(SecondGeneration, AnyGlobalToc, testing::Bool());

TEST_P(AnyGlobalToc, WithoutDescriptorIsTheDocumentsOwn) {
    const Document document =
        loadSite(L"<page title='a' qor:medias='web'><page title='b'/></page><call gid='0002'/>");
    // The page b names no media and takes web from a. The call to 0002 leaves no block, as there
    // is no descriptor to resolve it.
    EXPECT_EQ(outline(toc(document)), L"a[web](b[web])");
    EXPECT_EQ(titled(toc(document), L"b").attribute(L"src"), find(document, L"b").attribute(L"qor:id"));
}

TEST_P(AnyGlobalToc, AnEditReplacesOnlyTheOwnPart) {
    const Document root = addSubsite(L"0001",
                                     L"<page title='r'><page title='before'/><call gid='0002'/><call "
                                     L"gid='0009'/><page title='after'/></page>");
    const Document own =
        addSubsite(L"0002", L"<page title='a'><call gid='0003' qor:hidden='true' qor:medias='web'/></page>");
    const Document inner = addSubsite(L"0003", L"<page title='i'><page title='j'/></page>");
    // No subsite has the gid 0009, so that call adds nothing. What the call to 0003 says, hidden
    // and web, holds for i and also for j below it.
    EXPECT_EQ(outline(toc(own)), L"r(before a(i![web](j![web])) after)");
    const Element after = titled(toc(own), L"after");
    EXPECT_FALSE(after.hasAttribute(L"src"));

    set(root, L"before", L"title", L"BEFORE");
    insert(own, site(own), L"page", L"b");
    // The inserted b shows at once, but the title BEFORE belongs to another subsite and must not
    // show before subsitesChanged.
    EXPECT_EQ(outline(toc(own)), L"r(before a(i![web](j![web])) b after)");
    // This compares the element itself, not its text: the foreign block has to survive an edit of
    // the own part.
    EXPECT_EQ(titled(toc(own), L"after"), after);
    // Nothing changes between the last request and the next, so that one must do without the
    // descriptor.
    descriptor.calls().clear();
    toc(own);
    EXPECT_THAT(descriptor.calls(), IsEmpty());

    set(inner, L"j", L"title", L"J");
    subsitesChanged(own);
    EXPECT_EQ(outline(toc(own)), L"r(BEFORE a(i![web](J![web])) b after)");
}

TEST_P(AnyGlobalToc, AnEmptyOwnPartKeepsItsPlace) {
    addSubsite(L"0001", L"<page title='r'><call gid='0002'/><page title='after'/></page>");
    const Document own = addSubsite(L"0002", L"");
    EXPECT_EQ(outline(toc(own)), L"r(after)");
    // No own block is in the tree to mark the spot, yet the new page must land ahead of "after",
    // where the call stands.
    const Element page = insert(own, site(own), L"page", L"a");
    EXPECT_EQ(outline(toc(own)), L"r(a after)");
    remove(own, page);
    EXPECT_EQ(outline(toc(own)), L"r(after)");
}

TEST_P(AnyGlobalToc, ACycleOfCallsEndsWhereItComesBack) {
    addSubsite(L"0001", L"<page title='r'><call gid='0002'/><call gid='0001'/></page>");
    const Document own = addSubsite(L"0002", L"<page title='a'><call gid='0001'/><call gid='0003'/></page>");
    addSubsite(L"0003", L"<call gid='0002'/><page title='i'><call gid='0004'/></page>");
    addSubsite(L"0004", L"<page title='j'/><call gid='0003'/>");
    // A call to a subsite that is still open adds nothing. From r the way leads through 0002 to a,
    // then 0003 to i, then 0004 to j; the calls back to 0001, 0002 and 0003 are dropped, and so is
    // the call of 0001 to itself.
    EXPECT_EQ(outline(toc(own)), L"r(a(i(j)))");
    set(own, L"a", L"title", L"A");
    EXPECT_EQ(outline(toc(own)), L"r(A(i(j)))");
}

// A declaration is an attribute without a namespace, and goes along.
TEST_P(AnyGlobalToc, CopiesForeignAttributesWithTheirNamespace) {
    const Document own = addSubsite(L"0002", L"");
    descriptor.answers(L"rootSubsiteGID", L"0001");
    descriptor.answers(L"getSubsiteLangs", L"en");
    // The foreign tree is given by hand here, to have attributes in it that must not be taken over
    // as well as some that must.
    descriptor.answers(L"getSubsiteLocalToc",
                       foreignToc(L"<qor:tocBlock title='a' src='5' qor:id='5' qor:x='x' html:class='c' "
                                  L"hidden='false' xmlns:unused='urn:unused'/>"));
    const Element copy = toc(own).firstElement();
    EXPECT_EQ(copy.attribute(L"xmlns:unused"), L"urn:unused");
    // The ids and sources of another document mean nothing in this one, so src, qor:x and the
    // foreign qor:id are left behind.
    EXPECT_THAT(copy.select(L"self::*[@src or @qor:x or @qor:id='5']"), IsEmpty());
    // Reading the attribute by its prefixed name would not show whether the namespace came along,
    // so the node is asked for it.
    EXPECT_EQ(xml::Node(get(copy, &IXMLDOMElement::getAttributeNode, L"html:class")).namespaceURI(),
              ns::html);
    EXPECT_EQ(copy.attribute(L"html:class"), L"c");
    EXPECT_EQ(copy.attribute(L"medias"), L"ffffffff");
    EXPECT_THAT(descriptor.calls(), testing::Contains(L"getSubsiteLocalToc 0001 map en"));

    // An answer that is an object but not an XML element has to fail the request instead of
    // passing for an empty tree.
    descriptor.answers(L"getSubsiteLocalToc", descriptor.object());
    subsitesChanged(own);
    EXPECT_FAILS(toc(own), E_NOINTERFACE);
}

using GlobalToc = TocTest;

TEST_F(GlobalToc, MediasAddUpAlongTheCallsButHidingDoesNot) {
    addSubsite(L"0001", L"<call gid='0002' qor:hidden='true' qor:medias='web print'/>");
    addSubsite(L"0002", L"<page title='m'/><call gid='0003' qor:medias='print mobile'/>");
    const Document own = addSubsite(L"0003", L"<page title='a'/>");
    descriptor.describe(L"map", L"en");
    subsitesChanged(own);
    // Medias narrow from call to call: "web print" and then "print mobile" leave print for a. The
    // hidden call to 0002 hides m, but not a, which is reached through one more call.
    EXPECT_EQ(outline(globalToc(own)), L"m![web print] a[print]");
    EXPECT_FALSE(titled(globalToc(own), L"a").hasAttribute(L"lastBuild"));
    set(own, L"a", L"title", L"A");
    EXPECT_EQ(outline(globalToc(own)), L"m![web print] A[print]");
}

TEST_F(GlobalToc, ADocumentCalledTwiceChangesInBothPlaces) {
    addSubsite(L"0001", L"<call gid='0003'/><call gid='0002'/>");
    const Document own = addSubsite(L"0002", L"<page title='a'/>");
    addSubsite(L"0003", L"<page title='m'><call gid='0002'/></page>");
    // 0002 is reached through m, by way of 0003, and directly from 0001, so its page a stands in
    // the tree twice. An edit has to reach both copies.
    EXPECT_EQ(outline(globalToc(own)), L"m(a) a");
    EXPECT_EQ(outline(subsitesTree(own)), L"0001(0003(0002) 0002)");
    set(own, L"a", L"title", L"A");
    // The tree of subsites shows a gid until the site has a title; from then on "own" replaces
    // 0002 in both places.
    site(own).setAttribute(L"title", L"own");
    EXPECT_EQ(outline(globalToc(own)), L"m(A) A");
    EXPECT_EQ(outline(subsitesTree(own)), L"0001(0003(own) own)");
}

TEST_F(GlobalToc, WhenTheSiteDoesNotLeadToTheDocument) {
    addSubsite(L"0001", L"<page title='r'/>");
    const Document own = addSubsite(L"0002", L"<page title='a'/>");
    // Nothing in 0001 calls 0002. The first request gives the tree of the site and the second one
    // the document's own, with no change in between, so these two lines cannot be merged or
    // swapped.
    EXPECT_EQ(outline(globalToc(own)), L"r");
    EXPECT_EQ(outline(globalToc(own)), L"a");

    // The new generation stays with the tree of the site, also after an edit of the document.
    EXPECT_EQ(outline(newGlobalToc(own)), L"r");
    set(own, L"a", L"title", L"A");
    EXPECT_EQ(outline(newGlobalToc(own)), L"r");
}

using MediaToc = TocTest;

TEST_F(MediaToc, KeepsTheBlocksOfOneMedia) {
    const Document root = addSubsite(L"0001",
                                     L"<page title='r'><page title='p' qor:medias='print'><call "
                                     L"gid='0002'/></page></page><page title='s'/>");
    const Document own = addSubsite(L"0002", L"<page title='a' qor:hidden='true'/>");
    // The page p is for print, so the web tree loses it together with the call below it, and a is
    // gone too although it names no media.
    EXPECT_EQ(outline(mediaToc(own, L"web")), L"r s");
    EXPECT_EQ(outline(mediaToc(own, L"print")), L"r(p(a!)) s");
    EXPECT_EQ(attributesOf(mediaToc(own, L"web")), L"name=map xml:lang=en media=web");
    EXPECT_FALSE(titled(mediaToc(own, L"print"), L"p").hasAttribute(L"medias"));

    // An element without a block is shown by the nearest block above the document's own.
    const auto pivot = [&](const wchar_t* media) -> Element {
        return get(own, &IQorDocument::getPivotInFilteredToc, L"map", L"en", media, site(own));
    };
    EXPECT_EQ(pivot(L"print"), titled(mediaToc(own, L"print"), L"p"));
    // For web the block p is filtered out, so the search goes one step further up, to r.
    EXPECT_EQ(pivot(L"web"), titled(mediaToc(own, L"web"), L"r"));

    // Each of the two dates counts, also while it is the earlier one.
    set(own, L"a", L"title", L"A");
    EXPECT_EQ(outline(mediaToc(own, L"print")), L"r(p(A!)) s");
    set(root, L"s", L"title", L"S");
    // The new title S is in another subsite. The date of the subsites announces it, and it is set
    // to a value far below that of the edit just made.
    call(own, &IQorDocument::put_subsitesLastModified, 5.0);
    EXPECT_EQ(outline(mediaToc(own, L"print")), L"r(p(A!)) S");
}

using NewGlobalToc = TocTest;

TEST_F(NewGlobalToc, BlocksKeepTheirOwnVisibilityUnderThatOfTheSubsite) {
    const Document root =
        addSubsite(L"0001", L"<call gid='0002' title='call' qor:medias='web print' qor:hidden='true'/>");
    const Document own = addSubsite(L"0002",
                                    L"<page title='a'><page title='b' qor:medias='web mobile'/><call "
                                    L"gid='0003' qor:medias='print'/></page>");
    addSubsite(L"0003", L"<page title='i'/>");
    descriptor.describe(L"map", L"en");
    subsitesChanged(own);
    // The call's "web print" cuts the "web mobile" of b down to web, and the print of i stays
    // print. The hiding of the call reaches the blocks below a as well.
    EXPECT_EQ(outline(newGlobalToc(own)), L"a![web print](b![web] i![print])");
    const Element b = titled(newGlobalToc(own), L"b");
    // What b says for itself, web mobile and not hidden, is kept beside the narrowed values, so
    // that it can be restored when the call changes.
    EXPECT_EQ(b.attribute(L"_medias") + b.attribute(L"_hidden"), L"00000005false");

    find(root, L"call").removeAttribute(L"qor:medias");
    set(root, L"call", L"qor:hidden", L"false");
    descriptor.describe(L"map", L"en");
    subsitesChanged(own);
    EXPECT_EQ(outline(newGlobalToc(own)), L"a(b[web mobile] i[print])");
    // The same element is widened again from the kept values, which are then removed, instead of a
    // new block taking its place.
    EXPECT_EQ(titled(newGlobalToc(own), L"b"), b);
    EXPECT_FALSE(b.hasAttribute(L"_medias") || b.hasAttribute(L"_hidden"));
}

TEST_F(NewGlobalToc, ASubsiteCalledAgainMovesAndIsAskedForOnce) {
    addSubsite(
        L"0001",
        L"<page title='r'><call gid='0003' qor:hidden='true'/></page><call gid='0004'/><call gid='0002'/>"
        L"<page title='after'/>");
    const Document own = addSubsite(L"0002", L"<page title='a'><call gid='0004'/></page>");
    addSubsite(L"0003", L"<page title='m'/>");
    addSubsite(L"0004", L"<page title='n'/>");
    // Building the local tree first keeps whatever it asks of the descriptor out of the record
    // that is checked below.
    newLocalToc(own);
    descriptor.calls().clear();
    // 0004 is called from 0001 and from a, but n appears once, under a: the call in the own
    // document takes it away from the top level.
    EXPECT_EQ(outline(newGlobalToc(own)), L"r(m) a(n) after");
    set(own, L"a", L"title", L"A");
    EXPECT_EQ(outline(newGlobalToc(own)), L"r(m) A(n) after");
    std::erase(descriptor.calls(), L"xmlDom");
    // The record spans two requests with an edit between them, and still has one question for each
    // foreign subsite. 0002 is missing because its blocks come from the document itself.
    EXPECT_THAT(descriptor.calls(),
                ElementsAre(L"rootSubsiteGID", L"getSubsiteLocalToc 0001 map en",
                            L"getSubsiteLocalToc 0003 map en", L"getSubsiteLocalToc 0004 map en"));
}

TEST_F(NewGlobalToc, ACycleThroughAMovedSubsiteLosesNoBlock) {
    addSubsite(L"0001", L"<call gid='0003'/><call gid='0004'/>");
    const Document own = addSubsite(L"0002", L"<page title='a'><call gid='0005'/></page>");
    addSubsite(L"0003", L"<page title='m'><call gid='0002'/></page>");
    addSubsite(L"0004", L"<page title='n'><call gid='0003'/></page>");
    addSubsite(L"0005", L"<page title='i'><call gid='0004'/></page>");
    // The calls form a ring: 0003 to 0002, 0005, 0004 and back to 0003. It has to be cut
    // somewhere, here at the call from i to 0004, and each of the four blocks must still be there
    // once, none left hanging in a detached ring.
    EXPECT_EQ(outline(newGlobalToc(own)), L"n(m(a(i)))");
}

TEST_F(NewGlobalToc, RefusesAnOwnBlockThatLostAnAttribute) {
    for (const wchar_t* attribute : {L"src", L"lastBuild", L"hidden", L"medias"}) {
        const Document document = loadSite(L"<page title='a'/><page title='b'/>");
        newGlobalToc(document);
        // The block is damaged in the local tree, from which the global one is made. The edit that
        // follows is to b, so that a is not rebuilt with its attributes complete.
        titled(newLocalToc(document), L"a").removeAttribute(attribute);
        set(document, L"b", L"title", L"B");
        EXPECT_EQ(guard([&] { newGlobalToc(document); }), DISP_E_TYPEMISMATCH) << attribute;
    }
}

TEST_F(NewGlobalToc, RefusesADocumentThatCallsItself) {
    // A foreign subsite's call to itself is merely dropped, as in the test of cycles above; in the
    // requested document it fails the request.
    EXPECT_FAILS(newGlobalToc(loadSite(L"<call gid='0001'/>")), E_FAIL);
}

}  // namespace
}  // namespace vantrel
