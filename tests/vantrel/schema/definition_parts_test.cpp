/*
 * Checks the smaller parts of an element definition, each loaded as a child of definition "d" in
 * component "c" and compared property by property. The first half fixes the defaults, the exact
 * spelling that flags need and the handling of doubled or nameless entries. The rest follows
 * renders and sub-forms when the XML is given up: what was read into strings stays, elements go or
 * are copied into a temporary document, and a repeated release is refused by one and ignored by
 * the other.
 */
#include "tests/vantrel/support/host.h"
#include "tests/vantrel/support/properties.h"
#include "vantrel/foundation/collections.h"
#include "vantrel/foundation/dispatch_maps.h"

namespace vantrel {
namespace {

class DefinitionParts : public ModelTest {
protected:
    Ptr<IElementDefinition> define(std::wstring_view children) {
        loadComponent(L"c", concat(L"<elementDefinition name='d'>", children, L"</elementDefinition>"));
        return definition(L"c", L"d");
    }

    // The child gives the tests something by which to tell a deep copy from a shallow one.
    Ptr<ISubForm> defineSubForm() {
        const auto d = define(L"<subForm name='n' label='l'><field/></subForm>");
        return itemsOf<ISubForm>(get(d, &IElementDefinition::get_subForms)).at(0);
    }
};

TEST_F(DefinitionParts, ActionFlagsNeedExactlyTrueAndAnEmptyIconIsPresent) {
    const auto d = define(
        L"<action name='n' label='l' code='c' icon='' spreadOnChildren='true' needWrite='True'/>"
        L"<action spreadOnChildren='TRUE' needWrite='true'/>");
    const auto actions = itemsOf<IAction>(get(d, &IElementDefinition::get_actions));
    // 'True' leaves needWrite false. The two flags also differ in type: spreadOnChildren answers 1
    // or 0, needWrite a boolean.
    EXPECT_EQ(propertiesOf(actions.at(0)),
              LR"(name="n" label="l" actionCode="c" icon="" spreadOnChildren=1 needWrite=false)");
    EXPECT_EQ(propertiesOf(actions.at(1)),
              LR"(name="" label="" actionCode="" icon=null spreadOnChildren=0 needWrite=true)");

    // A missing name is a real empty string, while a missing icon is null.
    EXPECT_FALSE(get(actions[1], &IAction::get_name).isNull());
    EXPECT_HR(actions[0]->get_icon(nullptr), E_POINTER);
}

TEST_F(DefinitionParts, AnAdminPageHasItsComponentsNamespace) {
    const auto d =
        define(L"<adminPage label='l' dir='d' url='u' medias='web wap' script='s' namespace='other'/>");
    // The namespace written on the element is ignored in favour of the component's.
    EXPECT_EQ(
        propertiesOf(itemsOf<IAdminPage>(get(d, &IElementDefinition::get_adminPages)).at(0)),
        LR"(label="l" dir="d" url="u" namespace="urn:c" script="s" medias="web wap" namespaceURI="urn:c")");
}

TEST_F(DefinitionParts, DestinationConfigurations) {
    const auto d = define(
        L"<destinationConfiguration media='web' scripts='s' dbs='d' misc='m' notForPreview='true'/>"
        L"<destinationConfiguration media='wap' notForPreview='TRUE'/>");
    EXPECT_EQ(propertiesOf(get(d, &IElementDefinition::getDestinationConfiguration, L"web")),
              LR"(scripts="s" dbs="d" misc="m" notForPreview=true)");
    // Missing texts read as "" here and not as null, and 'TRUE' does not set the flag.
    EXPECT_EQ(propertiesOf(get(d, &IElementDefinition::getDestinationConfiguration, L"wap")),
              LR"(scripts="" dbs="" misc="" notForPreview=false)");
}

TEST_F(DefinitionParts, TocEntriesAreActiveByDefaultAndCollectBlockAttributes) {
    const auto d = define(
        L"<toc name='plain' active='False'><thm:tocAttribute name='foreign'/></toc>"
        L"<toc name='full' title='t' container='' condition='c' active='false'>"
        L"  <tocAttribute name='a' value='1'/><tocAttribute name='b'/>"
        L"  <tocAttribute name='a' value='2'/><tocAttribute value='3'/>"
        L"</toc>");
    // The flag is on unless the text is exactly 'false', so 'False' leaves the entry active. A
    // foreign tocAttribute does not bring a set into being.
    EXPECT_EQ(propertiesOf(get(d, &IElementDefinition::getTocEntry, L"plain")),
              LR"(name="plain" title="" container=null condition=null active=1 blockAttributes=null object)");

    const Ptr<ITocEntry> full = get(d, &IElementDefinition::getTocEntry, L"full");
    EXPECT_EQ(propertiesOf(full),
              LR"(name="full" title="t" container="" condition="c" active=0 blockAttributes=object)");
    // The second 'a' replaces the value and keeps its place; a missing value becomes "", and a
    // missing name becomes the empty key.
    EXPECT_EQ(entriesOf(get(full, &ITocEntry::get_blockAttributes)), LR"(a="2" b="" ="3")");
    // One object for each of the two entries, so the lookups by name have not made further ones.
    EXPECT_EQ(liveCount(L"tocEntry"), 2);

    // An entry may be loaded again, and the new attributes are merged into those it has: 'b'
    // changes to 4 while 'a' and the nameless one remain.
    call(full, &ITocEntryConstruct::loadXML, parseElement(L"<toc><tocAttribute name='b' value='4'/></toc>"));
    EXPECT_EQ(entriesOf(get(full, &ITocEntry::get_blockAttributes)), LR"(a="2" b="4" ="3")");
}

TEST_F(DefinitionParts, RenderAttributesAndTheDefaultFile) {
    const auto d = define(
        L"<render format='A' file='' postProcessor=''/>"
        L"<render format='B' name='n' file='f' destination='d' extension='e' dependsOn='o' key='k'/>");
    // An empty file counts as missing and becomes "page", whereas an empty postProcessor is kept
    // as "" and only a missing one is null.
    EXPECT_EQ(propertiesOf(get(d, &IElementDefinition::getRender, L"A")),
              LR"(element=object format="A" name="" file="page" destination="" extension="" )"
              LR"(postProcessor="" dependsOn=null flows=object pages=object key=null)");
    // A render with a name is not the one for its format but goes into a set for that format,
    // under its name.
    EXPECT_EQ(
        propertiesOf(objectsOf<IRender>(get(d, &IElementDefinition::getSpecificRenders, L"B")).at(0).value),
        LR"(element=object format="B" name="n" file="f" destination="d" extension="e" )"
        LR"(postProcessor=null dependsOn="o" flows=object pages=object key="k")");
}

TEST_F(DefinitionParts, ARenderKeepsItsPagesAndLosesItsFlowsWithTheXml) {
    const auto d = define(
        L"<render format='A'>"
        L"  <xsl:flow name='f' mark='1'/><xsl:flow name='f' mark='2'/><xsl:flow name=''/>"
        L"  <flow name='foreign'/><xsl:preferredPage name='foreign'/><!-- note -->"
        L"  <preferredPage name='p'/><preferredPage/><preferredPage name='p'/>"
        L"</render>");
    const Ptr<IRender> render = get(d, &IElementDefinition::getRender, L"A");
    const Ptr<INamedObjectSet> flows = get(render, &IRender::get_flows);
    // Flows belong to the xsl namespace and pages to the component's, so each ignores the other's
    // prefix. A flow with an empty name is left out, and the second 'f' replaces the first.
    ASSERT_EQ(namesOf(flows), L"f");
    EXPECT_EQ(xml::Element(objectsOf<IXMLDOMElement>(flows)[0].value).attribute(L"mark"), L"2");

    call(model, &IModel::releaseXMLDOM);
    // The set that the client already holds is emptied, since its items are elements of the
    // document being released.
    EXPECT_EQ(namesOf(flows), L"");
    // Pages were read as strings. The list keeps doubles and an empty string for the page without
    // a name, hence the two blanks in a row.
    EXPECT_EQ(joined(stringsOf(get(render, &IRender::get_pages))), L"p  p");
    EXPECT_FAILS(get(render, &IRender::get_element), E_UNEXPECTED);
    // The model's release has already reached this render, and a second one is an error.
    EXPECT_FAILS(call(render, &IRenderConstruct::releaseXMLDOM), E_UNEXPECTED);
}

TEST_F(DefinitionParts, ASubFormMovesToTheTemporaryDocumentOnce) {
    const Ptr<ISubForm> form = defineSubForm();
    const Ptr<IQorDocument> temporary = loadDocument(L"<temporary/>");
    // A null document is refused before anything happens, so the release that follows still works.
    EXPECT_FAILS(call(form, &ISubFormConstruct::releaseXMLDOM, nullptr), E_INVALIDARG);
    call(form, &ISubFormConstruct::releaseXMLDOM, temporary);
    call(form, &ISubFormConstruct::releaseXMLDOM, temporary);

    // The second release returns without copying again, which would leave two forms in the
    // document.
    EXPECT_EQ(host.callsOf(L"copyElement").size(), 1u);
    EXPECT_EQ(propertiesOf(form), LR"(name="n" label="l" element=object)");
    const xml::Element copy = get(form, &ISubForm::get_element);
    EXPECT_TRUE(copy == xml::rootOf(temporary).lastChild());
    // The copy includes the children.
    EXPECT_EQ(copy.firstElement().baseName(), L"field");
}

TEST_F(DefinitionParts, ASubFormKeepsItsElementWhenTheCopyHasNowhereToGo) {
    const Ptr<ISubForm> form = defineSubForm();
    const xml::Element original = get(form, &ISubForm::get_element);
    // A document without a root has no place to append the copy.
    EXPECT_FAILS(call(form, &ISubFormConstruct::releaseXMLDOM, newDocument()), E_POINTER);
    // This call succeeds but does not move the form: the failed attempt was the one release, and
    // the form stays with its original element.
    call(form, &ISubFormConstruct::releaseXMLDOM, loadDocument(L"<temporary/>"));
    EXPECT_TRUE(original == get(form, &ISubForm::get_element));
}

}  // namespace
}  // namespace vantrel
