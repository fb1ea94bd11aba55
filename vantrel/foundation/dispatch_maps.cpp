#include "vantrel/foundation/dispatch_maps.h"

namespace vantrel {
namespace {

// A position among the members of an object, which it holds.
class DispExEnum {
public:
    explicit DispExEnum(Ptr<IDispatchEx> owner) : owner_(std::move(owner)) {}

    bool advance() {
        DISPID next = DISPID_UNKNOWN;
        if (call(owner_, &IDispatchEx::GetNextDispID, DWORD{fdexEnumDefault}, id_, &next) != S_OK) {
            return false;
        }
        id_ = next;
        return true;
    }

    Bstr name() const { return get(owner_, &IDispatchEx::GetMemberName, id_); }
    Variant value() const {
        DISPPARAMS none{};
        Variant result;
        com::check(owner_->InvokeEx(id_, LOCALE_USER_DEFAULT, DISPATCH_PROPERTYGET, &none, &result, nullptr,
                                    nullptr));
        return result;
    }

private:
    Ptr<IDispatchEx> owner_;
    DISPID id_ = DISPID_STARTENUM;
};

}  // namespace

HRESULT Enumerable::GetEnumerator(IEnumVARIANT** out) {
    return answer(out, [&] {
        return com::makeEnumVariant([member = DispExEnum(as<IDispatchEx>(this))]() mutable {
            return member.advance() ? std::optional<Variant>(member.name()) : std::nullopt;
        });
    });
}

std::vector<Member<Variant>> membersOf(const Ptr<IDispatchEx>& map) {
    std::vector<Member<Variant>> members;
    for (DispExEnum member(map); map && member.advance();) members.push_back({member.name(), member.value()});
    return members;
}

HRESULT PropertiesMap::get_Item(BSTR name, BSTR* out) {
    return answer(out, [&] { return ensureValue(com::view(name)); });
}

HRESULT PropertiesMap::clear() {
    return guard([&] { eraseAll(); });
}

HRESULT PropertiesMap::setProperty(BSTR name, BSTR value) {
    return guard([&] { assign(com::view(name), std::wstring(com::view(value))); });
}

HRESULT PropertiesMap::setVarProperty(BSTR name, VARIANT* value) {
    return guard([&] {
        require(value, E_POINTER);
        putVariant(com::view(name), *value);
    });
}

HRESULT NamedObjectSet::get_Item(BSTR name, IDispatch** out) {
    return answer(out, [&] { return ensureValue(com::view(name)); });
}

HRESULT NamedObjectSet::setAt(BSTR name, IDispatch* object) {
    return guard([&] { set(com::view(name), object); });
}

HRESULT NamedObjectSet::removeKey(BSTR name) {
    return guard([&] { erase(com::view(name)); });
}

HRESULT NamedObjectSet::clear() {
    return guard([&] { eraseAll(); });
}

HRESULT NamedObjectSet::getAt(BSTR name, IDispatch** out) {
    return guard([&] {
        const std::optional<Ptr<IDispatch>> object = lookup(com::view(name));
        if (object && out) com::store(out, *object);
    });
}

HRESULT NamedObjectSet::removeObjIfIsAt(IDispatch* object, BSTR name) {
    return guard([&] { eraseIfHolds(com::view(name), object); });
}

HRESULT NamedObjectSet::merge(INamedObjectSet* other) {
    return guard([&] {
        require(other, E_INVALIDARG);
        for (DispExEnum member(other); member.advance();) set(member.name(), member.value().toObject());
    });
}

HRESULT BoolPropertiesMap::get_Item(BSTR name, VARIANT_BOOL* out) {
    return answer(out, [&] { return ensureValue(com::view(name)); });
}

HRESULT BoolPropertiesMap::setProperty(BSTR name, VARIANT_BOOL value) {
    return guard([&] { assign(com::view(name), value != VARIANT_FALSE); });
}

}  // namespace vantrel
