/*
 * Maps between tree nodes and their COM objects, and works out the names and values that those
 * objects report. `faceOf` goes from node to object and `nodeOf` goes back, so that arguments from
 * a caller can be used on the tree. The name functions treat a namespace declaration as a special
 * case before they look at the stored name.
 */
#include "platform/xmldom/node_face.h"

#include <algorithm>

namespace xmldom {
namespace {

struct TypeEntry {
    NodeType type;
    StringView name;
};

constexpr TypeEntry types[] = {
    {NodeType::element, u"element"},
    {NodeType::attribute, u"attribute"},
    {NodeType::text, u"text"},
    {NodeType::cdata, u"cdatasection"},
    {NodeType::instruction, u"processinginstruction"},
    {NodeType::comment, u"comment"},
    {NodeType::document, u"document"},
    {NodeType::documentType, u"documenttype"},
    {NodeType::fragment, u"documentfragment"},
};

}  // namespace

com::Ptr<IXMLDOMNode> faceOf(const NodeRef& node) {
    if (!node) return nullptr;
    // Reusing the registered face gives a node the same COM identity for as long as that face
    // lives. The cast matches the pointer type that `NodeFace` passes to `setFace`.
    if (node->face()) return static_cast<IXMLDOMNode*>(node->face());
    switch (node->type()) {
        case NodeType::element:
            return makeElementFace(*node);
        case NodeType::document:
            return makeDocumentFace(*node);
        case NodeType::fragment:
            return com::make<NodeFace<IXMLDOMDocumentFragment>>(*node);
        default:
            return makeLeafFace(*node);
    }
}

Node& nodeOf(IUnknown* face) {
    const NodeHolder* holder = com::implementation<NodeHolder>(face);
    // An object that is not one of these faces has no `NodeHolder` and is refused here.
    com::require(holder, E_INVALIDARG);
    return *holder->held;
}

Node* optionalNodeOf(const VARIANT& argument) {
    const com::Variant value = com::Variant::valueOf(argument);
    if (value.isEmpty() || value.isNull()) return nullptr;
    com::require(value.vt == VT_DISPATCH || value.vt == VT_UNKNOWN, E_INVALIDARG);
    // `punkVal` serves both accepted types, as IDispatch derives from IUnknown.
    return value.punkVal ? &nodeOf(value.punkVal) : nullptr;
}

// The table has to list every NodeType, because the entry found is read without a test for the
// end.
StringView typeName(NodeType type) { return std::ranges::find(types, type, &TypeEntry::type)->name; }

NodeType typeArgument(const VARIANT& type) {
    const VariantText text(type);
    const auto found = std::ranges::find_if(types, [&](const TypeEntry& entry) {
        // Numbers are compared as text, so the number 3 and the string `3` name the same type.
        return equalsIgnoringCase(text, entry.name) ||
               decimal(static_cast<int>(entry.type)) == StringView(text);
    });
    com::require(found != std::end(types), E_INVALIDARG);
    return found->type;
}

std::optional<StringView> valueOf(const Node& node) {
    if (node.isContainer() || node.is(NodeType::documentType)) return std::nullopt;
    return node.value();
}

std::optional<StringView> baseNameOf(const Node& node) {
    if (node.isNamespaceDeclaration()) return declaredPrefix(node.name().qualified);
    // Names such as `#text` only stand in for a missing name, so they have no base name.
    if (node.name().local.starts_with(u'#')) return std::nullopt;
    return node.name().local;
}

std::optional<StringView> prefixOf(const Node& node) {
    if (node.isNamespaceDeclaration()) return u"xmlns";
    return unlessEmpty(node.name().prefix);
}

std::optional<StringView> namespaceOf(const Node& node) {
    if (node.isNamespaceDeclaration()) return StringView();
    return unlessEmpty(node.name().uri);
}

}  // namespace xmldom
