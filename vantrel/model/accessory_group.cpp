/*
 * Loads a group of accessory items from XML and resolves them against the model. The readers first
 * flatten the items, then sort them by kind: accessoryOf looks up an accessory, and stepOf gives
 * the name of a group to go on to. get_accessories and get_accessorySteps stay within this group,
 * while fillAccessorySet follows the steps recursively and shares the caller's two sets across all
 * levels.
 */
#include "vantrel/model/accessory_group.h"

#include "vantrel/foundation/model_access.h"
#include "vantrel/model/accessory_group_item.h"
#include "vantrel/schema/part_loading.h"

namespace vantrel {
namespace {

using Kind = AccessoryGroupItem::Kind;

// Every blank cuts, so the empty string is a location too.
Ptr<StringSet> splitLocations(std::wstring_view text) {
    Ptr<StringSet> locations = make<StringSet>();
    for (;;) {
        const std::size_t blank = text.find(L' ');
        // The piece goes in before the end is tested, because the last one has no blank after it.
        // Two blanks between a and b give a, the empty string and b.
        locations->insert(text.substr(0, blank));
        if (blank == std::wstring_view::npos) return locations;
        text.remove_prefix(blank + 1);
    }
}

std::optional<Bstr> stepOf(const Ptr<IAccessoryGroupItem>& item) {
    // Nothing means that the item is no step; a step with an empty name still gives a value.
    if (AccessoryGroupItem::kindOf(item) != Kind::step) return std::nullopt;
    return get(item, &IAccessoryGroupItem::get_name);
}

}  // namespace

HRESULT AccessoryGroup::loadXML(IXMLDOMElement* source, IQorDocument* document, BSTR sourceNamespace,
                                BSTR forcedFormat) {
    return loadOnce(state_, source, [&](const xml::Element& element) {
        // The state is built on the side and handed over at the end, so a child that throws leaves
        // no half-filled group. Any forced format that is not null wins over the attribute, even
        // an empty one.
        State state{.name = element.attribute(L"name"),
                    .namespaceURI = std::wstring(com::view(sourceNamespace)),
                    .title = element.attribute(L"title"),
                    .subtitle = element.attribute(L"subtitle"),
                    .format = forcedFormat ? forcedFormat : element.attribute(L"format"),
                    .locations = splitLocations(element.attribute(L"locations")),
                    .items = make<ObjectList>()};
        for (const xml::Element& child : element.children()) {
            // Reading an element of no known type throws, so foreign children are filtered out
            // here and do not fail the load.
            if (!AccessoryGroupItem::kindOf(child)) continue;
            state.items->insert(AccessoryGroupItem::from(child, document, sourceNamespace));
        }
        state_.load(std::move(state));
    });
}

std::vector<Ptr<IAccessoryGroupItem>> AccessoryGroup::flatItems() const {
    std::vector<Ptr<IAccessoryGroupItem>> flat;
    for (const auto& item : itemsOf<IAccessoryGroupItem>(state_->items)) {
        // One level is enough: an HTML item already holds everything below it as a flat list
        // without further HTML items.
        if (AccessoryGroupItem::kindOf(item) == Kind::html) {
            const Ptr<IObjectList> nested = get(item, &IAccessoryGroupItem::get_accessoryGroupItems);
            std::ranges::move(itemsOf<IAccessoryGroupItem>(nested), std::back_inserter(flat));
        } else {
            flat.push_back(item);
        }
    }
    return flat;
}

Ptr<IAccessory> AccessoryGroup::accessoryOf(const Ptr<IAccessoryGroupItem>& item,
                                            const Ptr<IModel>& model) const {
    // The kind must be tested first, because the two getters below fail for an item of another
    // kind.
    if (AccessoryGroupItem::kindOf(item) != Kind::accessory) return nullptr;
    return get(model, &IModel::getAccessoryByName, state_->format,
               get(item, &IAccessoryGroupItem::get_baseName), get(item, &IAccessoryGroupItem::get_namespace));
}

HRESULT AccessoryGroup::get_accessories(IObjectList** out) {
    return answer(out, [&] {
        const auto items = flatItems();
        const Ptr<IModel> model = getModel();
        Ptr<ObjectList> accessories = make<ObjectList>();
        for (const auto& item : items) {
            // A reference to an accessory that the model lacks is left out without an error.
            if (const Ptr<IAccessory> accessory = accessoryOf(item, model)) accessories->insert(accessory);
        }
        return accessories;
    });
}

HRESULT AccessoryGroup::get_accessorySteps(IStringList** out) {
    return answer(out, [&] {
        Ptr<StringList> steps = make<StringList>();
        for (const auto& item : flatItems()) {
            if (const std::optional<Bstr> step = stepOf(item)) steps->insert(*step);
        }
        return steps;
    });
}

HRESULT AccessoryGroup::fillAccessorySet(IObjectSetConstruct* accessories, IStringSetConstruct* expandedSteps,
                                         IModel* model) {
    return guard([&] {
        // Each step followed adds a level of recursion, and the length of a chain depends on the
        // loaded groups.
        com::requireStack();
        for (const auto& item : flatItems()) {
            if (const Ptr<IAccessory> accessory = accessoryOf(item, model)) {
                call(accessories, &IObjectSetConstruct::add, accessory);
            }
            const std::optional<Bstr> step = stepOf(item);
            // If A leads to B and B back to A, filling A marks B, then B marks A and enters it
            // once more; there B is already marked and the walk ends.
            if (!step || get(expandedSteps, &IStringSet::isInSet, *step)) continue;

            const Ptr<IAccessoryGroup> next =
                get(model, &IModel::getAccessoryGroupByName, state_->format, *step);
            // The step is marked before its group is entered, or a cycle would never end. A step
            // without a group is marked too and is not looked up again.
            call(expandedSteps, &IStringSetConstruct::add, *step);
            if (next) {
                call(next, &IAccessoryGroupConstruct::fillAccessorySet, accessories, expandedSteps, model);
            }
        }
    });
}

HRESULT AccessoryGroup::releaseXMLDOM(IQorDocument* temporary) {
    return guard([&] {
        for (const auto& item : itemsOf(state_->items)) {
            // Items without HTML ignore the call, so there is no need to pick them out.
            call(item, &IAccessoryGroupItemConstruct::releaseXMLDOM, temporary);
        }
    });
}

}  // namespace vantrel
