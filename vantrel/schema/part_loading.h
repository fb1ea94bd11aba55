// Both sides of the loadXML that the small schema objects have.
#pragma once

#include "vantrel/foundation/dispatch_maps.h"
#include "vantrel/foundation/qor_object.h"
#include "vantrel/foundation/xml.h"

namespace vantrel {

// The whole of a loadXML that refuses a second call. `read` gets the element and loads the state.
template <class State, class Reader>
HRESULT loadOnce(const Loadable<State>& state, IXMLDOMElement* source, Reader&& read) noexcept {
    return guard([&] {
        state.requireUnloaded();
        read(xml::argument(source));
    });
}

// A new object, loaded from an element: `loadPart<AdminPage>(child, nspace)`.
template <class Part, class... Arguments>
Ptr<Part> loadPart(const xml::Element& element, const Arguments&... arguments) {
    Ptr<Part> part = make<Part>();
    call(part, &Part::loadXML, element, arguments...);
    return part;
}

// For a collection that callers see as null until it has something to hold.
template <class Collection>
Collection& madeOnDemand(Ptr<Collection>& collection) {
    if (!collection) collection = make<Collection>();
    return *collection;
}

// For a set of lists: the list of that name, made when there is none.
template <class List>
Ptr<List> listNamed(NamedObjectSet& lists, std::wstring_view name) {
    Ptr<List> list = com::implementation<List>(lists.find(name));
    if (!list) lists.set(name, list = make<List>());
    return list;
}

}  // namespace vantrel
