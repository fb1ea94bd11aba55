#include "vantrel/schema/dest_requirment.h"

#include "vantrel/schema/part_loading.h"
#include "vantrel/schema/wizard.h"

namespace vantrel {
namespace {

// The last one counts.
Ptr<IWizard> readWizard(const xml::Element& requirement, IComponent* owner, IModel* theModel) {
    Ptr<IWizard> last;
    for (const xml::Element& child : requirement.children()) {
        if (child.is(ns::component, L"wizard")) last = loadPart<wizard>(child, owner, theModel);
    }
    return last;
}

}  // namespace

HRESULT DestRequirment::loadXML(IXMLDOMElement* source, IComponent* owner, IModel* theModel) {
    return loadOnce(state_, source, [&](const xml::Element& element) {
        state_.load({.name = element.attribute(L"name"),
                     .label = element.attribute(L"label"),
                     .media = element.attribute(L"media"),
                     .type = element.attribute(L"type"),
                     .parent = element.attribute(L"parent"),
                     .extension = element.optionalAttribute(L"extension"),
                     .postProcessor = element.optionalAttribute(L"postProcessor"),
                     .setup = readWizard(element, owner, theModel)});
    });
}

HRESULT DestRequirment::realizeAll() {
    return guard([&] {
        if (state_->setup) call(state_->setup, &IWizardConstruct::realizeAll);
    });
}

HRESULT DestRequirment::releaseXMLDOM(IQorDocument* temporary) {
    return guard([&] {
        if (state_->setup) call(state_->setup, &IWizardConstruct::releaseXMLDOM, temporary);
    });
}

}  // namespace vantrel
