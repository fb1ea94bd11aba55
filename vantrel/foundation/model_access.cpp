#include "vantrel/foundation/model_access.h"

namespace vantrel {

void consoleDump(const Ptr<IModel>& model, const Bstr& message) {
    call(model, &IModelExternalDispatch::console_dump, message);
}

xml::Name splitElementName(const Ptr<IQorDocument>& document, const Bstr& prefixedName,
                           const Bstr& defaultNamespace) {
    const Ptr<IElementName> name =
        get(document, &IQorDocument::splitElementName, prefixedName, defaultNamespace);
    return {get(name, &IElementName::get_namespace).str(), get(name, &IElementName::get_baseName).str()};
}

std::wstring prefixedNameOf(const Ptr<IQorDocument>& document, const xml::Name& name) {
    const std::optional<Bstr> prefix =
        get(document, &IQorDocument::getPrefix, name.namespaceURI).optionalString();
    return prefix ? concat(*prefix, L":", name.baseName) : name.baseName;
}

xml::Element copyToTemporaryDocument(const xml::Element& element, const Ptr<IQorDocument>& temporary) {
    require(temporary, E_INVALIDARG);
    const Ptr<IXMLDOMDocument> dom = get(temporary, &IQorDocument::get_Object);
    xml::Element copy = get(getModel(), &IModelExternalDispatch::context_copyElement, dom, element);
    xml::rootOf(temporary).append(copy);
    return copy;
}

HostEvent::HostEvent(const Ptr<IModel>& model, const Bstr& name)
    : host_(as<IModelExternalDispatch>(model)),
      object_(get(host_, &IModelExternalDispatch::context_createEventObject, name)) {}

HostEvent& HostEvent::set(const Bstr& property, Variant value) {
    com::putProperty(object_, com::ensureMember(object_, property), std::move(value));
    return *this;
}

void HostEvent::fire() const { get(host_, &IModelExternalDispatch::context_fireEvent, object_); }

Variant HostEvent::read(const wchar_t* property) const { return com::getProperty(object_, property); }

}  // namespace vantrel
