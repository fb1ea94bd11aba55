/*
 * Loads a wizard from its element and keeps its parts for the host. loadXML reads the attributes,
 * and readChild then sorts the children by element name, with parameters going through
 * addParameter to become simple types. releaseXMLDOM resolves those parameters and then replaces
 * the kept elements by copies in a temporary document.
 */
#include "vantrel/schema/wizard.h"

#include "vantrel/foundation/model_access.h"
#include "vantrel/schema/part_loading.h"
#include "vantrel/schema/simple_type.h"

namespace vantrel {

// A parameter that has resolved is held by whatever it listens to, until it is destroyed.
wizard::~wizard() {
    if (!state_) return;
    // An exception that left the destructor would end the process.
    ignoreFailure([&] {
        for (const auto& [name, parameter] : objectsOf<ISimpleTypeConstruct>(state_->parameters)) {
            call(parameter, &ISimpleTypeConstruct::destroy);
        }
    });
}

HRESULT wizard::loadXML(IXMLDOMElement* source, IComponent* owner, IModel* theModel) {
    return loadOnce(state_, source, [&](const xml::Element& element) {
        // Checked before the state is created, since the parameters need the owner's namespace and
        // document.
        require(owner, E_INVALIDARG);
        State& state = state_.load();
        state.name = element.attribute(L"name");
        state.title = element.attribute(L"title");
        state.width = element.optionalAttribute(L"width");
        state.height = element.optionalAttribute(L"height");

        // Read from the owner once and shared by all the children.
        const Origin origin{.nspace = get(owner, &IComponent::get_namespace),
                            .source = get(owner, &IComponent::get_document),
                            .theModel = theModel};
        // A missing priority counts as 0.
        state.priority = element.longAttribute(L"priority").value_or(0);
        for (const xml::Element& child : element.children()) readChild(child, origin);
    });
}

void wizard::readChild(const xml::Element& child, const Origin& origin) {
    const xml::Name name = child.name();
    if (name.is(ns::component, L"param")) {
        addParameter(child, origin);
    } else if (name.is(ns::component, L"wizardScreen")) {
        const std::wstring screenName = child.attribute(L"name");
        // The set is keyed by name, so a screen without one is left out.
        if (!screenName.empty()) state_->screens->set(screenName, child);
    } else if (name.is(ns::component, L"wizardSequence")) {
        // Of several sequences the last one stays.
        state_->sequence = child;
    } else if (name.is(ns::component, L"wizardInit")) {
        // Keeps the first element inside wizardInit, not wizardInit itself. An empty one changes
        // nothing.
        if (const xml::Element first = child.firstElement()) state_->init = first;
    } else {
        // Whatever the wizard does not know itself goes to the inherited handler.
        handleChild(child);
    }
}

void wizard::addParameter(const xml::Element& element, const Origin& origin) {
    const Ptr<ISimpleType> parameter =
        loadPart<SimpleType>(element, origin.source, origin.nspace, origin.theModel);
    // The name comes from the loaded part and not from the element. Without one the parameter is
    // not stored.
    const Bstr name = get(parameter, &ISimpleType::get_name);
    if (!name.empty()) state_->parameters->set(name, parameter);
}

HRESULT wizard::realizeAll() {
    return guard([&] { realizeParameters(); });
}

void wizard::realizeParameters() {
    for (const auto& [name, parameter] : objectsOf<ISimpleType>(state_->parameters)) {
        // Reading a property is what makes a simple type resolve.
        get(parameter, &ISimpleType::get_active);
    }
}

HRESULT wizard::releaseXMLDOM(IQorDocument* temporary) {
    return guard([&] {
        State& state = *state_;
        // The elements are copied once, and a later call changes nothing.
        if (state.released) return;
        // Parameters resolve before any kept element is replaced by its copy.
        realizeParameters();
        // Set only after the parameters have resolved, so that a failure there leaves the next
        // call free to try again.
        state.released = true;

        if (state.sequence) state.sequence = copyToTemporaryDocument(state.sequence, temporary);
        if (state.init) state.init = copyToTemporaryDocument(state.init, temporary);
        for (const auto& [name, screen] : objectsOf<IXMLDOMElement>(state.screens)) {
            // Each copy goes back under its old name, so lookups by name still work.
            state.screens->set(name, copyToTemporaryDocument(screen, temporary));
        }
    });
}

}  // namespace vantrel
