#pragma once

#include <cstdint>
#include <utility>

#include "platform/xmldom/core/names.h"

namespace xmldom {

class NodeRef;

// A node of the tree, with the links and the lifetime but none of the DOM's rules: see editing.h for those.
///
// A held node holds its parent, or its document when it has no parent. So one NodeRef keeps the whole tree
// around its node alive, no cycle can form, and a tree goes as soon as none of its nodes is held.
class Node {
public:
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    static NodeRef create(const Name& name, StringView value = {});

    const Name& name() const { return *name_; }
    NodeType type() const { return name_->type; }
    Document& document() const { return *name_->document; }

    bool is(NodeType kind) const { return type() == kind; }
    bool isText() const { return is(NodeType::text) || is(NodeType::cdata); }
    bool isContainer() const {
        return is(NodeType::element) || is(NodeType::document) || is(NodeType::fragment);
    }
    bool isXmlDeclaration() const { return is(NodeType::instruction) && name_->qualified == u"xml"; }
    bool isNamespaceDeclaration() const { return name_->uri == xmlnsNamespace; }

    // For an attribute, its element.
    Node* parent() const { return parent_; }
    // For an attribute, the neighbouring attributes.
    Node* next() const { return next_; }
    Node* previous() const { return previous_ && previous_->next_ ? previous_ : nullptr; }
    Node* firstChild() const { return isContainer() ? lists_.children : nullptr; }
    Node* lastChild() const { return firstChild() ? lists_.children->previous_ : nullptr; }
    Node* firstAttribute() const { return isContainer() ? lists_.attributes : nullptr; }
    Node* attribute(StringView qualifiedName) const;
    Node* attribute(StringView localName, StringView uri) const;
    // The next node in document order below `root`, attributes left out.
    Node* nextWithin(const Node& root) const;

    // Empty for a container. For a document type, its whole declaration.
    StringView value() const { return isContainer() ? StringView() : StringView(value_.data, value_.length); }
    void assign(StringView value);

    // Makes a last child, or a last attribute, from a name of this node's document.
    Node& add(const Name& name, StringView value = {});
    // Moves a node here from wherever it is, in any document. A null `before` means at the end.
    void link(Node& node, Node* before);
    // Takes the node out of its parent, which frees it unless it is held.
    void unlink();

    // Whether the parser dropped white space just before this node, or just before its end tag. Such space
    // still separates words, and is written as a new line.
    bool followsSpace() const { return followsSpace_; }
    void setFollowsSpace(bool follows) { followsSpace_ = follows; }
    bool endsWithSpace() const { return endsWithSpace_; }
    void setEndsWithSpace(bool ends) { endsWithSpace_ = ends; }

    // The object that stands for this node outside, while there is one. Not owned.
    void* face() const { return face_; }
    void setFace(void* face) { face_ = face; }

protected:
    Node() = default;
    ~Node() = default;
    void setName(const Name& name) { name_ = &name; }

private:
    friend NodeRef;

    struct Lists {
        Node* children;
        Node* attributes;
    };
    struct Value {
        char16_t* data;
        size_t length;
    };

    static Node* allocate(const Name& name, StringView value);
    static void freeTree(Node* root);
    void free();
    // The first value lies right behind the node, which saves an allocation for nearly every leaf.
    char16_t* inlineValue() { return reinterpret_cast<char16_t*>(this + 1); }
    void freeValue();

    Node* keeper() const;
    void hold();
    void release();

    Node*& listFor(const Node& node) {
        return node.is(NodeType::attribute) ? lists_.attributes : lists_.children;
    }
    void splice(Node& node, Node* before);
    void moveNamesTo(NameTable& names);

    const Name* name_ = nullptr;
    Node* parent_ = nullptr;
    Node* next_ = nullptr;
    Node* previous_ = nullptr;  // The first of a list points to the last.
    void* face_ = nullptr;
    std::uint32_t holds_ : 30 = 0;  // NodeRefs, and held nodes that this one is the keeper of.
    std::uint32_t followsSpace_ : 1 = 0;
    std::uint32_t endsWithSpace_ : 1 = 0;
    union {
        Lists lists_{};
        Value value_;
    };
};

// Keeps a node, the tree it is in and its document alive.
class NodeRef {
public:
    NodeRef() = default;
    NodeRef(Node* node) : node_(node) {
        if (node_) node_->hold();
    }
    NodeRef(const NodeRef& other) : NodeRef(other.node_) {}
    NodeRef(NodeRef&& other) noexcept : node_(std::exchange(other.node_, nullptr)) {}
    NodeRef& operator=(NodeRef other) noexcept {
        std::swap(node_, other.node_);
        return *this;
    }
    ~NodeRef() {
        if (node_) node_->release();
    }

    Node* get() const { return node_; }
    Node* operator->() const { return node_; }
    Node& operator*() const { return *node_; }
    explicit operator bool() const { return node_ != nullptr; }

private:
    Node* node_ = nullptr;
};

// A node and those after it in its list, for range-for.
class Siblings {
public:
    explicit Siblings(Node* first) : node_(first) {}

    Siblings begin() const { return *this; }
    Siblings end() const { return Siblings(nullptr); }
    Node& operator*() const { return *node_; }
    void operator++() { node_ = node_->next(); }
    bool operator==(const Siblings&) const = default;

private:
    Node* node_;
};

inline Siblings childrenOf(const Node& node) { return Siblings(node.firstChild()); }
inline Siblings attributesOf(const Node& node) { return Siblings(node.firstAttribute()); }

// Calls `enter` for `root` and each descendant, and `leave` after a node's children. Takes no stack, since a
// tree built by hand can be of any depth.
template <typename Enter, typename Leave>
void walk(const Node& root, Enter enter, Leave leave) {
    for (const Node* node = &root;;) {
        enter(*node);
        if (node->firstChild()) {
            node = node->firstChild();
            continue;
        }
        for (;; node = node->parent()) {
            leave(*node);
            if (node == &root) return;
            if (node->next()) break;
        }
        node = node->next();
    }
}

}  // namespace xmldom
