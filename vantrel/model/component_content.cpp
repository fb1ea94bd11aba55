/*
 * Turns the elements of a component file into objects and looks after them until the content is
 * discarded. The vocabulary pairs element names with the read methods, which load a part and store
 * it in a named set, a list or a map by format. Afterwards realize makes the parts resolve
 * themselves, releaseElements lets go of the XML behind them, and discard empties the collections.
 * Those collections are shared with the component and with later contents, so they are emptied in
 * place and not replaced.
 */
#include "vantrel/model/component_content.h"

#include "vantrel/model/compiled_file.h"
#include "vantrel/model/css.h"
#include "vantrel/schema/complex_type.h"
#include "vantrel/schema/custom.h"
#include "vantrel/schema/dest_requirment.h"
#include "vantrel/schema/element_definition.h"
#include "vantrel/schema/evolution.h"
#include "vantrel/schema/part_loading.h"
#include "vantrel/schema/render.h"
#include "vantrel/schema/server_resource.h"
#include "vantrel/schema/simple_type.h"
#include "vantrel/schema/wizard.h"

namespace vantrel {
namespace {

// Calls one construct method with the same arguments on each member that has the interface. It
// goes through forEachMember, so a member that vanishes during the walk is passed over.
template <class Interface, class... Parameters, class... Arguments>
void callOnMembers(const Ptr<NamedObjectSet>& set,
                   HRESULT (STDMETHODCALLTYPE Interface::*method)(Parameters...),
                   const Arguments&... arguments) {
    forEachMember<Interface>(set, [&](const auto& member) { call(member, method, arguments...); });
}

// The member leaves the set first: whoever hears of its end may start the same work again.
template <class Construct>
void destroyMember(NamedObjectSet& set, std::wstring_view name) {
    // This pointer keeps the member alive after the erase, so that destroy can still be called on
    // it. It is null when nothing of that interface has the name, and then the entry is just
    // erased.
    const Ptr<Construct> member = set.find<Construct>(name);
    set.erase(name);
    if (member) call(member, &Construct::destroy);
}

// Works by name and looks each member up again, so one that went during an earlier destroy is not
// destroyed twice.
template <class Construct>
void destroyMembers(const Ptr<NamedObjectSet>& set) {
    for (const Member<Variant>& member : membersOf(set)) destroyMember<Construct>(*set, member.name);
}

// The last one of a name wins.
template <class Construct, class Part>
void replaceMember(NamedObjectSet& set, const Bstr& name, const Ptr<Part>& member) {
    // The old member is destroyed before the new one goes in, so its listeners do not find the
    // successor under the name yet. With two types called "size" in a file, the first is destroyed
    // when the second is read.
    destroyMember<Construct>(set, name);
    set.set(name, member);
}

}  // namespace

// The namespace is part of the match: "stylesheet" goes to readCssStylesheet in ns::css but to
// readXslStylesheet in ns::xslt. The terms without a method are names of grouping elements, which
// have nothing of their own to store here. A new element needs its entry here as well as a read
// method.
std::span<const Term<ComponentContent>> ComponentContent::vocabulary() {
    using Self = ComponentContent;
    // Static storage keeps the returned span valid after the function ends.
    static constexpr Term<Self> terms[] = {
        {ns::component, L"elementDefinition", &Self::readElementDefinition},
        {ns::component, L"simpleType", &Self::readSimpleType},
        {ns::component, L"complexType", &Self::readComplexType},
        {ns::component, L"type", &Self::readType},
        {ns::component, L"render", &Self::readRender},
        {ns::component, L"custom", &Self::readCustom},
        {ns::component, L"wizard", &Self::readWizard},
        {ns::component, L"folder", &Self::readFolder},
        {ns::component, L"evolution", &Self::readEvolution},
        {ns::component, L"serverResource", &Self::readServerResource},
        {ns::component, L"destinationRequirement", &Self::readDestinationRequirement},
        {ns::theme, L"accessory", &Self::readAccessory},
        {ns::theme, L"accessoryGroup", &Self::readAccessoryGroup},
        {ns::theme, L"profile", &Self::readProfile},
        {ns::theme, L"page", &Self::readPage},
        {ns::theme, L"copySample", &Self::readCopySample},
        {ns::theme, L"simpleCopyOperation", &Self::readCopyOperation},
        {ns::css, L"stylesheet", &Self::readCssStylesheet},
        {ns::xslt, L"stylesheet", &Self::readXslStylesheet},
        {ns::xslt, L"flow", &Self::readFlow},

        {ns::component, L"types"},
        {ns::component, L"simpleTypes"},
        {ns::component, L"complexTypes"},
        {ns::component, L"elementDefinitions"},
        {ns::component, L"folders"},
        {ns::component, L"renders"},
        {ns::component, L"customs"},
        {ns::component, L"stylesheets"},
        {ns::component, L"evolutions"},
        {ns::component, L"serverResources"},
        {ns::component, L"destinationRequirements"},
        {ns::component, L"wizards"},
        {ns::component, L"scripts"},
        {ns::theme, L"copyOperations"},
        {ns::theme, L"accessories"},
        {ns::theme, L"accessoryGroups"},
        {ns::theme, L"profiles"},
        {ns::theme, L"pages"},
        {ns::theme, L"flows"},
    };
    return terms;
}

void ComponentContent::readRoot(const xml::Element& root) {
    CompiledContent::readRoot(root);
    // The prefix is the one that the source document has registered for the namespace of the
    // component, not one written in this content. An answer that is not a string falls back to a
    // null Bstr.
    const Variant registered = get(file_.sourceDocument(), &IQorDocument::getPrefix, namespaceURI);
    prefix = registered.optionalString().value_or(nullptr).str();
}

void ComponentContent::readSimpleType(const xml::Element& element) {
    const auto type =
        loadPart<SimpleType>(element, file_.sourceDocument(), namespaceURI, file_.owningModel());
    // The name comes from the loaded type and not from the element, so loading has to come first.
    // An older type of that name stays in the set until then.
    replaceMember<ISimpleTypeConstruct>(*simpleTypes, get(type, &ISimpleType::get_baseName), type);
}

void ComponentContent::readComplexType(const xml::Element& element) {
    const auto type = loadPart<ComplexType>(element, component_, file_.owningModel());
    replaceMember<IComplexTypeConstruct>(*complexTypes, get(type, &IComplexType::get_baseName), type);
}

void ComponentContent::readElementDefinition(const xml::Element& element) {
    const auto definition = loadPart<ElementDefinition>(element, component_, file_.owningModel());
    replaceMember<IElementDefinitionConstruct>(*elementDefinitions,
                                               get(definition, &IElementDefinition::get_name), definition);
    // Stylesheets written inside a definition join the component's own lists, next to those that
    // stand outside. They are stored apart from the definition, so replacing it by a later one of
    // the same name does not take them out.
    for (const xml::Element& child : element.children()) {
        if (child.is(ns::xslt, L"stylesheet")) readXslStylesheet(child);
    }
}

void ComponentContent::readRender(const xml::Element& element) { renders->insert(loadPart<Render>(element)); }

void ComponentContent::readCustom(const xml::Element& element) {
    customs->insert(loadPart<Custom>(element, component_));
}

void ComponentContent::readWizard(const xml::Element& element) {
    wizards->insert(loadPart<wizard>(element, component_, file_.owningModel()));
}

void ComponentContent::readFolder(const xml::Element& element) {
    siteMapFolders->assign(element.attribute(L"name"), element.attribute(L"title"));
}

void ComponentContent::readEvolution(const xml::Element& element) {
    const auto evolution = loadPart<Evolution>(element, component_);
    // The list is made for the first evolution, which is how it stays null in a file without one.
    // Server resources, destination requirements and flows work the same way.
    madeOnDemand(evolutions).insert(evolution);
}

void ComponentContent::readServerResource(const xml::Element& element) {
    const auto resource = loadPart<ServerResource>(element, namespaceURI);
    madeOnDemand(serverResources).insert(resource);
}

void ComponentContent::readDestinationRequirement(const xml::Element& element) {
    const auto requirement = loadPart<DestRequirment>(element, component_, file_.owningModel());
    madeOnDemand(destinationRequirements).insert(requirement);
}

void ComponentContent::readAccessoryGroup(const xml::Element& element) {
    addAccessoryGroup(*accessoryGroups, element, nullptr);
}

void ComponentContent::readProfile(const xml::Element& element) { profiles->insert(element); }

void ComponentContent::readPage(const xml::Element& element) { addPage(*pages, element); }

void ComponentContent::readCopySample(const xml::Element& element) {
    // Samples of one format share one set, made when the first of them is read. A format that no
    // sample names gets no entry, and getCopySamples relies on that.
    addCopySample(madeOnDemand(copySamples[element.attribute(L"format")]), element);
}

void ComponentContent::readCopyOperation(const xml::Element& element) {
    addCopyOperation(madeOnDemand(copyOperations[element.attribute(L"format")]), element);
}

void ComponentContent::readCssStylesheet(const xml::Element& element) {
    // Stylesheets of one format are joined in file order, so a later rule follows an earlier one,
    // as the CSS cascade needs.
    css[element.attribute(L"format")] += cssText(element);
}

void ComponentContent::readXslStylesheet(const xml::Element& element) {
    // The key is the "type" attribute, unlike the "format" used for CSS and copy sets.
    // getXSLStylesheets compares its format argument with this key.
    madeOnDemand(xslStylesheets[element.attribute(L"type")]).insert(element);
}

void ComponentContent::readFlow(const xml::Element& element) { madeOnDemand(flows).insert(element); }

// Types have no realizeAll: they resolve on the first read of any property but their name.
void ComponentContent::realize() {
    // The value read is dropped, since the read is made for its effect. Types come before the
    // accessories, definitions and wizards.
    forEachMember<ISimpleType>(simpleTypes, [](const auto& type) { get(type, &ISimpleType::get_active); });
    forEachMember<IComplexType>(complexTypes,
                                [](const auto& type) { get(type, &IComplexType::get_contextElements); });
    realizeAccessories();
    callOnMembers(elementDefinitions, &IElementDefinitionConstruct::realizeAll);
    callOnEach(wizards, &IWizardConstruct::realizeAll);
    callOnEach(destinationRequirements, &IDestRequirmentConstruct::realizeAll);
}

// Lets go of the XML while the loaded parts stay usable. Profiles, flows and XSL stylesheets are
// stored as elements, so they are dropped whole; the other parts are told to release what they
// hold. Afterwards this content has no XSL stylesheets left to give, and getXSLStylesheets answers
// with an empty list. The CSS stays, because it was copied out as text.
void ComponentContent::releaseElements(const Ptr<IQorDocument>& temporary) {
    // Emptied in place because the list is shared, while flows belongs to this content alone and
    // can simply be set to null.
    profiles->eraseAll();
    flows = nullptr;
    xslStylesheets.clear();

    releaseAccessoryElements();
    callOnMembers(simpleTypes, &ISimpleTypeConstruct::releaseXMLDOM);
    callOnMembers(complexTypes, &IComplexTypeConstruct::releaseXMLDOM);
    callOnMembers(elementDefinitions, &IElementDefinitionConstruct::releaseXMLDOM, temporary);
    callOnEach(renders, &IRenderConstruct::releaseXMLDOM);
    callOnEach(destinationRequirements, &IDestRequirmentConstruct::releaseXMLDOM, temporary);
    callOnEach(wizards, &IWizardConstruct::releaseXMLDOM, temporary);
    callOnEach(evolutions, &IEvolutionConstruct::releaseXMLDOM, temporary);
    callOnEach(accessoryGroups, &IAccessoryGroupConstruct::releaseXMLDOM, temporary);
}

// Must run before a later content reads into the shared collections, or it would take out the new
// parts. Types and definitions are destroyed one by one, while the lists, pages and folders are
// just emptied. What belongs to this content alone, such as css and evolutions, is left to go with
// it.
void ComponentContent::discard() {
    destroyMembers<ISimpleTypeConstruct>(simpleTypes);
    destroyMembers<IComplexTypeConstruct>(complexTypes);
    destroyAccessories();
    destroyMembers<IElementDefinitionConstruct>(elementDefinitions);

    for (const Ptr<ObjectList>& list : {renders, customs, accessoryGroups, wizards, profiles}) {
        list->eraseAll();
    }
    pages->eraseAll();
    siteMapFolders->eraseAll();
}

}  // namespace vantrel
