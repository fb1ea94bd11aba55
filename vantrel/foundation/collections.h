// The lists and sets that Vantrel hands to its callers.
#pragma once

#include <vector>

#include "vantrel/foundation/collection_storage.h"
#include "vantrel/foundation/statistics.h"

namespace vantrel {

// The read interface of a collection, and what its owner fills it with.
template <class Interface, class Storage>
class Collection : public com::Dual<Interface> {
protected:
    using Item = typename Storage::Item;
    using Raw = decltype(Item().get());

public:
    STDMETHODIMP get__NewEnum(IUnknown** out) override;
    STDMETHODIMP get_Item(LONG index, Raw* out) override;
    STDMETHODIMP get_Count(LONG* out) override;
    STDMETHODIMP get_length(LONG* out) override { return get_Count(out); }

    std::size_t size() const noexcept { return storage_.size(); }
    bool empty() const noexcept { return size() == 0; }

    // These take any object pointer, or any string. A list appends, and erases the first occurrence.
    template <class Value>
    void insert(const Value& value) {
        storage_.add(toItem(value));
    }
    template <class Value>
    void erase(const Value& value) {
        storage_.remove(toItem(value));
    }
    void eraseAll() { storage_.clear(); }

protected:
    // An index below zero means the first item; one past the end is E_FAIL.
    std::size_t position(LONG index) const;
    void mergeFrom(Interface* other);

    Storage storage_;

private:
    template <class Value>
    static Item toItem(const Value& value) {
        if constexpr (com::ObjectPointer<Value>) {
            return as<IDispatch>(value);
        } else {
            return value;
        }
    }
};

using ObjectListBase = Collection<IObjectList, ListStorage<Ptr<IDispatch>>>;
using ObjectSetBase = Collection<IObjectSet, SetStorage<Ptr<IDispatch>>>;
using StringListBase = Collection<IStringList, ListStorage<Bstr>>;
using StringSetBase = Collection<IStringSet, SetStorage<Bstr>>;

extern template class Collection<IObjectList, ListStorage<Ptr<IDispatch>>>;
extern template class Collection<IObjectSet, SetStorage<Ptr<IDispatch>>>;
extern template class Collection<IStringList, ListStorage<Bstr>>;
extern template class Collection<IStringSet, SetStorage<Bstr>>;

class ObjectList final : public com::Object<ObjectList, ObjectListBase, IObjectListConstruct,
                                            Counted<ObjectList, L"objectList">> {
public:
    STDMETHODIMP add(IDispatch* object) override;
    STDMETHODIMP clear() override;
    STDMETHODIMP removeFirstOccOf(IDispatch* object) override;
    STDMETHODIMP merge(IObjectList* other) override;
    STDMETHODIMP replaceAt(LONG index, IDispatch* object, IDispatch** replaced) override;
};

class ObjectSet final
    : public com::Object<ObjectSet, ObjectSetBase, IObjectSetConstruct, Counted<ObjectSet, L"objectSet">> {
public:
    STDMETHODIMP add(IDispatch* object) override;
    STDMETHODIMP clear() override;
    STDMETHODIMP remove(IDispatch* object) override;
};

class StringList final : public com::Object<StringList, StringListBase, IStringListConstruct,
                                            Counted<StringList, L"stringList">> {
public:
    STDMETHODIMP isInList(BSTR text, LONG* out) override;
    STDMETHODIMP isInListNoCase(BSTR text, VARIANT_BOOL* out) override;

    STDMETHODIMP add(BSTR text) override;
    STDMETHODIMP clear() override;
    STDMETHODIMP removeFirstOccOf(BSTR text) override;
    STDMETHODIMP merge(IStringList* other) override;
};

class StringSet final : public com::Object<StringSet, StringSetBase, IStringSetConstruct> {
public:
    STDMETHODIMP isInSet(BSTR text, LONG* out) override;

    STDMETHODIMP add(BSTR text) override;
    STDMETHODIMP clear() override;
    STDMETHODIMP remove(BSTR text) override;
    STDMETHODIMP merge(IStringSet* other) override;
};

// A copy of a list or set of objects, safe to walk while calling out. A null collection is empty; an item
// that does not answer Interface is null.
template <class Interface = IDispatch, com::ObjectPointer Source>
std::vector<Ptr<Interface>> itemsOf(const Source& source) {
    std::vector<Ptr<Interface>> items;
    if (auto* collection = com::raw(source)) {
        LONG count = 0;
        com::check(collection->get_Count(&count));
        for (LONG index = 0; index < count; ++index) {
            Ptr<IDispatch> item;
            com::check(collection->get_Item(index, item.put()));
            items.push_back(tryAs<Interface>(item));
        }
    }
    return items;
}

// The same for a list or set of strings.
std::vector<Bstr> stringsOf(const Ptr<IStringList>& list);
std::vector<Bstr> stringsOf(const Ptr<IStringSet>& set);

}  // namespace vantrel
