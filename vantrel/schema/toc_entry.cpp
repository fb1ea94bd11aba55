/*
 * Reads one table of contents entry: first the attributes of its own element, then the name and
 * value of each tocAttribute child into a map.
 */
#include "vantrel/schema/toc_entry.h"

#include "vantrel/schema/part_loading.h"

namespace vantrel {

// A second call reads again, and adds to the block attributes.
HRESULT TocEntry::loadXML(IXMLDOMElement* source) {
    return guard([&] {
        const xml::Element element = xml::argument(source);
        // Replaces the whole state except the map of block attributes. The argument is built
        // before load runs, so state_ in it still means the earlier state.
        State& state = state_.load({.name = element.attribute(L"name"),
                                    .title = element.attribute(L"title"),
                                    .container = element.optionalAttribute(L"container"),
                                    .condition = element.optionalAttribute(L"condition"),
                                    .active = !element.isFalse(L"active"),
                                    .blockAttributes = state_ ? state_->blockAttributes : nullptr});
        for (const xml::Element& child : element.children()) {
            if (!child.is(ns::component, L"tocAttribute")) continue;
            // The map is made for the first tocAttribute, so an entry without one keeps it null.
            madeOnDemand(state.blockAttributes).assign(child.attribute(L"name"), child.attribute(L"value"));
        }
    });
}

}  // namespace vantrel
