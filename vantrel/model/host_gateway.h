// The one way from the system to its host: calls by name on the three objects that the host hands over.
#pragma once

#include "vantrel/foundation/qor_object.h"

namespace vantrel {

// Any of them may be null.
struct HostObjects {
    Ptr<IDispatch> context;
    Ptr<IDispatch> factory;
    Ptr<IDispatch> console;
};

// Without host objects every call is E_UNEXPECTED. A missing context or factory, and a null answer where an
// object is needed, are E_POINTER.
class HostGateway : public com::Dual<IModelExternalDispatch> {
public:
    STDMETHODIMP console_dump(BSTR message) override;
    STDMETHODIMP factory_Album(IQorDocument* parent, IDispatch** out) override;
    STDMETHODIMP context_realizeSimpleType(ISimpleType* type, IXMLDOMElement* contextNode) override;
    STDMETHODIMP context_copyElement(IXMLDOMDocument* target, IXMLDOMElement* element,
                                     IXMLDOMElement** out) override;
    STDMETHODIMP context_createEventObject(BSTR name, IDispatchEx** out) override;
    STDMETHODIMP context_fireEvent(IDispatchEx* event, VARIANT_BOOL* out) override;
    STDMETHODIMP context_modifyNode(IXMLDOMElement* node) override;
    STDMETHODIMP context_evaluateModelDynValue(BSTR value, IXMLDOMElement* contextElement,
                                               VARIANT* out) override;
    STDMETHODIMP context_isValidZoneName(BSTR zone, VARIANT_BOOL* out) override;
    STDMETHODIMP context_getDefaultTheme(BSTR format, BSTR defaultTheme, BSTR* out) override;
    STDMETHODIMP context_getAccessoryDefaultValue(BSTR format, BSTR theme, BSTR accessory, BSTR defaultValue,
                                                  BSTR* out) override;
    STDMETHODIMP context_documentUsesComponent(IQorDocument* user, BSTR namespaceURI) override;

    // The result is asked for only when there is a place for it.
    HRESULT notifyError(BSTR message, const VARIANT& detail, VARIANT* out) noexcept;
    HRESULT notifyAccessoryValueChange(IDispatch* object, BSTR first, BSTR second) noexcept;

protected:
    HRESULT alert(const Bstr& message) const;

    Loadable<HostObjects> host_;

private:
    template <class... Arguments>
    Variant ask(const wchar_t* method, const Arguments&... arguments) const;
    template <class... Arguments>
    HRESULT tell(const wchar_t* method, const Arguments&... arguments) const noexcept;
    template <class... Arguments>
    HRESULT relay(VARIANT* out, const wchar_t* method, const Arguments&... arguments) const noexcept;
    template <class Interface, class... Arguments>
    HRESULT askForObject(Interface** out, const wchar_t* method,
                         const Arguments&... arguments) const noexcept;
};

}  // namespace vantrel
