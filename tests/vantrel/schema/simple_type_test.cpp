#include "vantrel/schema/simple_type.h"

#include "tests/vantrel/schema/type_test.h"
#include "vantrel/schema/option.h"

namespace vantrel {
namespace {

using SimpleTypes = TypeTest;

constexpr std::wstring_view flags = L"locale triggerRefresh preview canBeDestroyed localToc isAlbum isLink";

TEST_F(SimpleTypes, EveryTextIsReadInheritedAndOverriddenByAnEmptyOne) {
    const auto properties = splitString(
        L"kind defaultValue check min max icon precision toc root group title tooltip active visible comment "
        L"controlName width height columns style mode linkType extension path profile copyOperation "
        L"copySample bind medias",
        L' ');
    std::wstring given, emptied;
    for (const std::wstring& property : properties) {
        const std::wstring name = property == L"defaultValue"  ? L"default"
                                  : property == L"controlName" ? L"control"
                                                               : property;
        given += concat(name, L"='the ", property, L"' ");
        emptied += concat(name, L"='' ");
    }
    loadComponent(L"a", concat(L"<simpleType name='bare'/><simpleType name='base' ", given, L"/>",
                               L"<simpleType name='heir' type='base'/>",
                               L"<simpleType name='emptied' type='base' ", emptied, L"/>"));

    for (const std::wstring& property : properties) {
        SCOPED_TRACE(test::toUtf8(property));
        EXPECT_EQ(read(simpleType(L"a", L"heir"), property), concat(L"\"the ", property, L"\""));
        EXPECT_EQ(read(simpleType(L"a", L"emptied"), property), L"\"\"");
        EXPECT_EQ(read(simpleType(L"a", L"bare"), property), property == L"kind" ? L"\"implied\"" : L"null");
    }
}

TEST_F(SimpleTypes, FlagsCompareExactlyAndAreInherited) {
    const auto allFlags = [](std::wstring_view text) {
        std::wstring attributes;
        for (const auto& flag : splitString(flags, L' ')) attributes += concat(flag, L"='", text, L"' ");
        return attributes;
    };
    const std::pair<std::wstring, const wchar_t*> cases[] = {
        {L"", L"0 0 1 1 false false false"},
        {allFlags(L"true"), L"1 1 1 1 true true true"},
        {allFlags(L"false"), L"0 0 0 0 false false false"},
        {allFlags(L"True"), L"0 0 0 1 false false false"},
        {L"locale='true' localToc='true'", L"1 0 1 1 true false false"},
        {L"locale='true' isAlbum='true' preview=''", L"1 0 0 1 false true false"},
    };
    for (const auto& [attributes, expected] : cases) {
        loadComponent(L"a", concat(L"<simpleType name='base' ", attributes,
                                   L"/><simpleType name='heir' type='base'/>"));
        EXPECT_EQ(read(simpleType(L"a", L"heir"), flags), expected);
    }
}

TEST_F(SimpleTypes, IdentityAndEffectiveValuesDoNotResolve) {
    loadComponent(L"b", L"");
    loadComponent(L"a", L"<simpleType name='a:b:c' type='b:base'/><simpleType name='plain'/>");
    const Ptr<ISimpleType> type = simpleType(L"a", L"b:c");

    call(type, &ISimpleType::put_effectiveDefaultValue, L"x");
    call(type, &ISimpleType::put_effectiveOptions, model);
    EXPECT_HR(type->put_effectiveOptions(Variant(1)), E_INVALIDARG);
    EXPECT_EQ(read(type, L"name baseName typeNamespace effectiveDefaultValue effectiveOptions"),
              LR"("a:b:c" "b:c" "urn:b" "x" object)");
    EXPECT_EQ(read(type, L"kind effectiveDefaultValue effectiveOptions"), LR"("implied" "" null)");
    EXPECT_EQ(read(simpleType(L"a", L"plain"), L"baseName typeNamespace"), LR"("plain" null)");
}

TEST_F(SimpleTypes, OptionsOfTheBaseAreSharedAndComeFirst) {
    loadComponent(L"a",
                  LR"(
        <simpleType name='none'><css:option value='foreign'/><other/></simpleType>
        <simpleType name='base'><option value='1' key='k' icon='i' query='q' cond='c'/></simpleType>
        <simpleType name='heir' type='base'><thm:option value='2'/><!-- --><option/></simpleType>)");

    EXPECT_FALSE(get(simpleType(L"a", L"none"), &ISimpleType::get_options));
    const auto options = listed(simpleType(L"a", L"heir"), L"options");
    ASSERT_EQ(options.size(), 3U);
    EXPECT_EQ(listed(simpleType(L"a", L"base"), L"options"), std::vector{options[0]});
    EXPECT_EQ(read(options[0], L"value key icon query cond"), LR"("1" "k" "i" "q" "c")");
    EXPECT_EQ(read(options[1], L"value key icon query cond"), LR"("2" null null null null)");
    EXPECT_EQ(get(options[0], &IOption::getKeyOrValue), L"k");
    EXPECT_EQ(get(options[1], &IOption::getKeyOrValue), L"2");

    call(options[0], &IOptionConstruct::loadXML, parseElement(L"<option/>"));
    EXPECT_EQ(read(options[0], L"value key icon"), LR"("" null null)");
    EXPECT_FAILS(get(make<Option>(), &IOption::getKeyOrValue), E_UNEXPECTED);
}

TEST_F(SimpleTypes, NothingAnswersBeforeTheOneLoad) {
    const auto type = make<Accessory>();
    EXPECT_EQ(get(type, &IAccessoryConstruct::get_objectType), L"accessory");
    for (const wchar_t* property : {L"name", L"typeNamespace", L"kind", L"options", L"effectiveOptions"}) {
        EXPECT_FAILS(get(type, &IAccessory::get_Item, property), E_UNEXPECTED);
    }
    EXPECT_HR(type->releaseXMLDOM(), E_UNEXPECTED);
    EXPECT_OK(type->destroy());

    EXPECT_OK(type->loadXML(parseElement(L"<accessory name='first'/>").get(), nullptr, nullptr, nullptr));
    EXPECT_HR(type->loadXML(parseElement(L"<accessory name='second'/>").get(), nullptr, nullptr, nullptr),
              E_UNEXPECTED);
    EXPECT_EQ(read(as<IDispatch>(type), L"name"), LR"("first")");
    EXPECT_HR(type->get_kind(nullptr), E_POINTER);

    Ptr<IUnknown> refused;
    EXPECT_HR(type->QueryInterface(com::iid<ISimpleType>(), refused.putVoid()), E_NOINTERFACE);
    EXPECT_HR(type->QueryInterface(com::iid<ISimpleTypeConstruct>(), refused.putVoid()), E_NOINTERFACE);
}

TEST_F(SimpleTypes, AFailedLookupIsReportedOnceAndLeavesThreeFlags) {
    const Ptr<IComponent> base = loadComponent(L"b", L"");
    loadComponent(L"a",
                  L"<simpleType name='t' type='b:base' title='x' path='p' isLink='true'><option/>"
                  L"</simpleType>");
    const Ptr<ISimpleType> type = simpleType(L"a", L"t");
    edit(base, L"<simpleType name='base' type='undeclared:x'/>");
    host.fails(L"dump", E_ACCESSDENIED);

    EXPECT_FAILS(get(type, &ISimpleType::get_title), E_ACCESSDENIED);
    EXPECT_EQ(read(type, L"title path isLink"), L"null null true");
    EXPECT_FALSE(get(type, &ISimpleType::get_options));
}

TEST_F(SimpleTypes, AFailureOfTheBaseIsNotHiddenByWhatIsInheritedAfterIt) {
    const Ptr<IComponent> distant = loadComponent(L"b", L"");
    loadComponent(L"a",
                  L"<simpleType name='base' type='b:far' isLink='true'/>"
                  L"<simpleType name='t' type='base' title='skipped' bind='read'/>");
    const Ptr<ISimpleType> type = simpleType(L"a", L"t");
    edit(distant, L"<simpleType name='far' type='undeclared:x'/>");
    host.fails(L"dump", E_ACCESSDENIED);

    EXPECT_FAILS(get(type, &ISimpleType::get_title), E_ACCESSDENIED);
    EXPECT_EQ(read(type, L"title isLink bind"), LR"(null true "read")");
}

TEST_F(SimpleTypes, TheMembersAreFixed) {
    const Ptr<IAttribute> type = make<attribute>();
    const auto names = as<IEnumVARIANT>(get(type, &IEnumerable::GetEnumerator));
    EXPECT_EQ(com::nextItem(names)->toString(), L"name");
    EXPECT_OK(names->Skip(41));
    EXPECT_FALSE(com::nextItem(names));

    for (const DISPID outside : {0, 1, 44, -4}) {
        DISPID next = 7;
        EXPECT_HR(type->GetNextDispID(0, outside, &next), S_FALSE);
        EXPECT_EQ(next, 7);
        EXPECT_HR(type->GetMemberName(outside, nullptr), DISP_E_UNKNOWNNAME);
    }
    EXPECT_FAILS(com::ensureMember(type, L"expando"), DISP_E_UNKNOWNNAME);
    EXPECT_FAILS(get(type, &IAttribute::get_Item, nullptr), DISP_E_UNKNOWNNAME);
    EXPECT_HR(type->DeleteMemberByDispID(2), E_UNEXPECTED);
    EXPECT_EQ(get(type, &IDispatchEx::GetMemberProperties, 99, DWORD{0}), 0x1515U);
}

}  // namespace
}  // namespace vantrel
