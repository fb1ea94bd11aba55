#include "vantrel/foundation/collections.h"

#include "vantrel/foundation/conversions.h"

namespace vantrel {

template <class Interface, class Storage>
HRESULT Collection<Interface, Storage>::get__NewEnum(IUnknown** out) {
    return answer(out, [&] {
        return com::makeEnumVariant([self = Ptr(this), position = typename Storage::Position()]() mutable {
            const Item* item = self->storage_.next(position);
            return item ? std::optional<Variant>(*item) : std::nullopt;
        });
    });
}

template <class Interface, class Storage>
HRESULT Collection<Interface, Storage>::get_Item(LONG index, Raw* out) {
    if (!out) return E_POINTER;
    return answer(out, [&] { return storage_.at(position(index)); });
}

template <class Interface, class Storage>
HRESULT Collection<Interface, Storage>::get_Count(LONG* out) {
    return answer(out, [&] { return size(); });
}

template <class Interface, class Storage>
std::size_t Collection<Interface, Storage>::position(LONG index) const {
    const auto place = static_cast<std::size_t>(std::max(index, 0L));
    require(place < size(), E_FAIL);
    return place;
}

template <class Interface, class Storage>
void Collection<Interface, Storage>::mergeFrom(Interface* other) {
    require(other, E_INVALIDARG);
    const auto items = as<IEnumVARIANT>(get(other, &Interface::get__NewEnum));
    // A list that is merged into itself would meet what it appends.
    for (std::size_t left = com::sameObject(other, this) ? size() : SIZE_MAX; left > 0; --left) {
        const std::optional<Variant> item = com::nextItem(items);
        if (!item) return;
        if constexpr (std::same_as<Item, Bstr>) {
            // Converting a string would turn a null one into an empty one.
            insert(item->vt == VT_BSTR ? item->bstrVal : item->toString().get());
        } else {
            insert(item->toObject());
        }
    }
}

template class Collection<IObjectList, ListStorage<Ptr<IDispatch>>>;
template class Collection<IObjectSet, SetStorage<Ptr<IDispatch>>>;
template class Collection<IStringList, ListStorage<Bstr>>;
template class Collection<IStringSet, SetStorage<Bstr>>;

// clang-format off
HRESULT ObjectList::add(IDispatch* object) { return guard([&] { insert(object); }); }
HRESULT ObjectList::clear() { return guard([&] { eraseAll(); }); }
HRESULT ObjectList::removeFirstOccOf(IDispatch* object) { return guard([&] { erase(object); }); }
HRESULT ObjectList::merge(IObjectList* other) { return guard([&] { mergeFrom(other); }); }

HRESULT ObjectSet::add(IDispatch* object) { return guard([&] { insert(object); }); }
HRESULT ObjectSet::clear() { return guard([&] { eraseAll(); }); }
HRESULT ObjectSet::remove(IDispatch* object) { return guard([&] { erase(object); }); }

HRESULT StringList::add(BSTR text) { return guard([&] { insert(text); }); }
HRESULT StringList::clear() { return guard([&] { eraseAll(); }); }
HRESULT StringList::removeFirstOccOf(BSTR text) { return guard([&] { erase(text); }); }
HRESULT StringList::merge(IStringList* other) { return guard([&] { mergeFrom(other); }); }

HRESULT StringSet::add(BSTR text) { return guard([&] { insert(text); }); }
HRESULT StringSet::clear() { return guard([&] { eraseAll(); }); }
HRESULT StringSet::remove(BSTR text) { return guard([&] { erase(text); }); }
HRESULT StringSet::merge(IStringSet* other) { return guard([&] { mergeFrom(other); }); }
// clang-format on

HRESULT ObjectList::replaceAt(LONG index, IDispatch* object, IDispatch** replaced) {
    return answer(replaced, [&] {
        Ptr<IDispatch>& item = storage_.at(position(index));
        require(replaced, E_POINTER);
        return std::exchange(item, object);
    });
}

HRESULT StringList::isInList(BSTR text, LONG* out) {
    return answer(out, [&] {
        return storage_.any([wanted = Bstr(text)](const Bstr& item) { return item == wanted; });
    });
}

HRESULT StringList::isInListNoCase(BSTR text, VARIANT_BOOL* out) {
    return answer(out, [&] {
        return storage_.any([&](const Bstr& item) {
            return item.isNull() == !text && equalsIgnoringCase(item, com::view(text));
        });
    });
}

HRESULT StringSet::isInSet(BSTR text, LONG* out) {
    return answer(out, [&] { return storage_.contains(text); });
}

template <class Interface>
static std::vector<Bstr> copyStrings(const Ptr<Interface>& collection) {
    std::vector<Bstr> strings;
    const LONG count = collection ? get(collection, &Interface::get_Count) : 0;
    strings.reserve(count);
    for (LONG index = 0; index < count; ++index) {
        strings.push_back(get(collection, &Interface::get_Item, index));
    }
    return strings;
}

std::vector<Bstr> stringsOf(const Ptr<IStringList>& list) { return copyStrings(list); }
std::vector<Bstr> stringsOf(const Ptr<IStringSet>& set) { return copyStrings(set); }

}  // namespace vantrel
