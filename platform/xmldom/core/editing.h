#pragma once

#include <optional>

#include "platform/xmldom/core/document.h"

// The operations of the DOM with their rules. Whatever would make a tree that cannot be written as XML throws
// Error and changes nothing. The caller holds the nodes that it passes.
namespace xmldom {

void requireQualifiedName(StringView name);

// An element or an attribute. Its namespace is `uri` for good; only "xml" and "xmlns" imply their own, and a
// declaration's own namespace takes the place of any `uri`.
NodeRef createNamed(Document& document, NodeType type, StringView name, StringView uri = {});
// A text, CDATA section, comment or fragment.
NodeRef createAnonymous(Document& document, NodeType type, StringView value = {});
NodeRef createInstruction(Document& document, StringView target, StringView data);

// Not for containers and document types.
void setValue(Node& node, StringView value);

// A null `before` appends. A fragment gives its children.
void insertChild(Node& parent, Node& child, Node* before);
void replaceChild(Node& parent, Node& child, Node& old);
void removeChild(Node& parent, Node& child);
void removeChildren(Node& parent);

void setAttribute(Node& element, StringView name, StringView value);
// Returns the attribute that it takes the place of, if any.
NodeRef setAttributeNode(Node& element, Node& attribute);

// The copy of a document is a new document with the same settings.
NodeRef clone(const Node& node, bool deep);

// Joins adjacent text nodes and drops empty ones, at every depth.
void normalize(Node& root);
// Moves the text from `offset` on to a new next sibling.
NodeRef splitText(Node& text, size_t offset);

// What the element's own xml:space says, if it has one.
std::optional<bool> asksToPreserveSpace(const Node& element);
// The value of a leaf, or all the text below a container. Text is trimmed unless white space is preserved.
String textOf(const Node& node);
void setText(Node& node, StringView text);

}  // namespace xmldom
