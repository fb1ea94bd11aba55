/*
 * Turns an XML element into an item of one kind and answers for it. The element's name selects a
 * table row, its kind decides what read takes from the element, and most getters here pass through
 * stateOf, which refuses a question meant for another kind. Both from and loadXML fill the state
 * through read. A piece of HTML also keeps its element and a flat list of the items below it,
 * until releaseXMLDOM swaps the element for a copy.
 */
#include "vantrel/model/accessory_group_item.h"

#include "vantrel/foundation/model_access.h"
#include "vantrel/schema/part_loading.h"

namespace vantrel {
namespace {

using Kind = AccessoryGroupItem::Kind;

// Ties an element's base name to the word stored as the item's type and to its kind. Two elements
// can share a kind and still be told apart by their words, as accessoryUse and accessoryReference
// are.
struct ItemType {
    std::wstring_view element;
    std::wstring_view word;
    Kind kind;
};

// The element name is empty because it is not compared: the namespace alone makes an element HTML.
constexpr ItemType htmlType{L"", L"html", Kind::html};
constexpr ItemType themeTypes[] = {
    {L"accessoryUse", L"accessoryUse", Kind::accessory},
    {L"accessoryReference", L"accessoryReference", Kind::accessory},
    {L"accessoryStep", L"accessoryStep", Kind::step},
    {L"profilePreview", L"profilePreview", Kind::profilePreview},
    {L"accessoryGroupText", L"text", Kind::text},
};

const ItemType* typeOf(const xml::Name& name) {
    // Only the HTML namespace is tested here. The test for the theme namespace is in kindOf.
    if (name.namespaceURI == ns::html) return &htmlType;
    const ItemType* const found = std::ranges::find(themeTypes, name.baseName, &ItemType::element);
    // A failed search gives the end of the table, which must not be read as a row.
    return found == std::end(themeTypes) ? nullptr : found;
}

// The items anywhere below a piece of HTML, as one flat list. Texts and further HTML are only looked through.
void collectNestedItems(const xml::Element& parent, IQorDocument* document, BSTR defaultNamespace,
                        Ptr<ObjectList>& items) {
    // The recursion is as deep as the HTML is nested.
    com::requireStack();
    for (const xml::Element& child : parent.children()) {
        const std::optional<Kind> kind = AccessoryGroupItem::kindOf(child);
        // Elements of no known kind are searched as well. For a div with a p that holds an
        // accessoryUse, the walk passes both and lists one item.
        if (!kind || kind == Kind::html || kind == Kind::text) {
            collectNestedItems(child, document, defaultNamespace, items);
            continue;
        }
        // One list serves all depths and is made with the first item, so HTML without items leaves
        // it null. An item's own children are not searched.
        madeOnDemand(items).insert(AccessoryGroupItem::from(child, document, defaultNamespace));
    }
}

}  // namespace

std::optional<Kind> AccessoryGroupItem::kindOf(const xml::Element& element) {
    const xml::Name name = element.name();
    // A name from the table counts only in the theme namespace, so an element of the same name
    // elsewhere has no kind.
    if (name.namespaceURI != ns::theme && name.namespaceURI != ns::html) return std::nullopt;
    const ItemType* const type = typeOf(name);
    return type ? std::optional(type->kind) : std::nullopt;
}

Kind AccessoryGroupItem::kindOf(const Ptr<IAccessoryGroupItem>& item) {
    // The kind comes from this class's own state and not through the interface, so an item of
    // another implementation is refused.
    const auto* const own = com::implementation<AccessoryGroupItem>(item);
    require(own, E_NOINTERFACE);
    return own->state_->kind;
}

Ptr<AccessoryGroupItem> AccessoryGroupItem::from(const xml::Element& element, IQorDocument* document,
                                                 BSTR defaultNamespace) {
    Ptr<AccessoryGroupItem> item = make<AccessoryGroupItem>();
    item->state_.load(read(element, document, defaultNamespace));
    return item;
}

AccessoryGroupItem::State AccessoryGroupItem::read(const xml::Element& element, IQorDocument* document,
                                                   BSTR defaultNamespace) {
    const ItemType* const type = typeOf(element.name());
    require(type, E_UNEXPECTED);

    State state;
    state.kind = type->kind;
    state.type = type->word;
    switch (type->kind) {
        case Kind::accessory:
            // Only an accessory needs the document, to split its name into namespace and base
            // name. Other kinds load without one.
            require(document, E_INVALIDARG);
            state.name = element.attribute(L"name");
            state.accessory = splitElementName(document, state.name, com::view(defaultNamespace));
            break;
        case Kind::step:
        case Kind::profilePreview:
            state.profile = element.attribute(L"profile");
            state.content = element.attribute(L"content");
            // A preview has no name of its own and goes by its profile.
            state.name = type->kind == Kind::step ? element.attribute(L"name") : state.profile;
            break;
        case Kind::text:
            // The text is kept in the name field, where get_text looks for it.
            state.name = element.text();
            break;
        case Kind::html:
            // This is the source's own element and not a copy, so the item holds on to the source
            // DOM until releaseXMLDOM.
            state.html = element;
            collectNestedItems(element, document, defaultNamespace, state.nested);
            break;
    }
    return state;
}

const AccessoryGroupItem::State& AccessoryGroupItem::stateOf(Kind kind) const {
    // The fields of other kinds are merely empty, so without this test a wrong question would get
    // an empty answer instead of an error.
    require(state_->kind == kind, E_UNEXPECTED);
    return *state_;
}

HRESULT AccessoryGroupItem::get_namespace(BSTR* out) {
    return answer(out, [&] { return stateOf(Kind::accessory).accessory.namespaceURI; });
}

HRESULT AccessoryGroupItem::get_baseName(BSTR* out) {
    return answer(out, [&] { return stateOf(Kind::accessory).accessory.baseName; });
}

HRESULT AccessoryGroupItem::get_accessoryGroupItems(IObjectList** out) {
    // The list is null when the HTML holds no items.
    return answer(out, [&] { return stateOf(Kind::html).nested; });
}

HRESULT AccessoryGroupItem::get_htmlElement(IXMLDOMElement** out) {
    return answer(out, [&] { return stateOf(Kind::html).html; });
}

HRESULT AccessoryGroupItem::get_text(BSTR* out) {
    return answer(out, [&] { return stateOf(Kind::text).name; });
}

HRESULT AccessoryGroupItem::loadXML(IXMLDOMElement* source, IQorDocument* document, BSTR defaultNamespace) {
    return loadOnce(state_, source, [&](const xml::Element& element) {
        state_.load(read(element, document, defaultNamespace));
    });
}

HRESULT AccessoryGroupItem::releaseXMLDOM(IQorDocument* temporary) {
    return guard([&] {
        // The state is tested before its field, as an item may not be loaded yet. Only HTML items
        // have an element to replace.
        if (!state_ || !state_->html) return;
        const xml::Element original = state_->html;
        // Nested items need no such step: they are never HTML themselves, so they keep no element.
        state_->html = copyToTemporaryDocument(original, temporary);
    });
}

}  // namespace vantrel
