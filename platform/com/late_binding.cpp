/*
 * Reads, writes and calls members of automation objects through IDispatch. A name is first turned
 * into a DISPID; gets, puts and calls then meet in the invokeMember that takes a DISPID, which
 * builds the DISPPARAMS and throws when Invoke fails.
 */
#include "platform/com/late_binding.h"

#include "platform/com/call.h"

namespace com {

DISPID dispatchId(IDispatch* object, const wchar_t* name) {
    require(object, E_POINTER);
    auto* names = const_cast<LPOLESTR>(name);
    DISPID member = DISPID_UNKNOWN;
    check(object->GetIDsOfNames(IID_NULL, &names, 1, LOCALE_USER_DEFAULT, &member));
    return member;
}

HRESULT invokeMember(IDispatch* object, DISPID member, WORD flags, std::span<Variant> packed,
                     VARIANT* result) {
    require(object, E_POINTER);
    // Held because the callee may make the caller drop its own pointer during the call.
    const Ptr<IDispatch> callee = object;
    // IDispatch wants the new value of a put as a named argument with this id, so a put of one
    // value has cArgs 1 and cNamedArgs 1.
    DISPID put = DISPID_PROPERTYPUT;
    const bool isPut = flags & (DISPATCH_PROPERTYPUT | DISPATCH_PROPERTYPUTREF);
    DISPPARAMS parameters{packed.empty() ? nullptr : packed.data(), isPut ? &put : nullptr,
                          static_cast<UINT>(packed.size()), isPut ? 1U : 0U};
    const Deferral::CallOut callOut;
    return check(
        callee->Invoke(member, IID_NULL, LOCALE_USER_DEFAULT, flags, &parameters, result, nullptr, nullptr));
}

HRESULT invokeMember(const Ptr<IDispatch>& object, const wchar_t* name, WORD flags, std::span<Variant> packed,
                     VARIANT* result) {
    // The lookup is a call out too, and may make the caller drop the pointer it gave us.
    const Ptr<IDispatch> callee = object.get();
    return invokeMember(callee.get(), dispatchId(callee.get(), name), flags, packed, result);
}

Variant getProperty(const Ptr<IDispatch>& object, const wchar_t* name) {
    Variant value;
    invokeMember(object, name, DISPATCH_PROPERTYGET, {}, &value);
    return value;
}

Variant getProperty(const Ptr<IDispatch>& object, DISPID member) {
    Variant value;
    invokeMember(object.get(), member, DISPATCH_PROPERTYGET, {}, &value);
    return value;
}

void putProperty(const Ptr<IDispatch>& object, const wchar_t* name, Variant value) {
    putProperty(object, dispatchId(object.get(), name), std::move(value));
}

void putProperty(const Ptr<IDispatch>& object, DISPID member, Variant value) {
    const auto put = [&](WORD flags) { invokeMember(object.get(), member, flags, {&value, 1}, nullptr); };
    const bool isReference =
        value.vt == VT_DISPATCH || value.vt == VT_UNKNOWN || (value.vt & (VT_ARRAY | VT_BYREF));
    // Any failure of the put by reference leads on to the plain put, which then decides the
    // outcome. A VT_I4 goes straight to the plain put, while an array is tried by reference first.
    if (isReference && SUCCEEDED(guard([&] { put(DISPATCH_PROPERTYPUTREF); }))) return;
    put(DISPATCH_PROPERTYPUT);
}

DISPID ensureMember(const Ptr<IDispatchEx>& object, const Bstr& name) {
    // Case counts here: when only "Name" exists, asking for "name" creates a second member.
    return get(object, &IDispatchEx::GetDispID, name, DWORD{fdexNameCaseSensitive | fdexNameEnsure});
}

}  // namespace com
