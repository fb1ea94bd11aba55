#include "vantrel/schema/complex_type.h"

#include "vantrel/schema/element_call.h"

namespace vantrel {
namespace {

using Values = ComplexTypeValues;

constexpr Inheritable<Values> properties[] = {
    {L"model", &Values::model},
    {L"contextElements", &Values::contextElements},
    {L"maxOccurs", &Values::maxOccurs, VT_I4},
};

}  // namespace

void ComplexTypeCore::load(IXMLDOMElement* source, IComponent* component, IModel* model) {
    requireUnloaded();
    require(component && model, E_INVALIDARG);
    keepSource(xml::argument(source), model);
    component_ = component;
    const Bstr ownNamespace = get(component, &IComponent::get_namespace);
    readBasedOn(L"basedOn", get(component, &IComponent::get_document), ownNamespace);
}

// The list stays the same object: callers may be holding it.
void ComplexTypeCore::resetValues() {
    values_ = {.elements = values_.elements};
    values_.elements->eraseAll();
}

void ComplexTypeCore::read(const xml::Element& element, ComplexTypeCore* base) {
    for (const Inheritable<Values>& property : properties) readProperty(property, element, base);
    if (base) call(values_.elements, &IObjectListConstruct::merge, base->resolvedValues().elements);
    ElementCall::readAll(element, component_, ElementCall::Groups::allowed, *values_.elements);
}

}  // namespace vantrel
