#include "vantrel/schema/simple_type_dispatch.h"

namespace vantrel {
namespace {

// The properties follow Item without a gap; the inherited methods have ids far beyond them.
constexpr DISPID firstProperty = 2;

std::vector<Bstr> readMemberNames() {
    ITypeInfo* info = com::typeInfo<ISimpleType>();
    std::vector<Bstr> names;
    for (DISPID id = firstProperty;; ++id) {
        Bstr name;
        if (FAILED(info->GetDocumentation(id, name.put(), nullptr, nullptr, nullptr))) return names;
        names.push_back(std::move(name));
    }
}

}  // namespace

const Bstr* simpleTypeMemberName(DISPID id) {
    static const std::vector<Bstr> names = readMemberNames();
    return id >= firstProperty && id - firstProperty < std::ssize(names) ? &names[id - firstProperty]
                                                                         : nullptr;
}

HRESULT nextSimpleTypeMember(DISPID id, DISPID* next) noexcept {
    return guard([&] {
        require(next, E_POINTER);
        if (id != DISPID_STARTENUM && !simpleTypeMemberName(id)) return S_FALSE;
        const DISPID following = id == DISPID_STARTENUM ? firstProperty : id + 1;
        if (!simpleTypeMemberName(following)) return S_FALSE;
        *next = following;
        return S_OK;
    });
}

Variant readMember(IDispatchEx* object, BSTR name) {
    const DISPID id = get(object, &IDispatchEx::GetDispID, name, DWORD{0});
    DISPPARAMS none{};
    EXCEPINFO exception{};
    Variant value;
    const HRESULT result = object->InvokeEx(id, 0, DISPATCH_PROPERTYGET, &none, &value, &exception, nullptr);
    // Dispatch wraps the getter's own failure, which is a bare HRESULT with no text to free.
    com::check(result == DISP_E_EXCEPTION && FAILED(exception.scode) ? exception.scode : result);
    return value;
}

}  // namespace vantrel
