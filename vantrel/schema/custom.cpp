#include "vantrel/schema/custom.h"

#include "vantrel/foundation/model_access.h"
#include "vantrel/schema/part_loading.h"

namespace vantrel {
namespace {

// Whatever prefix the file wrote, customs are looked up by the one that the model has registered.
std::wstring registeredName(const std::wstring& written, IComponent* owner) {
    const Ptr<IQorDocument> source = get(owner, &IComponent::get_document);
    Bstr defaultNamespace;
    // A component that cannot say its namespace gives the name no default one.
    ignoreFailure([&] { defaultNamespace = get(owner, &IComponent::get_namespace); });
    return prefixedNameOf(source, splitElementName(source, written, defaultNamespace));
}

Ptr<PropertiesMap> readValues(const xml::Element& custom) {
    Ptr<PropertiesMap> values = make<PropertiesMap>();
    for (const xml::Element& child : custom.children()) {
        if (!child.is(ns::component, L"customValue")) continue;
        const std::wstring branding = child.attribute(L"branding");
        const std::optional<std::wstring> value = child.optionalAttribute(L"value");
        if (!branding.empty() && value) values->assign(branding, *value);
    }
    return values;
}

}  // namespace

HRESULT Custom::loadXML(IXMLDOMElement* source, IComponent* owner) {
    return loadOnce(state_, source, [&](const xml::Element& element) {
        require(owner, E_INVALIDARG);
        state_.load({.name = registeredName(element.attribute(L"name"), owner),
                     .def = element.attribute(L"default"),
                     .values = readValues(element)});
    });
}

}  // namespace vantrel
