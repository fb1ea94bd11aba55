/*
 * Checks the tree that getSubsitesTree makes by following calls from document to document, along
 * with the flat qor:subsitesList and the languages kept in the meta element. An edit renews the
 * part of the edited document, while changes in others wait until a new subsites date is
 * announced.
 */
#include "tests/vantrel/toc/toc_fixture.h"

namespace vantrel {
namespace {

class SubsitesTree : public TocTest {
protected:
    static std::wstring list(const Document& document) {
        const std::vector<Element> lists = meta(document).select(L"qor:subsitesList");
        return lists.empty() ? L"none" : attributesOf(lists[0]) + L" " + outline(lists[0]);
    }
};

TEST_F(SubsitesTree, TheListComesAndGoesWithTheSite) {
    const Document document = loadSite(L"<page title='a'><call gid='0003'/></page><call gid='0002'/>");
    EXPECT_EQ(outline(subsitesTree(document)), L"0001");
    // The list holds calls from any depth side by side. The tree shows no children, as neither
    // called subsite was added to the descriptor.
    EXPECT_EQ(list(document), L"xml:lang=en title=0001 >0003 >0002");

    const Element root = site(document).parentElement();
    remove(document, site(document));
    EXPECT_EQ(outline(subsitesTree(document)), L"");
    EXPECT_EQ(list(document), L"none");

    // Its xml:lang makes this element the site. It has a title attribute, but group has no entry
    // that would read it.
    insert(document, root, L"group", L"has no entry").setAttribute(L"xml:lang", L"en");
    EXPECT_EQ(outline(subsitesTree(document)), L"no title");
}

TEST_F(SubsitesTree, AnEditReplacesOnlyTheOwnBlock) {
    addSubsite(L"0001", L"<call gid='0003'/><call gid='0002'/><call gid='0009'/><call gid='0004'/>");
    const Document own = addSubsite(L"0002", L"<call gid='0001'/><call gid='0004' title='call'/>");
    const Document other = addSubsite(L"0003", L"");
    addSubsite(L"0004", L"");
    // No document exists for 0009, and the call back to 0001 would close a circle, so neither
    // appears. 0004 is called from two places and appears twice.
    EXPECT_EQ(outline(subsitesTree(own)), L"0001(0003 0002(0004) 0004)");
    const Element otherBlock = titled(subsitesTree(own), L"0003");
    EXPECT_EQ(attributesOf(otherBlock), L"subsiteGID=0003 title=0003");

    site(other).setAttribute(L"title", L"other");
    changed(other, site(other));
    remove(own, find(own, L"call"));
    EXPECT_EQ(outline(subsitesTree(own)), L"0001(0003 0002 0004)");
    EXPECT_EQ(titled(subsitesTree(own), L"0003"), otherBlock);

    subsitesChanged(own);
    EXPECT_EQ(outline(subsitesTree(own)), L"0001(other 0002 0004)");
}

TEST_F(SubsitesTree, ACallWithoutGidIsLeftOut) {
    const Document document = loadSite(L"<qor:subsiteCall/><call gid='0002'/>");
    EXPECT_EQ(outline(subsitesTree(document)), L"0001");
    EXPECT_EQ(list(document), L"xml:lang=en title=0001 >0002");
}

TEST_F(SubsitesTree, TheLanguagesAreThoseOfTheRootSubsite) {
    // German exists in 0001 alone. The second document lists it only after subsitesChanged().
    descriptor.add(loadSite(L"", L"0001", L"<home xml:lang='de'/>"));
    const Document own = addSubsite(L"0002", L"");
    const auto languages = [&] {
        call(own, &IQorDocument::buildAllTocs, Variant::null());
        std::wstring ids;
        for (const Element& language : meta(own).select(L"qor:languages/qor:language")) {
            ids += language.attribute(L"id");
        }
        return ids;
    };
    EXPECT_EQ(languages(), L"en");
    subsitesChanged(own);
    EXPECT_EQ(languages(), L"ende");
}

}  // namespace
}  // namespace vantrel
