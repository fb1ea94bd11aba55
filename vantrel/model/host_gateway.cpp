#include "vantrel/model/host_gateway.h"

namespace vantrel {
namespace {

// Up to the first NUL, and never null.
Bstr textOf(const Variant& value) { return com::view(value.toString().get()); }

}  // namespace

template <class... Arguments>
Variant HostGateway::ask(const wchar_t* method, const Arguments&... arguments) const {
    return com::invoke(host_->context, method, arguments...);
}

template <class... Arguments>
HRESULT HostGateway::tell(const wchar_t* method, const Arguments&... arguments) const noexcept {
    return guard([&] { return com::invokeWithoutResult(host_->context, method, arguments...); });
}

template <class... Arguments>
HRESULT HostGateway::relay(VARIANT* out, const wchar_t* method,
                           const Arguments&... arguments) const noexcept {
    return out ? answer(out, [&] { return ask(method, arguments...); }) : tell(method, arguments...);
}

template <class Interface, class... Arguments>
HRESULT HostGateway::askForObject(Interface** out, const wchar_t* method,
                                  const Arguments&... arguments) const noexcept {
    const HRESULT result = answer(out, [&] { return ask(method, arguments...).toObject(); });
    return result == S_OK && !*out ? E_POINTER : result;
}

HRESULT HostGateway::console_dump(BSTR message) {
    return guard(
        [&] { return host_->console ? com::invokeWithoutResult(host_->console, L"dump", message) : S_OK; });
}

HRESULT HostGateway::factory_Album(IQorDocument* parent, IDispatch** out) {
    return answer(out, [&] { return com::invoke(host_->factory, L"Album", parent).toObject(); });
}

HRESULT HostGateway::context_realizeSimpleType(ISimpleType* type, IXMLDOMElement* contextNode) {
    return tell(L"realizeSimpleType", type, contextNode);
}

HRESULT HostGateway::context_copyElement(IXMLDOMDocument* target, IXMLDOMElement* element,
                                         IXMLDOMElement** out) {
    return askForObject(out, L"copyElement", target, element);
}

HRESULT HostGateway::context_createEventObject(BSTR name, IDispatchEx** out) {
    return askForObject(out, L"createEventObject", name);
}

HRESULT HostGateway::context_fireEvent(IDispatchEx* event, VARIANT_BOOL* out) {
    return answer(out, [&] { return ask(L"fireEvent", event).toBool(); });
}

HRESULT HostGateway::context_modifyNode(IXMLDOMElement* node) { return tell(L"modifyNode", node); }

HRESULT HostGateway::context_evaluateModelDynValue(BSTR value, IXMLDOMElement* contextElement, VARIANT* out) {
    return relay(out, L"evaluateModelDynValue", value, contextElement);
}

HRESULT HostGateway::context_isValidZoneName(BSTR zone, VARIANT_BOOL* out) {
    return answer(out, [&] { return ask(L"isValidZoneName", zone).toBool(); });
}

HRESULT HostGateway::context_getDefaultTheme(BSTR format, BSTR defaultTheme, BSTR* out) {
    return answer(out, [&] { return textOf(ask(L"getDefaultTheme", format, defaultTheme)); });
}

HRESULT HostGateway::context_getAccessoryDefaultValue(BSTR format, BSTR theme, BSTR accessory,
                                                      BSTR defaultValue, BSTR* out) {
    return answer(out, [&] {
        return textOf(ask(L"getAccessoryDefaultValue", format, theme, accessory, defaultValue));
    });
}

HRESULT HostGateway::context_documentUsesComponent(IQorDocument* user, BSTR namespaceURI) {
    return guard([&] { ask(L"documentUsesComponent", user, namespaceURI); });
}

HRESULT HostGateway::notifyError(BSTR message, const VARIANT& detail, VARIANT* out) noexcept {
    return relay(out, L"onError", message, detail);
}

HRESULT HostGateway::notifyAccessoryValueChange(IDispatch* object, BSTR first, BSTR second) noexcept {
    return tell(L"onAccessoryValueChange", object, first, second);
}

HRESULT HostGateway::alert(const Bstr& message) const {
    const Ptr<IDispatch> dialogs = com::getProperty(host_->context, L"dialogs").toObject();
    return com::invokeWithoutResult(dialogs, L"alert", message, Variant::null());
}

}  // namespace vantrel
