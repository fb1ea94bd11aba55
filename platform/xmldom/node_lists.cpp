/*
 * Gives script the DOM's node lists and attribute map as COM collections that can be counted,
 * indexed and walked. Collection does the dispatch and the walking, and gets its contents from
 * size(), at() and advance() in the classes below it. ChildList and AttributeMap ask their owner
 * node again at each call and so follow edits, while Selection holds a fixed vector. Where a walk
 * has got to is kept apart from the contents: nextNode() uses position_, which reset() clears, and
 * an enumerator carries its own.
 */
#include "platform/xmldom/node_lists.h"

#include <algorithm>
#include <cwchar>

#include "platform/com/enumerator.h"
#include "platform/xmldom/core/editing.h"

namespace xmldom {
namespace {

// A script's list[3] asks for a member named "3".
constexpr DISPID firstIndexMember = 1'000'000;

// Gives "3" as 3 and "007" as 7, but nothing for an empty name or one with a character that is not
// a digit. Nine digits at most keep the result at 999,999,999, so adding firstIndexMember
// (1,000,999,999 at the highest) still fits a 32-bit DISPID.
std::optional<long> indexNamed(const wchar_t* name) {
    constexpr size_t maxDigits = 9;
    const StringView digits = fromWide(name);
    if (digits.empty() || digits.size() > maxDigits || !std::ranges::all_of(digits, isDigit)) {
        return std::nullopt;
    }
    return std::wcstol(name, nullptr, 10);
}

// The members that lists and maps share. nextNode() and each enumerator have a Position of their own.
template <class Interface, class Position>
class Collection : public com::Object<Collection<Interface, Position>, Interface> {
public:
    STDMETHODIMP GetIDsOfNames(REFIID id, LPOLESTR* names, UINT count, LCID locale,
                               DISPID* members) override {
        // The interface's own names go first, so a number is tried only for a name that the lookup
        // did not know. A request for several names is left alone, since the further ones name
        // arguments.
        const HRESULT result = com::Dual<Interface>::GetIDsOfNames(id, names, count, locale, members);
        const auto index = result == DISP_E_UNKNOWNNAME && count == 1 ? indexNamed(names[0]) : std::nullopt;
        if (!index) return result;
        *members = firstIndexMember + *index;
        return S_OK;
    }
    STDMETHODIMP Invoke(DISPID member, REFIID id, LCID locale, WORD flags, DISPPARAMS* parameters,
                        VARIANT* out, EXCEPINFO* exception, UINT* badArgument) override {
        // Ordinary members, the standard negative ones among them, lie below firstIndexMember.
        // Anything but a read of an indexed member also goes to the usual dispatch.
        if (member < firstIndexMember || !(flags & DISPATCH_PROPERTYGET)) {
            return com::Dual<Interface>::Invoke(member, id, locale, flags, parameters, out, exception,
                                                badArgument);
        }
        // Undoes the sum in GetIDsOfNames: list[3] arrives as member 1,000,003 and reads at(3).
        return com::answer(out, [&] { return com::Variant(faceOf(at(member - firstIndexMember))); });
    }

    STDMETHODIMP get_length(long* out) override {
        return reply(out, [&] { return size(); });
    }
    STDMETHODIMP get_item(long index, IXMLDOMNode** out) override {
        // at() takes an unsigned index, so a negative one has to be turned into null before the
        // conversion makes it huge.
        return reply(out, [&] { return index < 0 ? nullptr : at(index); });
    }
    STDMETHODIMP nextNode(IXMLDOMNode** out) override {
        return reply(out, [&] { return advance(position_); });
    }
    STDMETHODIMP reset() override {
        position_ = {};
        return S_OK;
    }
    STDMETHODIMP get__newEnum(IUnknown** out) override {
        return reply(out, [&] {
            // The position lives in the mutable lambda, so an enumerator begins at the start
            // however far nextNode() has gone, and reset() does not move it.
            return com::makeEnumVariant([list = this->self(), position = Position()]() mutable {
                Node* node = list->advance(position);
                return node ? std::optional<com::Variant>(faceOf(node)) : std::nullopt;
            });
        });
    }

private:
    virtual size_t size() = 0;
    // Both give null past the end.
    virtual Node* at(size_t index) = 0;
    virtual Node* advance(Position& position) = 0;

    Position position_{};
};

// The node that a walk gave last, and the one that followed it then.
struct LivePosition {
    NodeRef current;
    NodeRef following;
};

// A collection whose walks go on in the right place when the node they gave last has been taken out.
template <class Interface>
class LiveCollection : public Collection<Interface, LivePosition> {
public:
    explicit LiveCollection(Node& owner) : owner_(&owner) {}

protected:
    Node& owner() const { return *owner_; }

private:
    virtual Node* first() const = 0;

    // A node that was moved to another parent fails this test just as one that was taken out does.
    bool has(const NodeRef& node) const { return node && node->parent() == owner_.get(); }

    // With children a, b and c, a walk that has just given b holds b and c. If b is then removed,
    // the next call gives c; if both are gone, the walk gives null. A current node that is still
    // in place is asked for its next() now, so a node inserted after it in the meantime is not
    // missed.
    Node* advance(LivePosition& position) override {
        const auto& [current, following] = position;
        Node* next = !current         ? first()
                     : has(current)   ? current->next()
                     : has(following) ? following.get()
                                      : nullptr;
        // At the end the position is left as it was, so a node appended later is found by the next
        // call instead of the walk starting over.
        if (next) position = {next, next->next()};
        return next;
    }

    NodeRef owner_;
};

// Counting and indexing go through the document's childIndex(), while walking follows the nodes'
// own links.
class ChildList final : public LiveCollection<IXMLDOMNodeList> {
public:
    using LiveCollection::LiveCollection;

private:
    size_t size() override { return owner().document().childIndex().count(owner()); }
    Node* at(size_t index) override { return owner().document().childIndex().at(owner(), index); }
    Node* first() const override { return owner().firstChild(); }
};

// Attributes are chained by next() as children are, which is why the walk in LiveCollection serves
// both.
class AttributeMap final : public LiveCollection<IXMLDOMNamedNodeMap> {
public:
    using LiveCollection::LiveCollection;

    STDMETHODIMP getNamedItem(BSTR name, IXMLDOMNode** out) override {
        return reply(out, [&] { return owner().attribute(nameArgument(name)); });
    }
    STDMETHODIMP getQualifiedItem(BSTR baseName, BSTR uri, IXMLDOMNode** out) override {
        return reply(out, [&] { return owner().attribute(nameArgument(baseName), textArgument(uri)); });
    }
    STDMETHODIMP setNamedItem(IXMLDOMNode* attribute, IXMLDOMNode** out) override {
        return replyIfAsked(out, [&] {
            Node& added = nodeOf(attribute);
            // The caller gets back the attribute that was passed in, not one that it may have
            // replaced.
            setAttributeNode(owner(), added);
            return &added;
        });
    }
    STDMETHODIMP removeNamedItem(BSTR name, IXMLDOMNode** out) override {
        // When there is no such attribute, detached() passes the null through and nothing changes.
        return replyIfAsked(out, [&] { return detached(owner().attribute(nameArgument(name))); });
    }
    STDMETHODIMP removeQualifiedItem(BSTR baseName, BSTR uri, IXMLDOMNode** out) override {
        return replyIfAsked(
            out, [&] { return detached(owner().attribute(nameArgument(baseName), textArgument(uri))); });
    }

private:
    // Walks the whole chain at each call, as does at() up to its index, so a loop over indexes
    // costs more than nextNode().
    size_t size() override {
        size_t count = 0;
        for (const Node* attribute = first(); attribute; attribute = attribute->next()) ++count;
        return count;
    }
    Node* at(size_t index) override {
        Node* attribute = first();
        for (; attribute && index > 0; --index) attribute = attribute->next();
        return attribute;
    }
    Node* first() const override { return owner().firstAttribute(); }
};

// A plain index is enough for a position here, because the vector does not change after
// construction. Nodes that leave the tree stay in the list.
class Selection final : public Collection<IXMLDOMNodeList, size_t> {
public:
    explicit Selection(const std::vector<Node*>& nodes) : nodes_(nodes.begin(), nodes.end()) {}

private:
    size_t size() override { return nodes_.size(); }
    Node* at(size_t index) override { return index < size() ? nodes_[index].get() : nullptr; }
    // The index stops at size(), so calls after the end go on giving null.
    Node* advance(size_t& index) override { return index < size() ? at(index++) : nullptr; }

    std::vector<NodeRef> nodes_;
};

}  // namespace

com::Ptr<IXMLDOMNodeList> makeChildList(Node& parent) { return com::make<ChildList>(parent); }

com::Ptr<IXMLDOMNamedNodeMap> makeAttributeMap(Node& element) { return com::make<AttributeMap>(element); }

com::Ptr<IXMLDOMNodeList> makeSelection(const std::vector<Node*>& nodes) {
    return com::make<Selection>(nodes);
}

// The walk starts below root, so root itself is not a candidate. Names are compared in their
// qualified form: "a" does not find an element written as p:a. The name "*" takes every element
// but no text or other nodes.
com::Ptr<IXMLDOMNodeList> selectByTagName(Node& root, StringView name) {
    std::vector<Node*> found;
    for (Node* node = root.firstChild(); node; node = node->nextWithin(root)) {
        if (node->is(NodeType::element) && (name == u"*" || name == node->name().qualified)) {
            found.push_back(node);
        }
    }
    return makeSelection(found);
}

// The parameter holds the node across unlink(), so it can still be returned once the element has
// let go of it.
NodeRef detached(NodeRef attribute) {
    if (attribute) attribute->unlink();
    return attribute;
}

}  // namespace xmldom
