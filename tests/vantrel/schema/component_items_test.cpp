/*
 * Checks the objects that a component makes from its customs, server resources, destination
 * requirements and evolutions. Most tests load component "c" from a snippet and compare the
 * properties of its items as text, which shows defaults and ignored attributes together. The
 * others follow the two steps that precede dropping the XML: realizing, after which a part no
 * longer needs its element, and releasing, which puts elements into a temporary document that must
 * have a root.
 */
#include "tests/vantrel/support/host.h"
#include "tests/vantrel/support/properties.h"
#include "vantrel/foundation/collections.h"

namespace vantrel {
namespace {

class ComponentItems : public ModelTest {
protected:
    // The caller names the item's interface, since no argument tells it, while the collection type
    // is deduced from the getter. The component always gets the prefix "c", which is why "urn:c"
    // and "c:" turn up in the expectations.
    template <class Interface, class Collection>
    std::vector<Ptr<Interface>> load(HRESULT (STDMETHODCALLTYPE IComponent::*items)(Collection**),
                                     std::wstring_view body, std::wstring_view attributes = L"") {
        return itemsOf<Interface>(get(loadComponent(L"c", body, attributes), items));
    }
};

TEST_F(ComponentItems, ACustomIsNamedWithTheRegisteredPrefix) {
    std::vector<Bstr> names;
    for (const auto& custom : load<ICustom>(&IComponent::get_customs,
                                            L"<custom name='a'/><custom name='c:b'/><custom "
                                            L"name='thm:c'/><custom name='undeclared:d'/><custom/>")) {
        names.push_back(get(custom, &ICustom::get_name));
    }
    // The component's own prefix is put before a plain name, takes the place of an undeclared
    // prefix, and stands alone when the name is missing. A declared foreign prefix such as thm is
    // kept.
    EXPECT_EQ(joined(names), L"c:a c:b thm:c c:d c:");
    EXPECT_EQ(host.lines().size(), 1u);
}

TEST_F(ComponentItems, ACustomWithoutARegisteredPrefixHasItsBaseNameAndItsValues) {
    // The file is written by hand because its namespace must be one without a registered prefix.
    // The elements carry cmp here, so the unprefixed customValue is a foreign one.
    writeFile(L"application/components/c/model.cmp",
              concat(L"<cmp:component namespace='urn:bare'", standardPrefixes(), L">",
                     L"<cmp:custom name='mode' default='d'>"
                     L"  <cmp:customValue branding='a' value='1'/><cmp:customValue branding='a' value='2'/>"
                     L"  <cmp:customValue branding='a'/><cmp:customValue branding='' value='3'/>"
                     L"  <cmp:customValue branding='b' value=''/><customValue branding='foreign' value='4'/>"
                     L"</cmp:custom></cmp:component>"));
    loadApplication();
    const Ptr<ICustom> custom = get(model, &IModel::getCustom, L"mode");
    EXPECT_EQ(propertiesOf(custom), LR"(name="mode" def="d" values=object)");
    // For 'a' the value 2 replaces 1, and the third entry, having no value, changes nothing. An
    // empty branding is skipped, but an empty value counts, so 'b' is there with "".
    EXPECT_EQ(entriesOf(get(custom, &ICustom::get_values)), LR"(a="2" b="")");
}

TEST_F(ComponentItems, ServerResources) {
    const auto resources = load<IServerResource>(
        &IComponent::get_serverResources,
        L"<serverResource name='n' filename='f' script='s' dbs='' medias='m' destination='d' headerMode='h'"
        L"                required='true'/>"
        L"<serverResource required='True' namespace='other'/>");
    // Both namespaces are the component's, whatever the element itself says; the second resource
    // writes 'other' to no effect.
    EXPECT_EQ(propertiesOf(resources.at(0)),
              LR"(name="n" filename="f" script="s" dbs="" required=true namespace="urn:c" medias="m" )"
              LR"(destination="d" headerMode="h" namespaceURI="urn:c")");
    // A missing name, filename or script reads as "", the other missing texts as null. 'True' does
    // not count as true.
    EXPECT_EQ(propertiesOf(resources.at(1)),
              LR"(name="" filename="" script="" dbs=null required=false namespace="urn:c" medias=null )"
              LR"(destination=null headerMode=null namespaceURI="urn:c")");
}

TEST_F(ComponentItems, ARequirementWithoutAWizardHasNothingToRealizeOrRelease) {
    const auto requirement =
        load<IDestRequirment>(
            &IComponent::get_destinationRequirements,
            L"<destinationRequirement name='n' label='l' media='m' type='t' parent='p' postProcessor=''>"
            L"<thm:wizard/></destinationRequirement>")
            .at(0);
    EXPECT_EQ(propertiesOf(requirement),
              LR"(name="n" label="l" media="m" type="t" parent="p" extension=null postProcessor="" )"
              LR"(wizard=null object)");
    // This object does not offer objectType to late-bound callers, so the name itself is unknown.
    EXPECT_FAILS(com::getProperty(requirement, L"objectType"), DISP_E_UNKNOWNNAME);
    EXPECT_OK(as<IDestRequirmentConstruct>(requirement)->realizeAll());
    // The document is not looked at when there is no wizard to hand it to, so even null passes.
    EXPECT_OK(as<IDestRequirmentConstruct>(requirement)->releaseXMLDOM(nullptr));
}

TEST_F(ComponentItems, ARequirementPassesRealizeAndReleaseOnToItsLastWizard) {
    const auto requirement =
        load<IDestRequirment>(&IComponent::get_destinationRequirements,
                              L"<destinationRequirement><wizard/>"
                              L"  <wizard><param name='p' title='written'/><wizardSequence/></wizard>"
                              L"</destinationRequirement>")
            .at(0);
    // Two wizards are written and the last one counts; the first has neither a parameter nor a
    // sequence.
    const Ptr<IWizard> setup = get(requirement, &IDestRequirment::get_wizard);
    const xml::Element sequence = get(setup, &IWizard::get_sequence);

    // A parameter that has resolved no longer looks at its element.
    call(requirement, &IDestRequirmentConstruct::realizeAll);
    // The element before the sequence is the parameter's. Had realizeAll not reached the parameter
    // through the wizard, its title would now read "changed".
    sequence.previousSibling().toElement().setAttribute(L"title", L"changed");
    const Ptr<IDispatch> parameter =
        get(get(setup, &IWizard::get_parameters), &INamedObjectSet::get_Item, L"p");
    EXPECT_EQ(get(parameter, &ISimpleType::get_title).toString(), L"written");

    const Ptr<IQorDocument> temporary = loadDocument(L"<temporary/>");
    call(requirement, &IDestRequirmentConstruct::releaseXMLDOM, temporary);
    // The wizard now answers with the node inside the temporary document, so the release has gone
    // through the requirement to its wizard.
    EXPECT_TRUE(xml::rootOf(temporary).lastChild() == get(setup, &IWizard::get_sequence));
}

TEST_F(ComponentItems, AnEvolutionsDateTellsAMissingStampFromABadOne) {
    const auto evolutions =
        load<IEvolution>(&IComponent::get_evolutions,
                         L"<evolution timeStamp='1000.5'/><evolution/><evolution timeStamp='soon'/>");
    // A missing stamp gives S_FALSE, while one that is no number gives S_OK; both dates are 0, so
    // only the result code tells them apart.
    const std::pair<HRESULT, double> expected[] = {{S_OK, 1000.5}, {S_FALSE, 0}, {S_OK, 0}};
    for (std::size_t index = 0; index < std::size(expected); ++index) {
        // Starting from -1 shows that a 0 has really been written, even along with S_FALSE.
        double date = -1;
        EXPECT_HR(evolutions.at(index)->get_date(&date), expected[index].first);
        EXPECT_EQ(date, expected[index].second);
    }
    EXPECT_HR(evolutions[0]->get_date(nullptr), E_POINTER);
}

TEST_F(ComponentItems, AnEvolutionReadsItsCopyOrItsOriginalWhenTheHostFails) {
    const auto evolutions = load<IEvolution>(&IComponent::get_evolutions,
                                             L"<evolution title='a'/><evolution timeStamp='7' title='b'/>");
    const Ptr<IQorDocument> temporary = loadDocument(L"<temporary/>");
    call(evolutions.at(0), &IEvolutionConstruct::releaseXMLDOM, temporary);
    xml::rootOf(temporary).lastChild().toElement().setAttribute(L"title", L"changed");
    // The change was made in the temporary document only, so the evolution now reads from its copy
    // and had not stored the title.
    EXPECT_EQ(get(evolutions[0], &IEvolution::get_title), L"changed");

    host.fails(L"copyElement", E_ACCESSDENIED);
    EXPECT_FAILS(call(evolutions.at(1), &IEvolutionConstruct::releaseXMLDOM, temporary), E_ACCESSDENIED);
    // The host still fails at this point, so this call can succeed only because the failed attempt
    // already counts as the release. The evolution goes on with its original element, as the date
    // and title below show.
    call(evolutions[1], &IEvolutionConstruct::releaseXMLDOM, temporary);
    EXPECT_EQ(propertiesOf(evolutions[1]),
              LR"(date=7 title="b" element=object component=object defaultStyleSheet=null)");
}

}  // namespace
}  // namespace vantrel
