/*
 * Reads and writes the attributes that blocks carry, and copies attributes from one element to
 * another. readVisibility and writeMedias have to be used with the same form of medias for a
 * block, because the text does not tell which form it is in.
 */
#include "vantrel/toc/blocks.h"

#include "vantrel/foundation/conversions.h"

namespace vantrel::toc {
namespace {

// setAttribute cannot give an attribute a namespace.
void copyNamespacedAttribute(const xml::Node& attribute, const Element& to) {
    // Made by the target's own document, which is the one that the new attribute has to belong to.
    const xml::Node copy = get(get(to, &IXMLDOMNode::get_ownerDocument), &IXMLDOMDocument::createNode,
                               long{NODE_ATTRIBUTE}, attribute.nodeName(), attribute.namespaceURI());
    call(copy, &IXMLDOMNode::put_nodeValue, attribute.value());
    get(to, &IXMLDOMElement::setAttributeNode, copy);
}

std::wstring required(std::optional<std::wstring> value) {
    if (!value) com::fail(DISP_E_TYPEMISMATCH);
    return std::move(*value);
}

}  // namespace

Visibility readVisibility(const Element& block, MediasForm form) {
    // Without its attributes a block is not hidden and keeps the default mask of all medias.
    Visibility visibility{.hidden = block.isTrue(L"hidden")};
    if (const auto medias = block.optionalAttribute(L"medias")) {
        // As a mask the text 1F is the number 31. As names it would be looked up as a media called
        // 1F.
        visibility.mask = form == MediasForm::mask ? parseHex(*medias) : mediasToMask(*medias);
    }
    return visibility;
}

void writeHidden(const Element& block, bool hidden) { block.setAttribute(L"hidden", booleanString(hidden)); }

void writeMedias(const Element& block, MediasMask mask, MediasForm form) {
    if (form == MediasForm::mask) {
        block.setAttribute(L"medias", formatHex8(mask));
    } else if (const std::optional<Bstr> names = maskToMedias(mask)) {
        // When the mask has no names the attribute is removed, and readVisibility then takes the
        // block to be in all medias.
        block.setAttribute(L"medias", *names);
    } else {
        block.removeAttribute(L"medias");
    }
}

// The value that GeneratedTree::writeLastBuild puts on a block.
std::optional<double> lastBuildOf(const Element& block) { return block.doubleAttribute(L"lastBuild"); }

std::wstring requiredAttribute(const Element& element, const Bstr& name) {
    return required(element.optionalAttribute(name));
}
std::wstring requiredAttribute(const Element& element, const xml::SystemAttribute& name) {
    return required(element.optionalAttribute(name));
}

// With name in the exceptions, an element that has name, title and an attribute of the system
// namespace passes on only title.
void copyAttributes(const Element& from, const Element& to, std::initializer_list<std::wstring_view> except) {
    for (const xml::Node& attribute : from.attributes()) {
        const std::wstring uri = attribute.namespaceURI();
        if (uri.empty()) {
            const std::wstring name = attribute.nodeName();
            // The exceptions are compared only with attributes that have no namespace. One from
            // another namespace is copied whatever its name.
            if (std::ranges::find(except, name) == except.end()) to.setAttribute(name, attribute.value());
        } else if (uri != ns::system) {
            copyNamespacedAttribute(attribute, to);
        }
    }
}

// Climbs from the element until it meets the ancestor or runs past the top. A null ancestor is
// never met, so the answer is then false, and GeneratedTree::dropKept counts its blocks as outside
// when there is no root.
bool isWithin(Element element, const Element& ancestor) {
    while (element && element != ancestor) element = element.parentElement();
    return static_cast<bool>(element);
}

std::optional<Bstr> textOf(const Variant& value) {
    // Objects are turned away before a conversion to text is tried.
    if (value.vt == VT_DISPATCH || value.vt == VT_UNKNOWN) return std::nullopt;
    return value.tryString();
}

}  // namespace vantrel::toc
