// Small value handles over the DOM, so that a loader reads like the format it reads. A failing DOM call is
// thrown; a call through a null handle is E_POINTER. Handles can be passed wherever a COM pointer can.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "vantrel/foundation/interfaces.h"
#include "vantrel/foundation/namespaces.h"

namespace vantrel::xml {

class Element;
class Children;

struct Name {
    std::wstring namespaceURI;
    std::wstring baseName;

    bool is(std::wstring_view uri, std::wstring_view name) const {
        return baseName == name && namespaceURI == uri;
    }
    auto operator<=>(const Name&) const = default;  // NOLINT(modernize-use-nullptr): a false alarm
};

// An attribute that the system keeps on site elements. It is read in the system namespace, whatever prefix a
// file gives it, and written under the system prefix. Its names are made once: they are read on every
// element.
struct SystemAttribute {
    explicit SystemAttribute(std::wstring_view name)
        : baseName(name), qualifiedName(concat(ns::systemPrefix, L":", name)) {}

    Bstr baseName;
    Bstr qualifiedName;
};

namespace qor {
inline const SystemAttribute id{L"id"};
inline const SystemAttribute gid{L"gid"};
inline const SystemAttribute hidden{L"hidden"};
inline const SystemAttribute medias{L"medias"};
inline const SystemAttribute rdate{L"rdate"};
inline const SystemAttribute rebuildToc{L"rebuildToc"};
}  // namespace qor

class Node {
public:
    Node() = default;
    Node(std::nullptr_t) {}
    template <std::derived_from<IXMLDOMNode> Interface>
    Node(Interface* node) : node_(node) {}
    template <std::derived_from<IXMLDOMNode> Interface>
    Node(Ptr<Interface> node) : node_(std::move(node)) {}

    IXMLDOMNode* get() const noexcept { return node_.get(); }
    explicit operator bool() const noexcept { return static_cast<bool>(node_); }
    // The same node of the tree, or both null.
    bool operator==(const Node& other) const noexcept { return com::sameObject(node_, other.node_); }

    DOMNodeType type() const;
    // Null for a node of another type, and for a null handle.
    Element toElement() const;

    std::wstring nodeName() const;
    std::wstring prefix() const;
    std::wstring baseName() const;
    std::wstring namespaceURI() const;
    Name name() const { return {namespaceURI(), baseName()}; }
    bool is(std::wstring_view uri, std::wstring_view name) const;

    std::wstring text() const;
    // The value of an attribute, or the data of a text node or instruction.
    std::wstring value() const;

    Node parent() const;
    Node firstChild() const;
    Node lastChild() const;
    Node previousSibling() const;
    Node nextSibling() const;
    Element parentElement() const;
    Element firstElement() const;
    Element nextElement() const;
    // The child elements. The loop body may remove or move the current one.
    Children children() const;

    // The XPath must be a constant: values from files and callers are compared in C++.
    std::vector<Element> select(const Bstr& xpath) const;

    // Both move a node that already has a parent. A null `before` appends.
    void append(const Node& child) const;
    void insertBefore(const Node& child, const Node& before) const;
    // Takes the node out of its parent, when it has one.
    void detach() const;
    void removeChildren() const;

private:
    Ptr<IXMLDOMNode> node_;
};

class Element : public Node {
public:
    Element() = default;
    Element(std::nullptr_t) {}
    Element(IXMLDOMElement* element) : Node(element) {}
    Element(Ptr<IXMLDOMElement> element) : Node(std::move(element)) {}

    IXMLDOMElement* get() const noexcept { return static_cast<IXMLDOMElement*>(Node::get()); }

    // Empty when absent.
    std::wstring attribute(const Bstr& name) const;
    std::wstring attribute(const SystemAttribute& name) const;
    // An empty value is present.
    std::optional<std::wstring> optionalAttribute(const Bstr& name) const;
    std::optional<std::wstring> optionalAttribute(const SystemAttribute& name) const;
    // As a load reads it: setAttribute's spelling, which has no namespace, does not count. Not copied, as it
    // is read on every element.
    std::optional<Bstr> namespacedAttribute(const SystemAttribute& name) const;
    bool hasAttribute(const Bstr& name) const;
    // The whole value is exactly "true", or exactly "false"; an absent attribute is neither.
    bool isTrue(const Bstr& name) const;
    bool isTrue(const SystemAttribute& name) const;
    bool isFalse(const Bstr& name) const;
    // Nothing when absent or not a number. Files read the same in every locale.
    std::optional<long> longAttribute(const Bstr& name) const;
    std::optional<double> doubleAttribute(const Bstr& name) const;
    std::optional<double> doubleAttribute(const SystemAttribute& name) const;
    // The attribute nodes, in written order.
    std::vector<Node> attributes() const;

    // A number is written as the readers above read it, whatever the DOM and the user's locale would make of
    // it.
    void setAttribute(const Bstr& name, const Variant& value) const;
    void removeAttribute(const Bstr& name) const;
    void removeAttribute(const SystemAttribute& name) const;

    Element clone(bool deep) const;

private:
    Variant attributeValue(const Bstr& name) const;
    // Whether setAttribute's spelling counts.
    enum class Spelling { namespaced, unsaved };
    Variant attributeValue(const SystemAttribute& name, Spelling spelling = Spelling::unsaved) const;
    Node attributeNode(const SystemAttribute& name, Spelling spelling = Spelling::unsaved) const;
};

class Children {
public:
    explicit Children(Element first) : current_(std::move(first)) { lookAhead(); }

    // The range is its own iterator.
    Children begin() const { return *this; }
    std::default_sentinel_t end() const { return {}; }
    bool operator==(std::default_sentinel_t) const { return !current_; }
    const Element& operator*() const { return current_; }
    void operator++() {
        current_ = std::move(next_);
        lookAhead();
    }

private:
    void lookAhead() { next_ = current_ ? current_.nextElement() : Element(); }

    Element current_;
    Element next_;
};

// Text as a number of the given type, the same in every locale; nothing when it is no such number.
std::optional<Variant> toNumber(Variant text, VARTYPE type);
// The reverse: a number as that text. Any other value stays as it is.
Variant toText(Variant number);

// An element that a caller passed in: null is E_INVALIDARG.
Element argument(IXMLDOMElement* element);

// The root element of a document's DOM; null when it has none.
Element rootOf(const Ptr<IQorDocument>& document);

// The attribute of the element or of its nearest ancestor that has it. A null element has none.
std::optional<std::wstring> getInheritedAttribute(Element element, const Bstr& name);

}  // namespace vantrel::xml
