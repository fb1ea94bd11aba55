#include "platform/xmldom/core/editing.h"

#include <algorithm>

#include "platform/xmldom/core/declaration.h"

namespace xmldom {
namespace {

bool contains(StringView text, StringView part) { return text.find(part) != StringView::npos; }

const Name& checkedName(Document& document, NodeType type, StringView name, StringView uri) {
    requireQualifiedName(name);
    const StringView prefix = prefixOf(name);
    if (type == NodeType::attribute && isDeclarationName(name)) {
        // Whatever namespace the caller gives, a declaration has its own, as in the platform.
        uri = xmlnsNamespace;
    } else {
        if (prefix == u"xml" && uri.empty()) uri = xmlNamespace;
        require(
            uri.empty() ? prefix != u"xmlns" : isLegalBinding(prefix, uri) && findIllegal(uri) == uri.npos,
            u"The name cannot be in this namespace.");
    }
    return document.names().get(type, name, document.names().uri(uri));
}

void checkValue(const Name& name, StringView value) {
    require(findIllegal(value) == StringView::npos, u"The text has a character that XML does not allow.");
    switch (name.type) {
        case NodeType::text:
            return;
        case NodeType::attribute:
            return require(
                name.uri != xmlnsNamespace || isLegalBinding(declaredPrefix(name.qualified), value),
                u"The prefix cannot be bound to this namespace.");
        case NodeType::cdata:
            return require(!contains(value, u"]]>"), u"A CDATA section must not contain ']]>'.");
        case NodeType::comment:
            return require(!contains(value, u"--") && !value.ends_with(u'-'),
                           u"A comment must not contain '--'.");
        case NodeType::instruction:
            if (name.qualified == u"xml") XmlDeclaration::read(Scanner(value));
            return require(!contains(value, u"?>"), u"A processing instruction must not contain '?>'.");
        default:
            throw Error(u"This kind of node has no value that can be set.");
    }
}

void requireChild(const Node& parent, const Node& child) {
    require(child.parent() == &parent && !child.is(NodeType::attribute),
            u"The node is not a child of this node.");
}

void requireNoCycle(const Node& parent, const Node& child) {
    bool cycle = &parent == &child;
    // A leaf is nobody's ancestor, so building a tree from the top down never has to climb.
    for (const Node* node = child.firstChild() ? &parent : nullptr; node && !cycle; node = node->parent()) {
        cycle = node == &child;
    }
    require(!cycle, u"A node cannot be inserted into itself or its descendants.");
}

bool isContent(const Node& node) {
    return node.is(NodeType::element) || node.isText() || node.is(NodeType::comment) ||
           (node.is(NodeType::instruction) && !node.isXmlDeclaration());
}

// Checks the children that a document would have after an insertion.
void checkTopLevel(const Node& document, const Node& child, const Node* before, const Node* leaving) {
    bool any = false;
    bool hasType = false;
    bool hasRoot = false;
    const auto check = [&](const Node& node) {
        if (node.isXmlDeclaration()) {
            require(!any, u"The XML declaration must be the first node of the document.");
        } else if (node.is(NodeType::documentType)) {
            require(!std::exchange(hasType, true) && !hasRoot, u"One document type may precede the element.");
        } else if (node.is(NodeType::element)) {
            require(!std::exchange(hasRoot, true), u"Only one top level element is allowed in a document.");
        } else {
            require(isContent(node) && !node.isText(), u"This kind of node cannot be a child of a document.");
        }
        any = true;
    };
    for (const Node* node = document.firstChild();; node = node->next()) {
        if (node == before && child.is(NodeType::fragment)) {
            for (const Node& part : childrenOf(child)) check(part);
        } else if (node == before) {
            check(child);
        }
        if (!node) return;
        if (node != &child && node != leaving) check(*node);
    }
}

void checkInsertion(const Node& parent, const Node& child, const Node* before, const Node* leaving) {
    require(parent.isContainer(), u"This kind of node cannot have children.");
    if (before) requireChild(parent, *before);
    requireNoCycle(parent, child);
    if (parent.is(NodeType::document)) return checkTopLevel(parent, child, before, leaving);
    require(isContent(child) || child.is(NodeType::fragment), u"This kind of node cannot be inserted here.");
}

void linkChild(Node& parent, Node& child, Node* before) {
    if (child.is(NodeType::fragment)) {
        while (child.firstChild()) parent.link(*child.firstChild(), before);
    } else if (&child != before) {
        parent.link(child, before);
    }
}

const Name& nameIn(Document& document, const Node& node) {
    return &node.document() == &document ? node.name() : document.names().import(node.name());
}

void copyAttributes(Node& target, const Node& source) {
    for (const Node& attribute : attributesOf(source)) {
        target.add(nameIn(target.document(), attribute), attribute.value());
    }
}

void copyChildren(Node& target, const Node& source) {
    Node* copy = &target;
    const auto enter = [&](const Node& node) {
        copy = &copy->add(nameIn(target.document(), node), node.value());
        copy->setFollowsSpace(node.followsSpace());
        copy->setEndsWithSpace(node.endsWithSpace());
        copyAttributes(*copy, node);
    };
    target.setEndsWithSpace(source.endsWithSpace());
    for (const Node& child : childrenOf(source)) {
        walk(child, enter, [&](const Node&) { copy = copy->parent(); });
    }
}

void joinTextChildren(Node& parent) {
    for (Node* child = parent.firstChild(); child;) {
        Node& first = *std::exchange(child, child->next());
        if (!first.is(NodeType::text)) continue;
        String joined(first.value());
        while (child && child->is(NodeType::text)) {
            joined += child->value();
            std::exchange(child, child->next())->unlink();
        }
        first.assign(joined);
        if (joined.empty()) first.unlink();
    }
}

bool preservesSpace(const Node& node) {
    if (node.document().settings.preserveWhiteSpace) return true;
    for (const Node* scope = &node; scope; scope = scope->parent()) {
        if (const auto asked = asksToPreserveSpace(*scope)) return *asked;
    }
    return false;
}

}  // namespace

void requireQualifiedName(StringView name) {
    if (!isQualifiedName(name)) throw Error(quoted(name) + u" is not a legal name.");
}

NodeRef createNamed(Document& document, NodeType type, StringView name, StringView uri) {
    return Node::create(checkedName(document, type, name, uri));
}

NodeRef createAnonymous(Document& document, NodeType type, StringView value) {
    const Name& name = document.names().anonymous(type);
    if (type != NodeType::fragment) checkValue(name, value);
    return Node::create(name, value);
}

NodeRef createInstruction(Document& document, StringView target, StringView data) {
    require(isLocalName(target) && (target == u"xml" || !equalsIgnoringCase(target, u"xml")),
            u"The target of the processing instruction is not a legal name.");
    const Name& name = document.names().get(NodeType::instruction, target);
    checkValue(name, data);
    return Node::create(name, trimStart(data));
}

void setValue(Node& node, StringView value) {
    checkValue(node.name(), value);
    node.assign(value);
}

void insertChild(Node& parent, Node& child, Node* before) {
    checkInsertion(parent, child, before, nullptr);
    linkChild(parent, child, before);
}

void replaceChild(Node& parent, Node& child, Node& old) {
    checkInsertion(parent, child, &old, &old);
    linkChild(parent, child, &old);
    if (&child != &old) old.unlink();
}

void removeChild(Node& parent, Node& child) {
    requireChild(parent, child);
    child.unlink();
}

void removeChildren(Node& parent) {
    while (parent.firstChild()) parent.firstChild()->unlink();
    parent.setEndsWithSpace(false);
}

void setAttribute(Node& element, StringView name, StringView value) {
    if (Node* existing = element.attribute(name)) return setValue(*existing, value);
    const Name& checked = checkedName(element.document(), NodeType::attribute, name, {});
    checkValue(checked, value);
    element.add(checked, value);
}

NodeRef setAttributeNode(Node& element, Node& attribute) {
    require(attribute.is(NodeType::attribute), u"Only an attribute can be set on an element.");
    if (attribute.parent() == &element) return &attribute;
    require(!attribute.parent(), u"The attribute belongs to another element.");

    // It can clash with one attribute by its spelling and with another by its namespace.
    const Name& name = attribute.name();
    const NodeRef sameSpelling = element.attribute(name.qualified);
    const NodeRef sameMeaning = name.uri.empty() ? nullptr : element.attribute(name.local, name.uri);
    NodeRef replaced = sameSpelling ? sameSpelling : sameMeaning;
    element.link(attribute, replaced.get());
    if (sameSpelling) sameSpelling->unlink();
    if (sameMeaning) sameMeaning->unlink();
    return replaced;
}

NodeRef clone(const Node& node, bool deep) {
    const bool isDocument = node.is(NodeType::document);
    NodeRef copy = isDocument ? Document::create() : Node::create(node.name(), node.value());
    if (isDocument) copy->document().settings = node.document().settings;
    copyAttributes(*copy, node);
    if (deep) copyChildren(*copy, node);
    return copy;
}

void normalize(Node& root) {
    for (Node* node = &root; node; node = node->nextWithin(root)) joinTextChildren(*node);
}

NodeRef splitText(Node& text, size_t offset) {
    NodeRef rest = createAnonymous(text.document(), text.type(), text.value().substr(offset));
    text.assign(text.value().substr(0, offset));
    if (text.parent()) text.parent()->link(*rest, text.next());
    return rest;
}

std::optional<bool> asksToPreserveSpace(const Node& element) {
    const Node* attribute = element.attribute(u"xml:space");
    if (!attribute) return std::nullopt;
    return attribute->value() == u"preserve";
}

String textOf(const Node& node) {
    if (node.is(NodeType::documentType)) return {};
    if (!node.isContainer() && !node.is(NodeType::text)) return String(node.value());

    String text;
    size_t keptUpTo = 0;  // Trimming stops at a CDATA section.
    bool separated = false;
    const bool trims = !preservesSpace(node);
    const auto enter = [&](const Node& part) {
        separated |= part.followsSpace();
        if (!part.isText()) return;
        if (std::exchange(separated, false) && !text.empty()) text += u' ';
        const bool verbatim = !trims || part.is(NodeType::cdata);
        text += verbatim || !text.empty() ? part.value() : trimStart(part.value());
        if (verbatim) keptUpTo = text.size();
    };
    walk(node, enter, [&](const Node& part) { separated |= part.endsWithSpace(); });
    text.resize(std::max(keptUpTo, trimEnd(text).size()));
    return text;
}

void setText(Node& node, StringView text) {
    if (!node.isContainer()) return setValue(node, text);
    require(!node.is(NodeType::document), u"A document cannot hold text.");
    const NodeRef content = createAnonymous(node.document(), NodeType::text, text);
    removeChildren(node);
    if (!text.empty()) node.link(*content, nullptr);
}

}  // namespace xmldom
