/*
 * Files what each compiled component or theme declares into the catalog, and passes release and
 * destruction on to the loaded files. The two collections of loaded files are constructed with
 * indexComponent and indexTheme, which receive a file and its Withdrawal; they go through the
 * file's lists and hand the Withdrawal on with the entries they add, so that these can be taken
 * back. Handlers of the host run in between, so order matters: what is indexed before an event can
 * be looked up from its handler. releaseXMLDOM raises a flag that keeps source elements out of the
 * catalog until destroy lowers it.
 */
#include "vantrel/model/application.h"

#include "vantrel/foundation/conversions.h"
#include "vantrel/schema/awaited_name.h"

namespace vantrel {

// Both callbacks are bound to this object's address, so it must not move while the collections
// live.
Application::Application(IModel& owner, com::Events<_IModelEvents>& events)
    : owner_(owner),
      events_(events),
      components_(owner, L"component", std::bind_front(&Application::indexComponent, this)),
      themes_(owner, L"theme", std::bind_front(&Application::indexTheme, this)) {}

void Application::releaseXMLDOM() {
    // Raised before the files let go: a stale file recompiles inside its own release, and indexing
    // it would put elements back into the two collections cleared here.
    domReleased_ = true;
    catalog_.profiles.clear();
    catalog_.flows.clear();
    components_.releaseXMLDOM();
    themes_.releaseXMLDOM();
}

void Application::destroy() {
    // Runs on a throw too, so that even after a failed destroyAll the files loaded later get their
    // profiles and flows indexed again.
    const com::Finally inAnyCase([&] {
        components_.forgetOutOfDate();
        themes_.forgetOutOfDate();
        domReleased_ = false;
    });
    components_.destroyAll();
    themes_.destroyAll();
}

void Application::indexComponent(const Ptr<IComponent>& file, Withdrawal& withdrawal) {
    const Bstr nspace = get(file, &IComponent::get_namespace);
    // The file that held the namespace until now goes first, while the catalog still names it; the
    // new entry follows.
    components_.destroy(catalog_.components->find<IComponent>(nspace));
    catalog_.components->set(nspace, file);
    // The entry is matched by file as well as by namespace, so withdrawing this file leaves alone
    // an entry that a later file has made under the same namespace.
    withdrawal.add([this, nspace, file] { catalog_.components->eraseIfHolds(nspace, file); });

    addRenders(file, withdrawal);
    addCustoms(file, withdrawal);
    addAccessoryGroups(get(file, &IComponent::get_accessoryGroups), withdrawal);
    addAccessorySteps(file, withdrawal);
    addWizards(file, withdrawal);
    addProfiles(file, withdrawal);
    addSiteMapFolders(file, withdrawal);
    // By now a handler of the schema events can look up the renders, customs, accessory groups and
    // steps, wizards, profiles and folders. Flows and destination requirements follow afterwards,
    // and are not reached when the announcing throws.
    announceSchema(file, nspace, withdrawal);
    addFlows(file, withdrawal);
    addDestinationRequirements(file, withdrawal);
    // Fired last, so the host hears of the component once its declarations are indexed.
    HostEvent(&owner_, L"onComponentCompiled").set(L"component", file).fire();
}

void Application::indexTheme(const Ptr<ITheme>& file, Withdrawal& withdrawal) {
    const Bstr nspace = get(file, &ITheme::get_namespace);
    // A theme gives way on two counts: to a newcomer with its namespace, and to one with its
    // format and name. One compile can thus destroy two other themes.
    themes_.destroy(catalog_.themesByNamespace.find(nspace));
    catalog_.themesByNamespace.add(nspace, file, withdrawal);

    const Bstr name = get(file, &ITheme::get_name);
    const Bstr format = get(file, &ITheme::get_format);
    themes_.destroy(catalog_.themes.find(format, name));
    catalog_.themes.add(format, name, file, withdrawal);

    // Themes add no accessory steps; only indexComponent does that.
    addAccessoryGroups(get(file, &ITheme::get_accessoryGroups), withdrawal);
    for (const xml::Element flow : itemsOf<IXMLDOMElement>(get(file, &ITheme::get_flows))) {
        // The theme's own format is the key, whatever format attribute the flow carries.
        addSourceElement(catalog_.flows, format, flow, withdrawal);
    }
    HostEvent(&owner_, L"onThemeCompiled").set(L"theme", file).fire();
}

void Application::addRenders(const Ptr<IComponent>& file, Withdrawal& withdrawal) {
    for (const auto& render : itemsOf<IRender>(get(file, &IComponent::get_renders))) {
        catalog_.renders.add(get(render, &IRender::get_format), get(render, &IRender::get_name), render,
                             withdrawal);
    }
}

void Application::addCustoms(const Ptr<IComponent>& file, Withdrawal& withdrawal) {
    for (const auto& custom : itemsOf<ICustom>(get(file, &IComponent::get_customs))) {
        catalog_.customs.add(get(custom, &ICustom::get_name), custom, withdrawal);
    }
}

void Application::addAccessoryGroups(const Ptr<IObjectList>& groups, Withdrawal& withdrawal) {
    for (const auto& group : itemsOf<IAccessoryGroup>(groups)) {
        catalog_.accessoryGroups.add(
            {get(group, &IAccessoryGroup::get_format), get(group, &IAccessoryGroup::get_name)}, group,
            withdrawal);
    }
}

void Application::addAccessorySteps(const Ptr<IComponent>& file, Withdrawal& withdrawal) {
    for (const auto& group : itemsOf<IAccessoryGroup>(get(file, &IComponent::get_accessoryGroups))) {
        // Keeps names, not groups: for groups a and b of format html, the list under html gets a
        // and b.
        catalog_.accessorySteps.add(get(group, &IAccessoryGroup::get_format),
                                    get(group, &IAccessoryGroup::get_name), withdrawal);
    }
}

void Application::addWizards(const Ptr<IComponent>& file, Withdrawal& withdrawal) {
    for (const auto& declared : itemsOf<IWizard>(get(file, &IComponent::get_wizards))) {
        catalog_.wizards.add(declared, withdrawal);
    }
}

void Application::addProfiles(const Ptr<IComponent>& file, Withdrawal& withdrawal) {
    for (const xml::Element profile : itemsOf<IXMLDOMElement>(get(file, &IComponent::get_profiles))) {
        addSourceElement(catalog_.profiles, profile.attribute(L"format"), profile, withdrawal);
    }
}

void Application::addFlows(const Ptr<IComponent>& file, Withdrawal& withdrawal) {
    for (const xml::Element flow : itemsOf<IXMLDOMElement>(get(file, &IComponent::get_flows))) {
        // A flow without a format attribute has no key and stays out of the catalog. A theme's
        // flows need none, as they go under the theme's format.
        if (const auto format = flow.optionalAttribute(L"format")) {
            addSourceElement(catalog_.flows, *format, flow, withdrawal);
        }
    }
}

// A file that is out of date compiles once more on its way to releasing its DOM, which an element would hold.
void Application::addSourceElement(CollectionsByKey<NamedObjectSet>& index, const Bstr& format,
                                   const xml::Element& element, Withdrawal& withdrawal) const {
    if (!domReleased_) index.add(format, element.attribute(L"name"), element, withdrawal);
}

void Application::addSiteMapFolders(const Ptr<IComponent>& file, Withdrawal& withdrawal) {
    for (const auto& [name, title] : membersOf(get(file, &IComponent::get_siteMapFolders))) {
        catalog_.definitions.siteMapFolders.declare(file, name, title.toString(), withdrawal);
    }
}

// Definitions need no withdrawal: they leave the indexes when they are destroyed.
void Application::announceSchema(const Ptr<IComponent>& file, const Bstr& nspace,
                                 const Withdrawal& withdrawal) {
    // A handler may destroy the file or have it withdrawn; requirePending after each event then
    // ends the announcing instead of going on with objects that are being discarded.
    const auto announce = [&](const auto& member, const Bstr& name, const auto& object) {
        events_.fire(member, nspace, name, object);
        withdrawal.requirePending();
    };
    for (const auto& [name, type] : objectsOf<ISimpleType>(get(file, &IComponent::get_simpleTypes))) {
        announce(ModelEvents::onNewSimpleType, name, type);
    }
    for (const auto& [name, type] : objectsOf<IComplexType>(get(file, &IComponent::get_complexTypes))) {
        announce(ModelEvents::onNewComplexType, name, type);
    }
    for (const auto& [name, definition] :
         objectsOf<IElementDefinition>(get(file, &IComponent::get_elementDefinitions))) {
        // Added right before its event, so a handler can already look it up; the definitions later
        // in the loop are not there yet.
        catalog_.definitions.add(definition);
        announce(ModelEvents::onNewElementDefinition, name, definition);
    }
}

void Application::addDestinationRequirements(const Ptr<IComponent>& file, Withdrawal& withdrawal) {
    for (const auto& requirement :
         itemsOf<IDestRequirment>(get(file, &IComponent::get_destinationRequirements))) {
        if (!requirement) continue;
        // A requirement is filed once per medium: with the media "print tv" it is added under
        // print and again under tv.
        for (const std::wstring& medium : splitString(get(requirement, &IDestRequirment::get_media), L' ')) {
            catalog_.destinationRequirements.add(medium, requirement, withdrawal);
        }
    }
}

}  // namespace vantrel
