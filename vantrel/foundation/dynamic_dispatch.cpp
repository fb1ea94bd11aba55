#include "vantrel/foundation/dynamic_dispatch.h"

namespace vantrel {
namespace {

void convert(const Variant& from, std::wstring& to) { to = com::view(from.toString().get()); }
void convert(const Variant& from, Ptr<IDispatch>& to) { to = from.toObject(); }
void convert(const Variant& from, bool& to) { to = from.convert(VT_BOOL).boolVal == VARIANT_TRUE; }

}  // namespace

template <class Interface, class Entry>
DISPID DynamicDispatch<Interface, Entry>::idOf(std::wstring_view name) const {
    const auto found = ids_.find(name);
    return found == ids_.end() ? DISPID_UNKNOWN : found->second;
}

template <class Interface, class Entry>
DISPID DynamicDispatch<Interface, Entry>::ensure(std::wstring_view name) {
    if (const DISPID known = idOf(name); known != DISPID_UNKNOWN) return known;
    const auto id = static_cast<DISPID>(entries_.size());
    entries_.push_back({.name = std::wstring(name)});
    com::Finally undo([&] { entries_.pop_back(); });
    ids_.emplace(name, id);
    undo.dismiss();
    ++liveCount_;
    return id;
}

// The old value goes last: releasing an object may call back into this map.
template <class Interface, class Entry>
void DynamicDispatch<Interface, Entry>::update(DISPID id, Value value, bool deleted) {
    // A delete may name no member.
    if (!exists(id)) return;
    Entry& entry = entries_[id];
    if (entry.deleted != deleted) deleted ? --liveCount_ : ++liveCount_;
    entry.deleted = deleted;
    std::swap(entry.value, value);
}

template <class Interface, class Entry>
void DynamicDispatch<Interface, Entry>::put(DISPID id, const VARIANT& argument) {
    update(id, {}, false);
    const Variant given = Variant::valueOf(argument);
    if (given.isEmpty() || given.isNull()) return;
    Value value{};
    convert(given, value);
    update(id, std::move(value), false);
}

template <class Interface, class Entry>
auto DynamicDispatch<Interface, Entry>::lookup(std::wstring_view name) const -> std::optional<Value> {
    const DISPID id = idOf(name);
    return isLive(id) ? std::optional(entries_[id].value) : std::nullopt;
}

template <class Interface, class Entry>
void DynamicDispatch<Interface, Entry>::assign(std::wstring_view name, Value value) {
    update(ensure(name), std::move(value), false);
}

template <class Interface, class Entry>
void DynamicDispatch<Interface, Entry>::erase(std::wstring_view name) {
    DeleteMemberByDispID(idOf(name));
}

template <class Interface, class Entry>
void DynamicDispatch<Interface, Entry>::eraseAll() {
    for (DISPID id = 0; exists(id); ++id) DeleteMemberByDispID(id);
}

template <class Interface, class Entry>
HRESULT DynamicDispatch<Interface, Entry>::GetTypeInfoCount(UINT* count) {
    if (!count) return E_INVALIDARG;
    *count = 0;
    return S_OK;
}

template <class Interface, class Entry>
HRESULT DynamicDispatch<Interface, Entry>::GetTypeInfo(UINT index, LCID, ITypeInfo** info) {
    if (!info || index != 1) return E_INVALIDARG;
    *info = nullptr;
    return S_OK;
}

template <class Interface, class Entry>
HRESULT DynamicDispatch<Interface, Entry>::GetIDsOfNames(REFIID, LPOLESTR* names, UINT count, LCID,
                                                         DISPID* ids) {
    return guard([&] {
        require(names && ids, E_INVALIDARG);
        for (UINT index = 0; index < count; ++index) com::check(GetDispID(names[index], 0, ids + index));
    });
}

template <class Interface, class Entry>
HRESULT DynamicDispatch<Interface, Entry>::Invoke(DISPID id, REFIID, LCID locale, WORD flags,
                                                  DISPPARAMS* parameters, VARIANT* result,
                                                  EXCEPINFO* exception, UINT* badArgument) {
    if (badArgument) *badArgument = 0;
    return InvokeEx(id, locale, flags, parameters, result, exception, nullptr);
}

template <class Interface, class Entry>
HRESULT DynamicDispatch<Interface, Entry>::GetDispID(BSTR name, DWORD flags, DISPID* id) {
    if (!id) return E_INVALIDARG;
    *id = DISPID_UNKNOWN;
    if (flags & fdexNameEnsure) return answer(id, [&] { return ensure(com::view(name)); });

    // Scripts test for members all the time, so a miss costs no exception.
    const DISPID found = idOf(com::view(name));
    if (!isLive(found)) return DISP_E_UNKNOWNNAME;
    *id = found;
    return S_OK;
}

template <class Interface, class Entry>
HRESULT DynamicDispatch<Interface, Entry>::getStep(DISPID id, const DISPPARAMS* parameters,
                                                   VARIANT* result) const noexcept {
    if (!result || (parameters && parameters->cArgs != 0)) return E_INVALIDARG;
    *result = {};
    if (!exists(id)) return DISP_E_MEMBERNOTFOUND;
    return answer(result, [&]() -> const Value& { return entries_[id].value; });
}

template <class Interface, class Entry>
HRESULT DynamicDispatch<Interface, Entry>::putStep(DISPID id, const DISPPARAMS* parameters) noexcept {
    return guard([&] {
        require(parameters && parameters->cArgs > 0 && parameters->rgvarg, DISP_E_PARAMNOTOPTIONAL);
        const bool valueIsNamed = parameters->cNamedArgs == 1 && parameters->rgdispidNamedArgs &&
                                  parameters->rgdispidNamedArgs[0] == DISPID_PROPERTYPUT;
        require(parameters->cArgs == 1 || valueIsNamed, DISP_E_PARAMNOTOPTIONAL);
        require(exists(id), DISP_E_MEMBERNOTFOUND);
        put(id, parameters->rgvarg[0]);
    });
}

template <class Interface, class Entry>
HRESULT DynamicDispatch<Interface, Entry>::InvokeEx(DISPID id, LCID locale, WORD flags,
                                                    DISPPARAMS* parameters, VARIANT* result,
                                                    EXCEPINFO* exception, IServiceProvider*) {
    const Ptr<Interface> alive = this;
    HRESULT outcome = E_FAIL;
    bool resultIsSet = false;
    if (flags & DISPATCH_PROPERTYGET) {
        outcome = getStep(id, parameters, result);
        resultIsSet = outcome == S_OK;
    }
    if (flags & (DISPATCH_PROPERTYPUT | DISPATCH_PROPERTYPUTREF)) outcome = putStep(id, parameters);
    if (!(flags & DISPATCH_METHOD)) return outcome;

    if (!isLive(id)) return DISP_E_MEMBERNOTFOUND;
    if constexpr (std::same_as<Value, Ptr<IDispatch>>) {
        if (const Ptr<IDispatch> callee = entries_[id].value) {
            if (resultIsSet) Variant::attach(std::exchange(*result, {}));
            return callee->Invoke(DISPID_VALUE, IID_NULL, locale, flags, parameters, result, exception,
                                  nullptr);
        }
    }
    // Nothing to call. Basic asks for every read as "get or call", so a get stands.
    return resultIsSet ? outcome : DISP_E_MEMBERNOTFOUND;
}

template <class Interface, class Entry>
HRESULT DynamicDispatch<Interface, Entry>::DeleteMemberByName(BSTR name, DWORD) {
    return DeleteMemberByDispID(idOf(com::view(name)));
}

template <class Interface, class Entry>
HRESULT DynamicDispatch<Interface, Entry>::DeleteMemberByDispID(DISPID id) {
    update(id, {}, true);
    return S_OK;
}

template <class Interface, class Entry>
HRESULT DynamicDispatch<Interface, Entry>::GetMemberProperties(DISPID, DWORD, DWORD* properties) {
    if (!properties) return E_INVALIDARG;
    *properties = anyMemberProperties;
    return S_OK;
}

template <class Interface, class Entry>
HRESULT DynamicDispatch<Interface, Entry>::GetMemberName(DISPID id, BSTR* name) {
    if (!name) return E_INVALIDARG;
    if (!isLive(id)) return DISP_E_MEMBERNOTFOUND;
    return answer(name, [&]() -> const std::wstring& { return entries_[id].name; });
}

template <class Interface, class Entry>
HRESULT DynamicDispatch<Interface, Entry>::GetNextDispID(DWORD, DISPID id, DISPID* next) {
    if (!next) return E_INVALIDARG;
    if (id != DISPID_STARTENUM && !exists(id)) return S_FALSE;
    while (exists(++id)) {
        if (!isLive(id)) continue;
        *next = id;
        return S_OK;
    }
    return S_FALSE;
}

template class DynamicDispatch<IPropertiesMap, bstrDynamicEntry>;
template class DynamicDispatch<INamedObjectSet, dispDynamicEntry>;
template class DynamicDispatch<IBoolPropertiesMap, boolDynamicEntry>;

}  // namespace vantrel
