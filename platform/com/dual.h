// IDispatch for a dual interface, served from this module's type library.
#pragma once

#include "platform/com/call.h"
#include "platform/com/module.h"

namespace com {

template <class Interface>
ITypeInfo* typeInfo() {
    static ITypeInfo* const info = module::loadTypeInfo(iid<Interface>());
    return info;
}

namespace detail {

// The four methods of IDispatch, compiled once for all interfaces.
using TypeInfoSource = ITypeInfo* (*)();
HRESULT getTypeInfoCount(UINT* count) noexcept;
HRESULT getTypeInfo(TypeInfoSource source, UINT index, ITypeInfo** info) noexcept;
HRESULT getIdsOfNames(TypeInfoSource source, LPOLESTR* names, UINT count, DISPID* ids) noexcept;
HRESULT invoke(TypeInfoSource source, IDispatch* self, DISPID member, WORD flags, DISPPARAMS* parameters,
               VARIANT* result, EXCEPINFO* exception, UINT* badArgument) noexcept;

}  // namespace detail

// Scripts see the members of Described, which may be a base of the interface.
template <class Interface, class Described = Interface>
class Dual : public Interface {
public:
    using Implements = Interface;

    STDMETHODIMP GetTypeInfoCount(UINT* count) override { return detail::getTypeInfoCount(count); }
    STDMETHODIMP GetTypeInfo(UINT index, LCID, ITypeInfo** info) override {
        return detail::getTypeInfo(typeInfo<Described>, index, info);
    }
    STDMETHODIMP GetIDsOfNames(REFIID, LPOLESTR* names, UINT count, LCID, DISPID* ids) override {
        return detail::getIdsOfNames(typeInfo<Described>, names, count, ids);
    }
    STDMETHODIMP Invoke(DISPID member, REFIID, LCID, WORD flags, DISPPARAMS* parameters, VARIANT* result,
                        EXCEPINFO* exception, UINT* badArgument) override {
        return detail::invoke(typeInfo<Described>, this, member, flags, parameters, result, exception,
                              badArgument);
    }
};

}  // namespace com
