// How scripts reach a simple type: a fixed set of members, those of ISimpleType's type information, which
// they can also enumerate and read by a name known only at run time.
#pragma once

#include "vantrel/foundation/dynamic_dispatch.h"

namespace vantrel {

// Null for anything but a property that enumeration yields.
const Bstr* simpleTypeMemberName(DISPID id);
HRESULT nextSimpleTypeMember(DISPID id, DISPID* next) noexcept;
Variant readMember(IDispatchEx* object, BSTR name);

template <class Interface>
class SimpleTypeDispatch : public com::Dual<Interface, ISimpleType> {
public:
    STDMETHODIMP GetDispID(BSTR name, DWORD, DISPID* id) override {
        if (!id) return E_POINTER;
        OLECHAR empty[] = L"";
        if (!name) name = empty;
        return this->GetIDsOfNames(IID_NULL, &name, 1, LOCALE_SYSTEM_DEFAULT, id);
    }
    STDMETHODIMP InvokeEx(DISPID id, LCID locale, WORD flags, DISPPARAMS* parameters, VARIANT* result,
                          EXCEPINFO* exception, IServiceProvider*) override {
        return this->Invoke(id, IID_NULL, locale, flags, parameters, result, exception, nullptr);
    }
    STDMETHODIMP DeleteMemberByName(BSTR, DWORD) override { return E_UNEXPECTED; }
    STDMETHODIMP DeleteMemberByDispID(DISPID) override { return E_UNEXPECTED; }
    STDMETHODIMP GetMemberProperties(DISPID, DWORD, DWORD* out) override {
        return answer(out, [] { return anyMemberProperties; });
    }
    STDMETHODIMP GetMemberName(DISPID id, BSTR* out) override {
        return answer(out, [&] {
            const Bstr* name = simpleTypeMemberName(id);
            require(name, DISP_E_UNKNOWNNAME);
            return *name;
        });
    }
    STDMETHODIMP GetNextDispID(DWORD, DISPID id, DISPID* next) override {
        return nextSimpleTypeMember(id, next);
    }
    STDMETHODIMP GetNameSpaceParent(IUnknown**) override { return E_NOTIMPL; }

    STDMETHODIMP get_Item(BSTR name, VARIANT* out) override {
        return answer(out, [&] { return readMember(this, name); });
    }
};

}  // namespace vantrel
