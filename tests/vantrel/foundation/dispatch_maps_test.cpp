/*
 * Checks the maps that scripts see as objects with members of their own: how names get their ids,
 * how values are converted when put, and what calls, merges and enumerators do. A member's id and
 * place outlast its removal, and several tests build on that. The last test compares the counts of
 * live objects and entries before and after a map's life.
 */
#include "vantrel/foundation/dispatch_maps.h"

#include "tests/vantrel/support/readers.h"
#include "vantrel/foundation/collections.h"

namespace vantrel {
namespace {

DISPID idOf(const Ptr<IDispatchEx>& map, const wchar_t* name) {
    // Asks for a match without regard to case, yet the maps still tell a from A, as a test below
    // expects.
    return get(map, &IDispatchEx::GetDispID, name, DWORD{fdexNameCaseInsensitive});
}

TEST(DispatchMaps, DeletedMemberGetsItsIdAndPlaceBack) {
    const auto set = make<NamedObjectSet>();
    const auto object = make<StringSet>();
    // The ids follow the order of creation: b is 0, a is 1 and c is 2.
    for (const wchar_t* name : {L"b", L"a", L"c"}) call(set, &INamedObjectSetConstruct::setAt, name, object);
    call(set, &INamedObjectSetConstruct::removeKey, L"a");
    EXPECT_EQ(namesOf(set), L"b c");
    EXPECT_FAILS(idOf(set, L"a"), DISP_E_UNKNOWNNAME);
    EXPECT_FAILS(get(set, &IDispatchEx::GetMemberName, 1), DISP_E_MEMBERNOTFOUND);
    // A removed member has no name any more, but reading it by its id gives a null object and does
    // not fail.
    EXPECT_EQ(test::describe(com::getProperty(as<IDispatch>(set), 1)), L"null object");

    set->clear();
    EXPECT_TRUE(set->empty());
    // Although c is set first, a stands before it again, since both return to their old places.
    for (const wchar_t* name : {L"c", L"a"}) call(set, &INamedObjectSetConstruct::setAt, name, object);
    EXPECT_EQ(namesOf(set), L"a c");
    EXPECT_EQ(idOf(set, L"a"), 1);
    EXPECT_FAILS(idOf(set, L"A"), DISP_E_UNKNOWNNAME);
}

TEST(DispatchMaps, TheValueThatAPutReleasesMayChangeTheMap) {
    struct Changing final : com::Object<Changing, ObjectListBase> {
        explicit Changing(NamedObjectSet& set) : owner(set) {}
        ~Changing() override {
            // Runs while the put below is releasing the old value. It empties the map and adds a
            // hundred members, so the put must not rely on anything it looked up before the
            // release.
            owner.eraseAll();
            for (int count = 0; count < 100; ++count)
                owner.assign(concat(L"m", std::to_wstring(count)), nullptr);
        }
        NamedObjectSet& owner;
    };
    const auto set = make<NamedObjectSet>();
    set->set(L"a", make<Changing>(*set));
    const auto replacement = make<StringSet>();
    com::putProperty(as<IDispatch>(set), L"a", replacement);
    EXPECT_TRUE(com::sameObject(set->find(L"a"), replacement));
    EXPECT_EQ(idOf(set, L"a"), 0);
    // Since a keeps id 0, m0 gets 1 and m99 gets 100.
    EXPECT_EQ(idOf(set, L"m99"), 100);
}

TEST(DispatchMaps, ItemMakesAMemberAndGetAtDoesNot) {
    const auto set = make<NamedObjectSet>();
    // Only a recognisable value to compare with and never called through. It shows that getAt
    // leaves the result alone when the member is missing.
    auto* const marker = reinterpret_cast<IDispatch*>(set.get());
    IDispatch* untouched = marker;
    EXPECT_OK(set->getAt(Bstr(L"x").get(), &untouched));
    EXPECT_EQ(untouched, marker);
    EXPECT_FALSE(get(set, &INamedObjectSet::get_Item, L"y"));
    // Reading y as an item has created it, while asking for x with getAt has not.
    EXPECT_EQ(namesOf(set), L"y");
    EXPECT_EQ(get(make<PropertiesMap>(), &IPropertiesMap::get_Item, L"y"), Bstr(L""));
}

TEST(DispatchMaps, PutConvertsToTheValueType) {
    const auto put = [](const Ptr<IDispatchEx>& map, const Variant& value) {
        // The member has to be created first, as a put by id does not make one.
        com::putProperty(map, com::ensureMember(map, L"x"), value);
        return test::describe(com::getProperty(map, L"x"));
    };
    EXPECT_EQ(put(make<PropertiesMap>(), 12), L"\"12\"");
    EXPECT_EQ(put(make<PropertiesMap>(), Variant::null()), L"\"\"");
    EXPECT_EQ(put(make<BoolPropertiesMap>(), 5), L"true");
    EXPECT_EQ(put(make<BoolPropertiesMap>(), Variant::null()), L"false");
    EXPECT_EQ(put(make<NamedObjectSet>(), make<StringSet>()), L"object");
    // A string cannot become an object, so this is the one put that fails.
    EXPECT_FAILS(put(make<NamedObjectSet>(), L"text"), DISP_E_TYPEMISMATCH);
}

TEST(DispatchMaps, InvokeExChecksItsArguments) {
    const auto map = make<PropertiesMap>();
    map->assign(L"x", L"old");
    // Arguments are passed last one first and the value of a put leads, so "new" is what gets
    // stored and the extra "other" is ignored.
    Variant values[] = {L"new", L"other"};
    DISPID named = DISPID_PROPERTYPUT;
    // Id 0 is x, and id 1 was never given out. The first two puts fail, one for lack of a value
    // and the other because its value is not marked as the one being put.
    const std::tuple<DISPID, WORD, DISPPARAMS, HRESULT> cases[] = {
        {0, DISPATCH_PROPERTYPUT, {nullptr, &named, 0, 1}, DISP_E_PARAMNOTOPTIONAL},
        {0, DISPATCH_PROPERTYPUT, {values, nullptr, 2, 0}, DISP_E_PARAMNOTOPTIONAL},
        {0, DISPATCH_PROPERTYPUT, {values, &named, 2, 1}, S_OK},
        {1, DISPATCH_PROPERTYPUT, {values, &named, 1, 1}, DISP_E_MEMBERNOTFOUND},
        {0, DISPATCH_PROPERTYGET, {values, nullptr, 1, 0}, E_INVALIDARG},
        {-4, DISPATCH_PROPERTYGET, {}, DISP_E_MEMBERNOTFOUND},
        {0, DISPATCH_METHOD, {}, DISP_E_MEMBERNOTFOUND},
        {0, DISPATCH_METHOD | DISPATCH_PROPERTYGET, {}, S_OK},
        {0, 0, {}, E_FAIL},
    };
    // Taken by value, because InvokeEx wants a pointer to parameters that are not const.
    for (auto [id, flags, parameters, expected] : cases) {
        Variant result;
        EXPECT_HR(map->InvokeEx(id, 0, flags, &parameters, &result, nullptr, nullptr), expected) << flags;
    }
    EXPECT_EQ(map->lookup(L"x"), L"new");
}

TEST(DispatchMaps, CallingAMemberCallsTheDefaultMemberOfItsObject) {
    const auto list = make<StringList>();
    list->insert(L"first");
    const auto set = make<NamedObjectSet>();
    set->set(L"list", list);
    Variant index = 0;
    Variant result;
    // Amounts to a script's list(0) on the map: the member holds an object, so the index goes on
    // to that object's default member.
    com::invokeMember(as<IDispatch>(set), L"list", DISPATCH_METHOD | DISPATCH_PROPERTYGET, {&index, 1},
                      &result);
    EXPECT_EQ(result.toString(), L"first");
}

TEST(DispatchMaps, MergeReplacesAndRemoveObjIfIsAtComparesIdentity) {
    const auto mine = make<StringSet>();
    const auto theirs = make<StringSet>();
    const auto set = make<NamedObjectSet>();
    const auto other = make<NamedObjectSet>();
    for (const wchar_t* name : {L"y", L"z"}) set->set(name, mine);
    for (const wchar_t* name : {L"x", L"y"}) other->set(name, theirs);
    EXPECT_OK(set->merge(other.get()));
    // y keeps its place and only changes its value, and x is added at the end.
    EXPECT_EQ(namesOf(set), L"y z x");

    for (const wchar_t* name : {L"y", L"z"}) {
        // Passed through another interface of the same object, which must still match. Now y holds
        // it and goes, while z holds mine and stays.
        call(set, &INamedObjectSetConstruct::removeObjIfIsAt, as<IStringSetConstruct>(theirs), name);
    }
    EXPECT_EQ(namesOf(set), L"z x");
}

TEST(DispatchMaps, EnumeratorWalksTheLiveNames) {
    const auto map = make<BoolPropertiesMap>();
    for (const wchar_t* name : {L"a", L"b"}) map->assign(name, true);
    const Ptr<IEnumVARIANT> names = get(map, &IEnumerable::GetEnumerator);
    EXPECT_EQ(com::nextItem(names)->toString(), L"a");
    // Neither change is in the part already walked: b is gone before it is reached, and c is found
    // although it came after the walk began.
    map->erase(L"b");
    map->assign(L"c", false);
    EXPECT_EQ(com::nextItem(names)->toString(), L"c");
    EXPECT_FALSE(com::nextItem(names));
}

TEST(Statistics, CountObjectsAndEntriesWhileTheyLive) {
    const std::wstring before = ObjectStatistics::report();
    // Fixes the layout of the report for whoever reads it by position.
    EXPECT_EQ(std::ranges::count(before, L'|'), 34);
    EXPECT_NE(before.find(concat(L"|charDynamicEntry:0:", std::to_wstring(sizeof(boolDynamicEntry)), L"|")),
              std::wstring::npos);
    {
        const auto map = make<PropertiesMap>();
        for (const wchar_t* name : {L"a", L"b", L"c"}) map->assign(name, L"");
        map->erase(L"a");
        EXPECT_EQ(liveCount(L"propertiesMap"), 1);
        // The erased entry still counts, because it is kept for the case that its name returns.
        EXPECT_EQ(liveCount(L"bstrDynamicEntry"), 3);
    }
    // The map and its entries are gone with the block, so each count is back where it was.
    EXPECT_EQ(ObjectStatistics::report(), before);
}

}  // namespace
}  // namespace vantrel
