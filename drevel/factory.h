#pragma once

#include "platform/com/html_interfaces.h"
#include "platform/com/object.h"

namespace drevel {

// What a page creates and imports as a namespace: it declares the tag "editor" and makes its behaviour.
class Factory final : public com::Object<Factory, IObjectWithSite, IElementBehaviorFactory,
                                         IElementNamespaceFactory, IElementNamespaceFactoryCallback> {
public:
    // IObjectWithSite
    STDMETHODIMP SetSite(IUnknown* site) override;
    STDMETHODIMP GetSite(REFIID id, void** out) override;

    // IElementBehaviorFactory
    STDMETHODIMP FindBehavior(BSTR name, BSTR url, IElementBehaviorSite* site,
                              IElementBehavior** out) override;

    // IElementNamespaceFactory
    STDMETHODIMP Create(IElementNamespace* elementNamespace) override;

    // IElementNamespaceFactoryCallback
    STDMETHODIMP Resolve(BSTR, BSTR, BSTR, IElementNamespace*) override { return E_FAIL; }

private:
    com::Ptr<IUnknown> site_;
};

}  // namespace drevel
