/*
 * Checks the string and object collections through the interfaces that scripts use and through
 * their own methods. The cases fix which index is accepted, how strings are ordered and compared,
 * when two objects are the same, and what an enumerator or a merge does while its collection
 * changes or fails. The helper strings() fills a collection and enumerate() fetches its enumerator
 * as a script's loop would.
 */
#include "vantrel/foundation/collections.h"

#include "tests/vantrel/support/readers.h"

namespace vantrel {
namespace {

// A null pointer in the list becomes a null string, which the collections keep apart from an empty
// one.
template <class T>
Ptr<T> strings(std::initializer_list<const wchar_t*> items) {
    Ptr<T> collection = make<T>();
    for (const wchar_t* item : items) EXPECT_OK(collection->add(Bstr(item).get()));
    return collection;
}

Ptr<IEnumVARIANT> enumerate(const Ptr<IDispatch>& collection) {
    return com::getProperty(collection, DISPID_NEWENUM).tryObject<IEnumVARIANT>();
}

TEST(Collections, IndexBelowZeroIsTheFirstItemAndPastTheEndFails) {
    const auto list = strings<StringList>({L"a", L"b"});
    EXPECT_EQ(get(list, &IStringList::get_Item, -5), L"a");
    EXPECT_EQ(get(list, &IStringList::get_Item, 1), L"b");
    EXPECT_EQ(get(list, &IStringList::get_length), 2);
    EXPECT_FAILS(get(list, &IStringList::get_Item, 2), E_FAIL);
    EXPECT_FAILS(get(make<ObjectSet>(), &IObjectSet::get_Item, 0), E_FAIL);
    // Index 2 is past the end as well, but the missing result pointer is reported first.
    EXPECT_HR(list->get_Item(2, nullptr), E_POINTER);
}

TEST(Collections, StringSetIsOrdinalWithNullFirstAndIndexesRightAfterAChange) {
    const auto set = strings<StringSet>({L"b", nullptr, L"B", L"", L"a", L"b"});
    // The order is by character code, so B (0x42) comes before a (0x61). The second b is dropped.
    EXPECT_EQ(stringsOf(set), (std::vector<Bstr>{nullptr, L"", L"B", L"a", L"b"}));
    EXPECT_EQ(get(set, &IStringSet::get_Item, 3), L"a");
    call(set, &IStringSetConstruct::remove, L"a");
    // The same index is read before and after the removal, so a position remembered from the first
    // read would give the wrong string here.
    EXPECT_EQ(get(set, &IStringSet::get_Item, 3), L"b");
    EXPECT_EQ(get(set, &IStringSet::isInSet, L"B"), 1);
    EXPECT_EQ(get(set, &IStringSet::isInSet, L"a"), 0);
}

TEST(Collections, StringListMembership) {
    const auto list = strings<StringList>({nullptr, L"abc", L"\u00C9"});
    // Each row gives the text and the two expected answers. Null matches only null, and ignoring
    // case covers ABC but not the accented letter. The exact form answers 1 for a match, the other
    // VARIANT_TRUE.
    const std::tuple<const wchar_t*, LONG, VARIANT_BOOL> cases[] = {
        {nullptr, 1, VARIANT_TRUE}, {L"", 0, VARIANT_FALSE},     {L"abc", 1, VARIANT_TRUE},
        {L"ABC", 0, VARIANT_TRUE},  {L"abcd", 0, VARIANT_FALSE}, {L"\u00E9", 0, VARIANT_FALSE}};
    for (const auto& [text, exact, ignoringCase] : cases) {
        EXPECT_EQ(get(list, &IStringList::isInList, text), exact) << text;
        EXPECT_EQ(get(list, &IStringList::isInListNoCase, text), ignoringCase) << text;
    }
}

TEST(Collections, ObjectsAreToldApartByIdentity) {
    const Ptr<IStringList> one = make<StringList>();
    // A second interface of the same object. The pointers may differ, so the collections have to
    // compare what COM defines as identity.
    const Ptr<IDispatch> sameOne = as<IStringListConstruct>(one);
    const Ptr<IDispatch> other = as<IDispatch>(make<StringList>());

    const auto set = make<ObjectSet>();
    for (const auto& object : {Ptr<IDispatch>(one), sameOne, Ptr<IDispatch>()}) set->add(object.get());
    EXPECT_EQ(itemsOf(set), (std::vector<Ptr<IDispatch>>{nullptr, one}));
    set->remove(sameOne.get());
    EXPECT_EQ(set->size(), 1U);

    const auto list = make<ObjectList>();
    for (const auto& object : {Ptr<IDispatch>(one), other, sameOne}) list->add(object.get());
    // Removes the first entry although it was added through the other interface, which leaves
    // other and sameOne.
    list->removeFirstOccOf(sameOne.get());
    EXPECT_EQ(get(list, &IObjectListConstruct::replaceAt, 0, one), other);
    // Fails before it replaces anything: the list compared at the end still starts with one.
    EXPECT_HR(list->replaceAt(0, nullptr, nullptr), E_POINTER);
    EXPECT_FAILS(get(list, &IObjectListConstruct::replaceAt, 2, one), E_FAIL);
    EXPECT_EQ(itemsOf(list), (std::vector<Ptr<IDispatch>>{one, sameOne}));
}

template <class T>
void expectWalkKeepsItsPlace() {
    // Not const, as the collection is let go further down.
    Ptr<T> collection = strings<T>({L"a", L"b", L"c"});
    const Ptr<IEnumVARIANT> walk = enumerate(as<IDispatch>(collection));
    EXPECT_EQ(com::nextItem(walk)->toString(), L"a");
    // Removes the item already passed and the one that would come next, so the walk has to go on
    // with c.
    collection->erase(L"a");
    collection->erase(L"b");
    EXPECT_EQ(com::nextItem(walk)->toString(), L"c");
    collection->eraseAll();
    EXPECT_FALSE(com::nextItem(walk));
    // The walk had reached its end, yet it finds an item added later. It also keeps the collection
    // alive by itself, since the last reference here is dropped before the next step.
    collection->insert(L"d");
    collection = nullptr;
    EXPECT_EQ(com::nextItem(walk)->toString(), L"d");
}

TEST(Collections, EnumeratorKeepsItsPlaceWhileTheCollectionChanges) {
    expectWalkKeepsItsPlace<StringList>();
    expectWalkKeepsItsPlace<StringSet>();
}

TEST(Collections, Merge) {
    const auto list = strings<StringList>({L"b", L"a"});
    // Merging a list into itself must add only the two items it had at the start and not chase its
    // own growing end.
    EXPECT_OK(list->merge(list.get()));
    EXPECT_EQ(joined(stringsOf(list)), L"b a b a");
    EXPECT_HR(list->merge(nullptr), E_INVALIDARG);

    const auto set = strings<StringSet>({L"b"});
    EXPECT_OK(set->merge(strings<StringSet>({L"a", L"b"}).get()));
    EXPECT_EQ(joined(stringsOf(set)), L"a b");

    EXPECT_OK(set->merge(strings<StringSet>({nullptr}).get()));
    EXPECT_TRUE(stringsOf(set).front().isNull());
}

TEST(Collections, MergeReturnsTheFailureOfAnEnumeratorAndKeepsWhatCameBefore) {
    struct Breaking final : com::Object<Breaking, ObjectListBase> {
        STDMETHODIMP get__NewEnum(IUnknown** out) override {
            return answer(out, [] {
                // The counter lives in the enumerator: the first call yields an object and the
                // second one throws.
                return com::makeEnumVariant([calls = 0]() mutable {
                    require(calls++ == 0, E_ABORT);
                    return std::optional<Variant>(make<StringSet>());
                });
            });
        }
    };
    const auto list = make<ObjectList>();
    EXPECT_HR(list->merge(make<Breaking>().get()), E_ABORT);
    // The object that came before the failure stays; the merge is not undone.
    EXPECT_EQ(list->size(), 1U);
}

}  // namespace
}  // namespace vantrel
