// An object whose members are made on demand. DISPIDs are given out from 0 in order of creation; a deleted
// member is only marked, so that its name gets the same id again. Names are always case-sensitive.
#pragma once

#include <unordered_map>
#include <vector>

#include "vantrel/foundation/interfaces.h"
#include "vantrel/foundation/statistics.h"

namespace vantrel {

// Everything that a member can do: what GetMemberProperties answers.
inline constexpr DWORD anyMemberProperties = fdexPropCanGet | fdexPropCanPut | fdexPropCanPutRef |
                                             fdexPropCanCall | fdexPropCanConstruct | fdexPropCanSourceEvents;

template <class V, Word key>
struct DynamicEntry : Counted<DynamicEntry<V, key>, key> {
    using Value = V;

    std::wstring name;
    Value value{};
    bool deleted = false;
};

using bstrDynamicEntry = DynamicEntry<std::wstring, L"bstrDynamicEntry">;
using dispDynamicEntry = DynamicEntry<Ptr<IDispatch>, L"dispDynamicEntry">;
using boolDynamicEntry = DynamicEntry<bool, L"boolDynamicEntry">;

template <class Interface, class Entry>
class DynamicDispatch : public Interface {
public:
    using Implements = Interface;
    using Value = typename Entry::Value;

    STDMETHODIMP GetTypeInfoCount(UINT* count) override;
    STDMETHODIMP GetTypeInfo(UINT index, LCID, ITypeInfo** info) override;
    STDMETHODIMP GetIDsOfNames(REFIID, LPOLESTR* names, UINT count, LCID, DISPID* ids) override;
    STDMETHODIMP Invoke(DISPID id, REFIID, LCID locale, WORD flags, DISPPARAMS* parameters, VARIANT* result,
                        EXCEPINFO* exception, UINT* badArgument) override;

    STDMETHODIMP GetDispID(BSTR name, DWORD flags, DISPID* id) override;
    STDMETHODIMP InvokeEx(DISPID id, LCID locale, WORD flags, DISPPARAMS* parameters, VARIANT* result,
                          EXCEPINFO* exception, IServiceProvider*) override;
    STDMETHODIMP DeleteMemberByName(BSTR name, DWORD) override;
    STDMETHODIMP DeleteMemberByDispID(DISPID id) override;
    STDMETHODIMP GetMemberProperties(DISPID, DWORD, DWORD* properties) override;
    STDMETHODIMP GetMemberName(DISPID id, BSTR* name) override;
    STDMETHODIMP GetNextDispID(DWORD, DISPID id, DISPID* next) override;
    STDMETHODIMP GetNameSpaceParent(IUnknown**) override { return E_NOTIMPL; }

    // For the owner. None of these makes a member by reading it.
    bool empty() const noexcept { return liveCount_ == 0; }
    std::optional<Value> lookup(std::wstring_view name) const;
    void assign(std::wstring_view name, Value value);
    void erase(std::wstring_view name);
    void eraseAll();

protected:
    // Reads as Item does: an unknown name becomes a member.
    Value ensureValue(std::wstring_view name) { return entries_[ensure(name)].value; }
    void putVariant(std::wstring_view name, const VARIANT& value) { put(ensure(name), value); }

private:
    struct NameHash : std::hash<std::wstring_view> {
        using is_transparent = void;
    };

    DISPID idOf(std::wstring_view name) const;
    DISPID ensure(std::wstring_view name);
    bool exists(DISPID id) const noexcept { return static_cast<std::size_t>(id) < entries_.size(); }
    bool isLive(DISPID id) const noexcept { return exists(id) && !entries_[id].deleted; }

    void update(DISPID id, Value value, bool deleted);
    void put(DISPID id, const VARIANT& argument);
    HRESULT getStep(DISPID id, const DISPPARAMS* parameters, VARIANT* result) const noexcept;
    HRESULT putStep(DISPID id, const DISPPARAMS* parameters) noexcept;

    std::vector<Entry> entries_;
    std::unordered_map<std::wstring, DISPID, NameHash, std::equal_to<>> ids_;
    std::size_t liveCount_ = 0;
};

extern template class DynamicDispatch<IPropertiesMap, bstrDynamicEntry>;
extern template class DynamicDispatch<INamedObjectSet, dispDynamicEntry>;
extern template class DynamicDispatch<IBoolPropertiesMap, boolDynamicEntry>;

}  // namespace vantrel
