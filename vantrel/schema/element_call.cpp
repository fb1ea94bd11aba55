#include "vantrel/schema/element_call.h"

#include "vantrel/foundation/model_access.h"
#include "vantrel/schema/part_loading.h"

namespace vantrel {
namespace {

constexpr std::wstring_view callType = L"call";
constexpr std::wstring_view internalType = L"internal";
constexpr std::wstring_view externalType = L"external";
constexpr std::wstring_view implicitType = L"implicit";

// Empty for an element that is no call.
std::wstring_view typeOf(const xml::Element& element) {
    const std::wstring name = element.baseName();
    if (name == L"element") return callType;
    if (name == L"intern") return internalType;
    if (name == L"extern") return externalType;
    if (name == L"implicit") return implicitType;
    return {};
}

}  // namespace

HRESULT ElementCall::loadXML(IXMLDOMElement* source, IComponent* component) {
    return guard([&] {
        require(component, E_INVALIDARG);
        state_.load(read(xml::argument(source), component));
    });
}

ElementCall::State ElementCall::read(const xml::Element& element, const Ptr<IComponent>& component) {
    State state{.type = typeOf(element)};
    require(!state.type.empty(), E_INVALIDARG);

    if (state.type == implicitType) {
        state.key = L"";
        state.elements = make<ObjectList>();
        readAll(element, component, Groups::ignored, **state.elements);
    } else {
        state.minOccurs = element.optionalAttribute(L"minOccurs");
        state.maxOccurs = element.optionalAttribute(L"maxOccurs");
        state.key = element.optionalAttribute(L"key");
    }

    if (state.type == callType) {
        const Bstr ownNamespace = get(component, &IComponent::get_namespace);
        const xml::Name called = splitElementName(get(component, &IComponent::get_document),
                                                  element.attribute(L"name"), ownNamespace);
        state.name = called.baseName;
        state.namespaceURI = called.namespaceURI;
        return state;
    }

    state.title = element.attribute(L"title");
    state.icon = Variant(element.optionalAttribute(L"icon"));
    if (state.type != implicitType) state.elementType = element.attribute(L"elementType");
    if (state.type == internalType) state.namespaceURI = get(component, &IComponent::get_namespace).str();
    if (state.type == externalType) state.componentType = element.attribute(L"componentType");
    return state;
}

void ElementCall::readAll(const xml::Element& parent, const Ptr<IComponent>& component, Groups groups,
                          ObjectList& calls) {
    for (const xml::Element& child : parent.children()) {
        const std::wstring_view type = typeOf(child);
        if (type.empty() || child.namespaceURI() != ns::component) continue;
        if (type == implicitType && groups == Groups::ignored) continue;
        calls.insert(loadPart<ElementCall>(child, component));
    }
}

}  // namespace vantrel
