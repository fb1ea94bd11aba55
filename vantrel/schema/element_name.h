// A prefixed name, resolved against the prefixes that a document knows.
#pragma once

#include "vantrel/foundation/qor_object.h"

namespace vantrel {

class ElementName final : public QorObject<ElementName, L"elementName", IElementName, IElementNameConstruct> {
public:
    STDMETHODIMP get_baseName(BSTR* out) override;
    STDMETHODIMP get_namespace(BSTR* out) override;
    STDMETHODIMP get_namespaceURI(BSTR* out) override { return get_namespace(out); }

    STDMETHODIMP splitName(BSTR prefixedName, VARIANT defaultNamespace, IQorDocument* source) override;

private:
    std::wstring baseName_;
    std::wstring namespace_;
};

}  // namespace vantrel
