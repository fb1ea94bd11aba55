// Calls on automation objects by member name. A null object is E_POINTER.
#pragma once

#include <algorithm>
#include <array>
#include <span>

#include "platform/com/variant.h"

namespace com {

// Arguments in the order IDispatch wants them: last first.
template <class... Arguments>
std::array<Variant, sizeof...(Arguments)> packArguments(const Arguments&... arguments) {
    std::array<Variant, sizeof...(Arguments)> packed{Variant(arguments)...};
    std::ranges::reverse(packed);
    return packed;
}

DISPID dispatchId(IDispatch* object, const wchar_t* name);

// The result may be null, which tells the callee that none is wanted. Returns the success code.
HRESULT invokeMember(IDispatch* object, DISPID member, WORD flags, std::span<Variant> packed,
                     VARIANT* result);

// The name is looked up on every call: a script may have replaced the member.
HRESULT invokeMember(const Ptr<IDispatch>& object, const wchar_t* name, WORD flags, std::span<Variant> packed,
                     VARIANT* result);

template <class... Arguments>
Variant invoke(const Ptr<IDispatch>& object, const wchar_t* method, const Arguments&... arguments) {
    auto packed = packArguments(arguments...);
    Variant result;
    invokeMember(object, method, DISPATCH_METHOD, packed, &result);
    return result;
}

template <class... Arguments>
HRESULT invokeWithoutResult(const Ptr<IDispatch>& object, const wchar_t* method,
                            const Arguments&... arguments) {
    auto packed = packArguments(arguments...);
    return invokeMember(object, method, DISPATCH_METHOD, packed, nullptr);
}

Variant getProperty(const Ptr<IDispatch>& object, const wchar_t* name);
Variant getProperty(const Ptr<IDispatch>& object, DISPID member);

// An object is put by reference where the property allows it.
void putProperty(const Ptr<IDispatch>& object, const wchar_t* name, Variant value);
void putProperty(const Ptr<IDispatch>& object, DISPID member, Variant value);

// The id of a member of an expandable object, which is created when it is missing.
DISPID ensureMember(const Ptr<IDispatchEx>& object, const Bstr& name);

}  // namespace com
