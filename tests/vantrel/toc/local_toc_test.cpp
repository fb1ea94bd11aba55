/*
 * Checks the trees that one document gives for its own subsite, read back as a compact outline.
 * Tests of AnyLocalToc run twice, on the trees of getToc and getNewLocalToc, for what both share;
 * LocalToc and NewLocalToc pin where they differ. A test loads XML, builds a tree, edits the
 * document and asks for the tree again. Edits count through their dates: changed() stamps
 * qor:rdate on an element and its ancestors and then moves the document's lastModified. Where a
 * test sets an attribute directly, it leaves out that stamp on purpose.
 */
#include "tests/vantrel/toc/toc_fixture.h"

namespace vantrel {
namespace {

// The date is cut to a whole number, so this suits tests that leave the loaded document's date
// alone; those that set fractions compare with literals.
std::wstring dateText(const Document& document) {
    return std::to_wstring(static_cast<long long>(get(document, &IQorDocument::get_lastModified)));
}

// What both generations do alike.
class AnyLocalToc : public TocTest, public testing::WithParamInterface<bool> {
protected:
    // False comes first in testing::Bool(), so a test whose name ends in /0 ran on getToc and one
    // ending in /1 on getNewLocalToc.
    Element toc(const Document& document) { return GetParam() ? newLocalToc(document) : localToc(document); }
};
INSTANTIATE_TEST_SUITE_P(SecondGeneration, AnyLocalToc, testing::Bool());

// Group and unknown have no map entry, so their pages rise to the nearest block: b lands under a
// and still takes hidden from the group. For c, the web and print of a meet the print of its
// definition and leave print. A page inside a call gives nothing, and medias='' is a mask of 0,
// shown as empty brackets. The French home is another site and stays out.
TEST_P(AnyLocalToc, MirrorsTheElementsThatHaveAnEntry) {
    const Document document = loadSite(
        L"<page title='a' qor:medias='web print'>text<group qor:hidden='true'><page title='b'/></group>"
        L"  <leaflet title='c'/></page>"
        L"<unknown><page note='untitled'/></unknown>"
        L"<qor:subsiteCall subsiteGID='0002' qor:medias=''><page title='inside'/></qor:subsiteCall>",
        L"0001", L"<home xml:lang='fr'><page title='french'/></home>");
    EXPECT_EQ(outline(toc(document)), L"a[web print](b![web print] c[print]) no title >0002[]");
    EXPECT_EQ(attributesOf(toc(document)), L"name=map xml:lang=en lastBuild=" + dateText(document));
    EXPECT_EQ(toc(document).parent(), meta(document));
    EXPECT_EQ(titled(toc(document), L"c").attribute(L"active"), L"false");
}

TEST_P(AnyLocalToc, ItsDatesReadBackWhateverTheDomDoesWithNumbers) {
    const Document document = loadSite(L"<page title='a'/>");
    const auto commas = decimalCommaDom();
    // The fraction forces a decimal separator into the text, which must be a point even if the DOM
    // would write a comma. The fixture's clock is already past this value, so the set() below
    // gives a newer date and has to cause a rebuild.
    call(document, &IQorDocument::put_lastModified, 1234567890123.5);
    EXPECT_EQ(toc(document).attribute(L"lastBuild"), L"1234567890123.5");
    set(document, L"a", L"title", L"A");
    EXPECT_EQ(outline(toc(document)), L"A");
}

TEST_P(AnyLocalToc, EachBuildWritesItsOwnDate) {
    const Document document = loadSite(L"<page title='a'/><page title='b'/>");
    // Doubles near 5e12 lie 1/1024 apart, so .5 and .25 are held exactly and the dates can be
    // compared as literal text.
    call(document, &IQorDocument::put_lastModified, 5e12 + 0.5);
    toc(document);
    find(document, L"a").setAttribute(L"title", L"A");
    // Stamped by hand because changed() would use the fixture's clock, which runs near the current
    // date and so below 5e12. A and its ancestors get the new date; b does not, and keeps the .5
    // of the first build.
    for (Element element = find(document, L"A"); element; element = element.parentElement()) {
        element.setAttribute(L"qor:rdate", 5e12 + 1.25);
    }
    call(document, &IQorDocument::put_lastModified, 5e12 + 1.25);

    const Element rebuilt = toc(document);
    EXPECT_EQ(rebuilt.attribute(L"lastBuild"), L"5000000000001.25");
    EXPECT_EQ(titled(rebuilt, L"A").attribute(L"lastBuild"), L"5000000000001.25");
    EXPECT_EQ(titled(rebuilt, L"b").attribute(L"lastBuild"), L"5000000000000.5");
}

TEST_P(AnyLocalToc, RebuildsOnlyWhatItsDateHasPassed) {
    const Document document = loadSite(L"<page title='a' note='n'><page title='b'/></page><page title='c'/>");
    const Element a = titled(toc(document), L"a");
    EXPECT_EQ(a.attribute(L"note"), L"n");

    host.clear();
    // Neither of these edits stamps a date, so the blocks keep the old title and note, and the
    // host is asked for nothing.
    find(document, L"b").setAttribute(L"title", L"undated");
    find(document, L"a").removeAttribute(L"note");
    toc(document);
    touch(document);
    EXPECT_EQ(outline(toc(document)), L"a(b) c");
    EXPECT_EQ(evaluations(), 0U);

    set(document, L"a", L"title", L"A");
    EXPECT_EQ(outline(toc(document)), L"A(b) c");
    // One evaluation for the title of the page and one for its note. Its child b still has its old
    // date and is not evaluated, which is why it reads b and not undated.
    EXPECT_EQ(evaluations(), 2U);
    // The block is updated in place: it is the same node, and the note that no longer has a value
    // is taken off it.
    EXPECT_EQ(titled(toc(document), L"A"), a);
    EXPECT_FALSE(a.hasAttribute(L"note"));
}

TEST_P(AnyLocalToc, BlocksFollowTheirElementsUntilTheseAreRemoved) {
    const Document document =
        loadSite(L"<page title='a'><page title='b'/></page><page title='c'/><page title='d'/>");
    const Element block = titled(toc(document), L"b");
    const Element a = find(document, L"a");

    // Moves stamp the old and the new parent but not the moved element, so the blocks of a and b
    // have to change place although both elements carry their old dates.
    move(document, find(document, L"d"), site(document), a);
    move(document, a, find(document, L"c"));
    EXPECT_EQ(outline(toc(document)), L"d c(a(b))");
    EXPECT_EQ(titled(toc(document), L"b"), block);

    remove(document, a);
    EXPECT_EQ(outline(toc(document)), L"d c");
    site(document).append(a);
    // Only the site is stamped, while a keeps its old date. The tree was built once without a,
    // which dropped its blocks, so b now gets a new node.
    changed(document, site(document));
    EXPECT_EQ(outline(toc(document)), L"d c a(b)");
    EXPECT_NE(titled(toc(document), L"b"), block);
}

TEST_P(AnyLocalToc, UnchangedBlocksFollowTheVisibilityAboveThem) {
    const Document document = loadSite(
        L"<page title='a'><folder title='f'><page title='b'><page title='c'/></page></folder></page>"
        L"<group title='g'><page title='d'/></group><page title='e'/>");
    toc(document);
    set(document, L"a", L"qor:hidden", L"true");
    set(document, L"g", L"qor:medias", L"web");
    // Only a and g were stamped, with their ancestors. The blocks of b, c and d take over the new
    // flags although their own elements have not changed.
    EXPECT_EQ(outline(toc(document)), L"a!(b!(c!)) d[web] e");
    // From the hidden a to the visible e: b and c lose a flag that they had only inherited.
    move(document, find(document, L"f"), find(document, L"e"));
    EXPECT_EQ(outline(toc(document)), L"a! d[web] e(b(c))");
}

TEST_P(AnyLocalToc, ACallThatNamesNoSubsiteHasNoBlock) {
    // The first call names 0002 and gets a block. The last one names nothing, so neither it nor
    // the page inside it appears.
    const Document document = loadSite(
        L"<call gid='0002'/><page title='a'/><qor:subsiteCall><page title='inside'/></qor:subsiteCall>");
    EXPECT_EQ(outline(toc(document)), L">0002 a");
    const Element call = site(document).firstElement();
    // Without the attribute, a block that already exists has to go.
    call.removeAttribute(L"subsiteGID");
    changed(document, call);
    EXPECT_EQ(outline(toc(document)), L"a");
}

TEST_P(AnyLocalToc, ARootElementCanBeTheSite) {
    // Here the document element is the site. Unlike home it has a map entry, so it forms a block
    // itself and the others hang below it.
    const Document document =
        loadDocument(L"<page xmlns='urn:t' xml:lang='en' title='a'><page title='b'/></page>");
    EXPECT_EQ(outline(toc(document)), L"a(b)");
    insert(document, site(document), L"page", L"c");
    EXPECT_EQ(outline(toc(document)), L"a(b c)");
}

TEST_P(AnyLocalToc, NestingBeyondTheStackIsAnError) {
    const Document document = loadSite(L"");
    Element top;
    // Each round wraps the chain in a new parent, so it stays detached until its 40,000 levels are
    // complete. A build that deep must come back with a failure code instead of overflowing the
    // stack.
    for (int depth = 0; depth < 40'000; ++depth) {
        const Element group = get(document, &IQorDocument::createNode, L"group", L"urn:t", false);
        if (top) group.append(top);
        top = group;
    }
    site(document).append(top);
    EXPECT_TRUE(FAILED(guard([&] { toc(document); })));
}

using LocalToc = TocTest;

TEST_F(LocalToc, WritesTheBlockVocabulary) {
    const Document document =
        loadSite(L"<page qor:id='0000a' title='a' note='n'/><call gid='0002' qor:id='b'/>", L"0012");
    const Element block = localToc(document).firstElement();
    // srcGID is the subsite's GID 0012 followed by 0001, and the same value is written back to the
    // page as qor:gid. A mask of ffffffff means no restriction. The qor:id is checked separately
    // because attributesOf leaves it out.
    EXPECT_EQ(attributesOf(block),
              L"srcGID=00120001 src=0000a definition=t:page hidden=false medias=ffffffff lastBuild=" +
                  dateText(document) + L" title=a active=true note=n");
    EXPECT_EQ(attributesOf(block.nextElement()), L"subsiteGID=0002 src=b hidden=false medias=ffffffff");
    EXPECT_EQ(find(document, L"a").attribute(L"qor:gid"), L"00120001");
    EXPECT_TRUE(block.attribute(L"qor:id").starts_with(L'8'));
}

TEST_F(LocalToc, OneSubsiteHasOneBlock) {
    // The block stands after a, so it is the later of the two calls that decides its place. The
    // call without a GID adds nothing.
    const Document document =
        loadSite(L"<call gid='0002'/><page title='a'/><call gid='0002'/><qor:subsiteCall/>");
    EXPECT_EQ(outline(localToc(document)), L"a >0002");
}

TEST_F(LocalToc, ASubsiteKeepsABlockWhileACallRemains) {
    const Document document = loadSite(L"<page title='a'><call gid='0002'/></page><call gid='0002'/>");
    EXPECT_EQ(outline(localToc(document)), L"a >0002");
    // The removal stamps the site but not a, yet the block has to move below a, where the
    // remaining call is.
    remove(document, find(document, L"a").nextElement());
    EXPECT_EQ(outline(localToc(document)), L"a(>0002)");
}

TEST_F(LocalToc, WritesMediasByNameWhileTheyAreNotMasked) {
    const Document document = loadSite(L"<page title='all'/><page title='two' qor:medias='print web'/>");
    // With masks off, an unrestricted element gets no medias attribute, and a restricted one lists
    // names in the order the fixture made them known, so 'print web' reads web print. The tree of
    // getNewLocalToc has the mask in both cases.
    call(document, &IQorDocument::put_maskMedias, false);
    EXPECT_FALSE(titled(localToc(document), L"all").hasAttribute(L"medias"));
    EXPECT_EQ(titled(localToc(document), L"two").attribute(L"medias"), L"web print");
    EXPECT_EQ(titled(newLocalToc(document), L"two").attribute(L"medias"), L"00000003");

    EXPECT_EQ(get(document, &IQorDocument::get_maskMedias), VARIANT_FALSE);
    call(document, &IQorDocument::put_maskMedias, true);
    set(document, L"all", L"note", L"changed");
    // Turning the switch does not convert existing blocks: the stamped element gets a mask, and
    // the other keeps its names.
    EXPECT_EQ(titled(localToc(document), L"all").attribute(L"medias"), L"ffffffff");
    EXPECT_EQ(titled(localToc(document), L"two").attribute(L"medias"), L"web print");

    call(document, &IQorDocument::put_maskMedias, false);
    // Clearing the trees also puts the switch back to true.
    call(document, &IQorDocument::clearTocs);
    EXPECT_EQ(get(document, &IQorDocument::get_maskMedias), VARIANT_TRUE);
}

using NewLocalToc = TocTest;

TEST_F(NewLocalToc, WritesTheBlockVocabulary) {
    const Document document =
        loadSite(L"<page qor:id='a' title='a' note='n'/><call gid='0002' qor:id='b'/><call gid='0002'/>");
    const std::wstring common = L" medias=ffffffff hidden=false lastBuild=" + dateText(document);
    const Element block = newLocalToc(document).firstElement();
    // Unlike in the getToc tree, the block of a call has a lastBuild here, and two calls of one
    // subsite stay two blocks.
    EXPECT_EQ(attributesOf(block),
              L"srcGID=00010001 definition=t:page active=true src=a title=a note=n" + common);
    EXPECT_EQ(attributesOf(block.nextElement()), L"subsiteGID=0002 src=b" + common);
    EXPECT_EQ(outline(newLocalToc(document)), L"a >0002 >0002");

    // A created node comes with a qor:id, which is taken away again, as this build fails on an
    // element without one.
    insert(document, site(document), L"page", L"without id").removeAttribute(L"qor:id");
    EXPECT_FAILS(newLocalToc(document), DISP_E_TYPEMISMATCH);
}

TEST_F(NewLocalToc, LooksIntoAnUnchangedElementOnlyWhenItIsMarked) {
    const Document document = loadSite(
        L"<page title='a'/><folder title='f'><leaflet title='b'/><page title='c'/></folder><page "
        L"title='d'/>");
    newLocalToc(document);
    find(document, L"b").setAttribute(L"title", L"B");
    find(document, L"c").setAttribute(L"title", L"C");
    move(document, find(document, L"d"), site(document), find(document, L"f"));
    move(document, find(document, L"a"), site(document));
    // Both moves stamp the site but not f. The blocks are put in their new order, while those from
    // inside f keep their old titles.
    EXPECT_EQ(outline(newLocalToc(document)), L"d b[print] c a");

    changed(document, site(document));
    // The clock was just moved by changed(), so the mark is as new as the document. Set before
    // that call, it would be one behind.
    find(document, L"f").setAttribute(L"qor:rebuildToc", now);
    EXPECT_EQ(outline(newLocalToc(document)), L"d B[print] C a");
}

TEST_F(NewLocalToc, ABlockOutlivesAChangeOfItsDefinition) {
    const Document document = loadSite(L"<page title='a'/><leaflet title='b'/>");
    newLocalToc(document);
    // Page loses its entry, and leaflet loses both its print restriction and its active='false'.
    rewrite(get(get(model, &IModel::getComponent, L"urn:t"), &IComponent::get_document),
            componentXml(
                L"t",
                L"<elementDefinition name='page'/>"
                L"<elementDefinition name='leaflet'><toc name='map' title='@title'/></elementDefinition>"));
    set(document, L"b", L"title", L"B");
    // The block of a stays although page has no entry any more, since a was not stamped. B has its
    // title and medias from the new definition, but its active is still that of the old one.
    EXPECT_EQ(outline(newLocalToc(document)), L"a B");
    EXPECT_EQ(titled(newLocalToc(document), L"B").attribute(L"active"), L"false");
}

TEST_F(NewLocalToc, DropsTheBlockOfAnElementThatLeftTheSiteOrItsId) {
    const Document document =
        loadSite(L"<page title='a'/><page title='b'/>", L"0001", L"<home xml:lang='fr' title='fr'/>");
    newLocalToc(document);
    // This changes the id of b without stamping a date.
    call(document, &IQorDocument::buildNewIdRec, find(document, L"b"));
    move(document, find(document, L"a"), site(document).nextElement());
    // The element a now belongs to the French site, and b has a single block under its new id, not
    // one for each id it has had.
    EXPECT_EQ(outline(newLocalToc(document)), L"b");
}

}  // namespace
}  // namespace vantrel
