#include "tests/vantrel/documents/document_fixture.h"

namespace vantrel {
namespace {

constexpr HRESULT usedUp = HRESULT_FROM_WIN32(ERROR_ARITHMETIC_OVERFLOW);

class Ids : public DocumentTest {
protected:
    // "name=id" for the element and its descendants, without leading zeros.
    static std::wstring idsUnder(const xml::Element& top) {
        std::vector<Bstr> ids;
        for (const xml::Element& element : top.select(L"descendant-or-self::*")) {
            const std::wstring id = element.attribute(L"qor:id");
            ids.push_back(concat(element.baseName(), L"=", id.substr(id.find_first_not_of(L'0'))));
        }
        return joined(ids);
    }

    xml::Element byId(const Bstr& id, bool inTree = false) const {
        return get(doc, &IQorDocument::nodeFromID, id, inTree);
    }
    xml::Element byGID(const Bstr& gid, bool inTree = false) const {
        return get(doc, &IQorDocument::nodeFromGID, gid, inTree);
    }
    Bstr gidOf(const xml::Element& element) const { return get(doc, &IQorDocument::getElementGID, element); }
};

TEST_F(Ids, AreMendedAtLoad) {
    const struct {
        const wchar_t *rootAttributes, *body, *ids, *maxid;
    } cases[] = {
        {L"", L"<a><b/></a><c/>", L"site=1 meta=2 a=3 b=4 c=5", L"00000006"},
        {L"qor:id='1'",
         L"<qor:meta qor:id='2' maxid='3'/><a qor:id='5'/><b qor:id='5'/><c qor:id='80000002'/><d "
         L"qor:id='0'/><e qor:id='?'/>",
         L"site=1 meta=2 a=5 b=6 d=7 e=8", L"00000009"},
        {L"", L"<qor:meta maxid='00000020'/><a qor:id='3'/>", L"site=20 meta=21 a=3", L"00000022"},
        {L"", L"<qor:meta maxid='0'/>", L"site=1 meta=2", L"00000003"},
        {L"", L"<qor:meta maxid='none'/>", L"site=1 meta=2", L"00000003"},
        {L"", L"<qor:meta maxid='80000005'/>", L"site=1 meta=2", L"00000003"},
        {L"qor:id='80000001'", L"<qor:meta qor:id='80000002'/><a qor:id='4'/>", L"site=5 meta=6 a=4",
         L"00000007"},
        {L"qor:id='1'",
         L"<gone qor:id='80000001'><x qor:id='4'><y qor:id='80000002'/></x><z qor:id='99'/></gone><a "
         L"qor:id='4'/>",
         L"site=1 meta=5 a=4", L"00000006"},
    };
    for (const auto& each : cases) {
        open(each.body, each.rootAttributes);
        EXPECT_EQ(idsUnder(root()), each.ids);
        EXPECT_EQ(meta().attribute(L"maxid"), each.maxid) << each.ids;
        for (const xml::Element& element : root().select(L"//*")) {
            EXPECT_TRUE(byId(element.attribute(L"qor:id")) == element);
        }
        EXPECT_FALSE(byId(L"99"));
    }
}

TEST_F(Ids, TemporaryElementsDoNotOutliveASaveAndALoad) {
    open(L"");
    for (const bool temporary : {true, false, true}) root().append(create(L"n", ns::system, temporary));
    EXPECT_EQ(idsUnder(root()), L"site=1 meta=2 n=80000001 n=3 n=80000002");
    save();
    reload();
    EXPECT_EQ(idsUnder(root()), L"site=1 meta=2 n=3");
}

TEST_F(Ids, ACopyIsRenumberedAndFoundInOrOutOfTheTree) {
    open(L"<a><b><c qor:gid='00010001'/></b>text<d/></a>");
    const xml::Element copy = find(L"a").clone(true);
    call(doc, &IQorDocument::buildNewIdRec, copy);
    EXPECT_EQ(idsUnder(copy), L"a=7 b=8 c=9 d=a");
    EXPECT_TRUE(byId(L"00000003") == find(L"a"));

    const xml::Element inner = copy.select(L"b/c").at(0);
    call(doc, &IQorDocument::remapGIDs, copy);
    EXPECT_TRUE(byId(L"9") == inner && byGID(L"00010001") == inner);
    EXPECT_FALSE(byId(L"9", true) || byGID(L"00010001", true));
    root().append(copy);
    EXPECT_TRUE(byId(L"9", true) == inner && byGID(L"00010001", true) == inner);
    EXPECT_HR(doc->buildNewIdRec(nullptr), E_INVALIDARG);
}

TEST_F(Ids, GIDsGoOnFromTheHighestOfTheOwnSubsite) {
    open(
        L"<qor:meta subsiteGID='0012' maxgid='0010'/><gone qor:id='80000001'><x qor:gid='0012803F'/></gone>"
        L"<a qor:gid='0012803F'/><b qor:gid='00139000'/><twin qor:gid='0012803f'/>");
    EXPECT_EQ(get(doc, &IQorDocument::get_subsiteGID), L"0012");
    EXPECT_EQ(meta().attribute(L"maxgid"), L"8040");
    EXPECT_EQ(gidOf(find(L"a")), L"0012803F");
    EXPECT_EQ(gidOf(find(L"twin")), L"00128040");
    EXPECT_EQ(gidOf(find(L"twin")), L"00128040");
    EXPECT_TRUE(byGID(L"00128040") == find(L"*[@qor:gid='00128040']"));
    EXPECT_EQ(get(doc, &IQorDocument::get_maxGID), 0x8041);
}

TEST_F(Ids, StayUsedUpAfterASaveAndALoad) {
    open(L"<qor:meta qor:id='2' maxid='7ffffffe' maxgid='fffe'/>", L"qor:id='1'");
    const xml::Element last = create(L"last");
    EXPECT_EQ(last.attribute(L"qor:id"), L"7ffffffe");
    EXPECT_EQ(gidOf(last), L"0001fffe");
    const auto expectUsedUp = [&] {
        EXPECT_FAILS(create(L"more"), usedUp);
        EXPECT_FAILS(gidOf(root()), usedUp);
        EXPECT_FAILS(call(doc, &IQorDocument::buildNewIdRec, root()), usedUp);
        EXPECT_EQ(idsUnder(root()), L"site=1 meta=2");
    };
    expectUsedUp();
    save();
    reload();
    expectUsedUp();

    open(L"<qor:meta qor:id='2'/><a qor:id='7fffffff' qor:gid='0001ffff'/>", L"qor:id='1'");
    find(L"a").detach();
    expectUsedUp();
}

TEST_F(Ids, NeedNoStackForADeepTree) {
    constexpr long depth = 30'000;
    open(L"<a/>");
    xml::Element innermost = find(L"a");
    for (long level = 1; level < depth; ++level) {
        const xml::Element child = create(L"a");
        std::exchange(innermost, child).append(child);
    }
    call(doc, &IQorDocument::buildNewIdRec, find(L"a"));
    call(doc, &IQorDocument::remapGIDs, root());
    EXPECT_EQ(get(doc, &IQorDocument::get_maxId), 2 * depth + 3);
}

}  // namespace
}  // namespace vantrel
