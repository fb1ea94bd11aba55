// Named strings, objects and booleans, which scripts see as the properties of one object.
#pragma once

#include "vantrel/foundation/dynamic_dispatch.h"

namespace vantrel {

// For any class that answers IDispatchEx: enumerates its live member names.
class Enumerable : public com::Dual<IEnumerable> {
public:
    STDMETHODIMP GetEnumerator(IEnumVARIANT** out) override;
};

class PropertiesMap final
    : public com::Object<PropertiesMap, DynamicDispatch<IPropertiesMap, bstrDynamicEntry>,
                         IPropertiesMapConstruct, Enumerable, Counted<PropertiesMap, L"propertiesMap">> {
public:
    STDMETHODIMP get_Item(BSTR name, BSTR* out) override;

    STDMETHODIMP clear() override;
    STDMETHODIMP setProperty(BSTR name, BSTR value) override;
    STDMETHODIMP setVarProperty(BSTR name, VARIANT* value) override;
};

class NamedObjectSet final
    : public com::Object<NamedObjectSet, DynamicDispatch<INamedObjectSet, dispDynamicEntry>,
                         INamedObjectSetConstruct, Enumerable, Counted<NamedObjectSet, L"namedObjectSet">> {
public:
    STDMETHODIMP get_Item(BSTR name, IDispatch** out) override;

    STDMETHODIMP setAt(BSTR name, IDispatch* object) override;
    STDMETHODIMP removeKey(BSTR name) override;
    STDMETHODIMP clear() override;
    STDMETHODIMP getAt(BSTR name, IDispatch** out) override;
    STDMETHODIMP removeObjIfIsAt(IDispatch* object, BSTR name) override;
    STDMETHODIMP merge(INamedObjectSet* other) override;

    template <com::ObjectPointer Source>
    void set(std::wstring_view name, const Source& object) {
        assign(name, as<IDispatch>(object));
    }

    // Null when there is no such member or it does not answer Interface.
    template <class Interface = IDispatch>
    Ptr<Interface> find(std::wstring_view name) const {
        return tryAs<Interface>(lookup(name).value_or(nullptr));
    }

    template <com::ObjectPointer Source>
    void eraseIfHolds(std::wstring_view name, const Source& object) {
        if (com::sameObject(find(name), object)) erase(name);
    }
};

class BoolPropertiesMap final
    : public com::Object<BoolPropertiesMap, DynamicDispatch<IBoolPropertiesMap, boolDynamicEntry>,
                         IBoolPropertiesMapConstruct, Enumerable> {
public:
    STDMETHODIMP get_Item(BSTR name, VARIANT_BOOL* out) override;

    STDMETHODIMP setProperty(BSTR name, VARIANT_BOOL value) override;
};

template <class Value>
struct Member {
    Bstr name;
    Value value;
};

// A copy of a map's live members in DISPID order, safe to walk while calling out. A null map is empty.
std::vector<Member<Variant>> membersOf(const Ptr<IDispatchEx>& map);

// The same for a set of objects. A member that does not answer Interface is left out: reading an unknown name
// through Item leaves an empty one, and scripts can assign anything.
template <class Interface = IDispatch>
std::vector<Member<Ptr<Interface>>> objectsOf(const Ptr<INamedObjectSet>& set) {
    std::vector<Member<Ptr<Interface>>> objects;
    for (Member<Variant>& member : membersOf(set)) {
        Ptr<Interface> object = member.value.tryObject<Interface>();
        if (object) objects.push_back({std::move(member.name), std::move(object)});
    }
    return objects;
}

}  // namespace vantrel
