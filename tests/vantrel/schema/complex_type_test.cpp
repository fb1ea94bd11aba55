/*
 * Loads small components and reads their complex types back, to pin down what a type takes from
 * its base, how it builds its list of element calls, what each kind of call answers and how a
 * failing call shows. Most expectations compare text in which an absent value reads as null, so
 * that it can be told from an empty string. The last test drives loadXML on fresh objects instead,
 * to check its arguments and that it works only once.
 */
#include "vantrel/schema/complex_type.h"

#include "tests/vantrel/schema/type_test.h"
#include "vantrel/schema/element_call.h"

namespace vantrel {
namespace {

using ComplexTypes = TypeTest;

TEST_F(ComplexTypes, OnlyAnAbsentAttributeIsInherited) {
    loadComponent(L"a",
                  LR"(
        <complexType name='a:bare'/>
        <complexType name='base' model='choice' contextElements='true' maxOccurs='3'/>
        <complexType name='heir' basedOn='base'/>
        <complexType name='other' basedOn='base' model='' contextElements='TRUE' maxOccurs='unbounded'/>)");

    const auto values = [&](const wchar_t* name) {
        return read(complexType(L"a", name),
                    L"name baseName basedOnNamespace model contextElements maxOccurs");
    };
    // The name keeps its prefix while the base name drops it, and a missing contextElements reads
    // as 0 where the other missing values are null.
    EXPECT_EQ(values(L"bare"), LR"("a:bare" "bare" null null 0 null)");
    EXPECT_EQ(values(L"heir"), LR"("heir" "heir" "urn:a" "choice" 1 3)");
    // A written attribute hides the inherited one even when its value is of no use: the empty
    // model stays "", 'TRUE' is not exactly 'true' and gives 0, and 'unbounded' is no number, so
    // the result is null and not the base's 3.
    EXPECT_EQ(values(L"other"), LR"("other" "other" "urn:a" "" 0 null)");
}

TEST_F(ComplexTypes, TheListOfCallsSharesTheBasesAndOutlastsAChange) {
    const Ptr<IComponent> base =
        loadComponent(L"b", L"<complexType name='base'><element name='x'/></complexType>");
    loadComponent(L"a",
                  LR"(
        <complexType name='heir' basedOn='b:base'>
            text<element name='own'/><thm:element name='foreign'/><unknown name='unknown'/>
        </complexType>)");
    const Ptr<IComplexType> heir = complexType(L"a", L"heir");
    const Ptr<IObjectList> list = get(heir, &IComplexType::get_elements);
    // The inherited call comes first. The text, the thm element and the unknown one are passed
    // over without ending the list.
    EXPECT_EQ(each(heir, L"elements", L"name"), L"x own");
    // Both lists hold the same call object, so the heir does not copy what it inherits.
    EXPECT_EQ(itemsOf(list).at(0), listed(complexType(L"b", L"base"), L"elements").at(0));

    recompile(base, L"<complexType name='base'><element name='y'/><element name='z'/></complexType>");
    EXPECT_EQ(each(heir, L"elements", L"name"), L"y z own");
    // The list is refilled in place: a client that fetched it before the base changed still holds
    // the current one.
    EXPECT_EQ(get(heir, &IComplexType::get_elements), list);
}

TEST_F(ComplexTypes, EachKindOfCallAnswersOnlyItsOwnMembers) {
    loadComponent(L"b", L"");
    loadComponent(L"a",
                  LR"(
        <complexType name='t'>
            <element name='b:x' minOccurs='0' key='k' title='ignored'/>
            <intern elementType='e' maxOccurs='many' icon='i'/>
            <extern elementType='e' componentType='c' title='t'/>
            <implicit title='t' key='ignored' minOccurs='1'>
                <element name='nested'/><implicit/><!-- --><thm:element/><extern/>
            </implicit>
        </complexType>)");

    // A dash stands for a refusal.
    const auto members = [](const Ptr<IDispatch>& entry) {
        std::vector<Bstr> values;
        for (const std::wstring& name :
             splitString(L"type minOccurs maxOccurs key name namespace namespaceURI "
                         L"elementType componentType title icon elements",
                         L' ')) {
            // A read that throws does so before emplace_back runs, so the dash fills the gap and
            // the result keeps one entry for each name.
            if (FAILED(guard([&] { values.emplace_back(read(entry, name)); }))) values.emplace_back(L"-");
        }
        return joined(values);
    };
    const auto calls = listed(complexType(L"a", L"t"), L"elements");
    ASSERT_EQ(calls.size(), 4U);
    // 'b:x' is split into the name x and the namespace of b, whichever component holds the call.
    // The written title belongs to another kind and stays out of reach.
    EXPECT_EQ(members(calls[0]), LR"("call" "0" null "k" "x" "urn:b" "urn:b" - - - - -)");
    // Without a name of its own this kind answers with the namespace of its component. Its
    // maxOccurs stays the text "many", unlike that of the type itself, which turns such a word
    // into null.
    EXPECT_EQ(members(calls[1]), LR"("internal" null "many" null - "urn:a" "urn:a" "e" - "" "i" -)");
    EXPECT_EQ(members(calls[2]), LR"("external" null null null - - - "e" "c" "t" null -)");
    // The written key and minOccurs are not taken over here: the key is empty and minOccurs is
    // null.
    EXPECT_EQ(members(calls[3]), LR"("implicit" null null "" - - - - - "t" null object)");
    // Of the five children only the call and the extern remain; an implicit inside an implicit is
    // dropped, as are the note and the thm element.
    EXPECT_EQ(each(calls[3], L"elements", L"type"), L"call external");
    EXPECT_FAILS(get(calls[0], &IElementCall::get_title), E_UNEXPECTED);
}

TEST_F(ComplexTypes, AFailingCallEndsTheListAndIsReportedOnce) {
    loadComponent(L"a",
                  L"<complexType name='t'><element name='first'/><element name='undeclared:x'/>"
                  L"<element name='last'/></complexType>");
    host.fails(L"dump", E_ACCESSDENIED);

    // The model has nothing to do with the calls, yet its read gets the error, because the first
    // read resolves the whole type.
    EXPECT_FAILS(get(complexType(L"a", L"t"), &IComplexType::get_model), E_ACCESSDENIED);
    // The second read succeeds with what had been gathered before the failure, so 'last' is
    // missing.
    EXPECT_EQ(each(complexType(L"a", L"t"), L"elements", L"name"), L"first");
}

TEST_F(ComplexTypes, LoadersRefuseBadArguments) {
    const Ptr<IComponent> component = loadComponent(L"a", L"");
    const xml::Element element = parseElement(L"<content/>");

    const auto entry = make<ElementCall>();
    EXPECT_HR(entry->loadXML(element.get(), component.get()), E_INVALIDARG);
    // The refused load leaves the call unloaded, and so it answers nothing.
    EXPECT_FAILS(get(entry, &IElementCall::get_type), E_UNEXPECTED);

    const auto content = make<contentModel>();
    EXPECT_HR(content->loadXML(element.get(), component.get(), nullptr), E_INVALIDARG);
    EXPECT_FAILS(get(content, &IContentModel::get_name), E_UNEXPECTED);
    // A load refused for its arguments does not use up the one load that is allowed; the next line
    // shows that a successful one does.
    EXPECT_OK(content->loadXML(element.get(), component.get(), model.get()));
    EXPECT_HR(content->loadXML(element.get(), component.get(), model.get()), E_UNEXPECTED);
}

}  // namespace
}  // namespace vantrel
