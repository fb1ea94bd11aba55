#include "platform/com/dual.h"

namespace com::detail {

HRESULT getTypeInfoCount(UINT* count) noexcept {
    return answer(count, [] { return 1; });
}

HRESULT getTypeInfo(TypeInfoSource source, UINT index, ITypeInfo** info) noexcept {
    return answer(info, [&] {
        require(index == 0, DISP_E_BADINDEX);
        return source();
    });
}

HRESULT getIdsOfNames(TypeInfoSource source, LPOLESTR* names, UINT count, DISPID* ids) noexcept {
    return guard([&] {
        require(names && ids && count > 0 && names[0], E_INVALIDARG);
        return source()->GetIDsOfNames(names, count, ids);
    });
}

HRESULT invoke(TypeInfoSource source, IDispatch* self, DISPID member, WORD flags, DISPPARAMS* parameters,
               VARIANT* result, EXCEPINFO* exception, UINT* badArgument) noexcept {
    return guard([&] {
        require(parameters, E_INVALIDARG);
        // Some script hosts ask for the enumerator as a method, though it is declared as a property.
        if (member == DISPID_NEWENUM && flags == DISPATCH_METHOD) flags |= DISPATCH_PROPERTYGET;
        // A script may drop its last reference from a handler that this very call runs.
        const Ptr<IDispatch> alive = self;
        return source()->Invoke(self, member, flags, parameters, result, exception, badArgument);
    });
}

}  // namespace com::detail
