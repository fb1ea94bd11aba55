/*
 * Implements the tree's links, its memory and its hold counts. The first hold on a node passes up
 * through its parents to the document, and the last release undoes this and frees a node that has
 * no parent, with all below it. Linking and unlinking therefore move that upward hold along with
 * the pointers, and tell the document's child index about the change.
 */
#include "platform/xmldom/core/node.h"

#include <new>

#include "platform/xmldom/core/document.h"

namespace xmldom {

NodeRef Node::create(const Name& name, StringView value) { return allocate(name, value); }

Node* Node::allocate(const Name& name, StringView value) {
    Node* node = new (::operator new(sizeof(Node) + value.size() * sizeof(char16_t))) Node;
    node->name_ = &name;
    // Containers use the same union for their lists, so a value given for one is ignored.
    if (!node->isContainer()) {
        node->value_ = {node->inlineValue(), value.size()};
        value.copy(node->value_.data, value.size());
    }
    return node;
}

void Node::freeTree(Node* root) {
    for (Node* node = root; node;) {
        // Detaches the first member from its list and goes down into it, so each node is freed
        // after its members, without recursion. A document goes last, after the nodes that use its
        // names.
        if (Node* member = node->firstAttribute() ? node->firstAttribute() : node->firstChild()) {
            node->listFor(*member) = member->next_;
            node = member;
        } else {
            std::exchange(node, node->parent_)->free();
        }
    }
}

void Node::free() {
    if (is(NodeType::document)) {
        delete static_cast<Document*>(this);
        return;
    }
    if (isContainer()) {
        document().childIndex().forget(*this);
    } else {
        freeValue();
    }
    ::operator delete(this);
}

void Node::freeValue() {
    if (value_.data != inlineValue()) delete[] value_.data;
}

void Node::assign(StringView value) {
    // The current length serves as the capacity, so going from 10 characters to 3 and then to 5
    // allocates. The old buffer is freed only after the move, since the value may view it.
    const bool fits = value.size() <= value_.length;
    char16_t* data = fits ? value_.data : new char16_t[value.size()];
    StringView::traits_type::move(data, value.data(), value.size());
    if (!fits) freeValue();
    value_ = {data, value.size()};
}

Node* Node::keeper() const {
    if (parent_) return parent_;
    return is(NodeType::document) ? nullptr : &document();
}

void Node::hold() {
    for (Node* node = this; node && node->holds_++ == 0;) node = node->keeper();
}

void Node::release() {
    for (Node* node = this; node && --node->holds_ == 0;) {
        // The keeper is read before the node can be freed, and loses its hold only in the next
        // round, so the document outlives the tree being freed.
        Node* released = std::exchange(node, node->keeper());
        if (!released->parent_) freeTree(released);
    }
}

Node* Node::attribute(StringView qualifiedName) const {
    for (Node& candidate : attributesOf(*this)) {
        if (candidate.name_->qualified == qualifiedName) return &candidate;
    }
    return nullptr;
}

Node* Node::attribute(StringView localName, StringView uri) const {
    for (Node& candidate : attributesOf(*this)) {
        if (candidate.name_->local == localName && candidate.name_->uri == uri) return &candidate;
    }
    return nullptr;
}

Node* Node::nextWithin(const Node& root) const {
    if (firstChild()) return firstChild();
    for (const Node* node = this; node != &root; node = node->parent_) {
        if (node->next_) return node->next_;
    }
    return nullptr;
}

Node& Node::add(const Name& name, StringView value) {
    Node& node = *allocate(name, value);
    splice(node, nullptr);
    return node;
}

void Node::link(Node& node, Node* before) {
    const NodeRef moving(&node);
    node.unlink();
    // Read before the names move, since document() goes through the name. The moved node's hold on
    // it passes to the new parent below.
    Document& formerKeeper = node.document();
    if (&formerKeeper != &document()) node.moveNamesTo(document().names());
    splice(node, before);
    hold();
    formerKeeper.release();
}

void Node::splice(Node& node, Node* before) {
    Node*& first = listFor(node);
    node.parent_ = this;
    node.next_ = before;
    node.previous_ = &node;
    // The first node's previous_ is the tail: appending to A, C finds C there, and inserting
    // before A hands the tail on to the new first node.
    if (first) node.previous_ = std::exchange((before ? before : first)->previous_, &node);
    (before == first ? first : node.previous_->next_) = &node;
    if (!node.is(NodeType::attribute)) document().childIndex().added(node);
}

void Node::unlink() {
    if (!parent_) return;
    const NodeRef leaving(this);
    if (!is(NodeType::attribute)) document().childIndex().removing(*this);
    Node*& first = parent_->listFor(*this);
    (next_ ? next_ : first)->previous_ = previous_;
    (first == this ? first : previous_->next_) = next_;
    next_ = previous_ = nullptr;
    followsSpace_ = false;
    // The node's hold moves from its parent to the document, and is taken first so that the
    // document cannot go with the parent.
    document().hold();
    std::exchange(parent_, nullptr)->release();
}

void Node::moveNamesTo(NameTable& names) {
    const auto forEachNode = [this](auto action) {
        for (Node* node = this; node; node = node->nextWithin(*this)) {
            action(*node);
            for (Node& attribute : attributesOf(*node)) action(attribute);
        }
    };
    // Only the first pass can run out of memory, so a tree is never left with names of two documents.
    forEachNode([&](Node& node) { names.import(*node.name_); });
    forEachNode([&](Node& node) {
        // Must come before the new name is set, because document() would then give the new
        // document's index.
        node.document().childIndex().forget(node);
        node.name_ = &names.import(*node.name_);
    });
}

}  // namespace xmldom
