// IXMLDOMNode for every kind of node. A face holds its node and has no state of its own, so it can come and
// go with the references to it while the node keeps one identity.
#pragma once

#include <xmldom_defaults.h>

#include "platform/xmldom/boundary.h"
#include "platform/xmldom/core/editing.h"
#include "platform/xmldom/core/writer.h"
#include "platform/xmldom/core/xpath.h"
#include "platform/xmldom/node_lists.h"

namespace xmldom {

com::Ptr<IXMLDOMNode> makeDocumentFace(Node& node);
com::Ptr<IXMLDOMNode> makeElementFace(Node& node);
com::Ptr<IXMLDOMNode> makeLeafFace(Node& node);

StringView typeName(NodeType type);
// A number or a type's name.
NodeType typeArgument(const VARIANT& type);
// Null for an empty or null VARIANT and for a null object.
Node* optionalNodeOf(const VARIANT& argument);
// Absent for the kinds of node that have none.
std::optional<StringView> valueOf(const Node& node);
// The parts of a name as the platform reports them. A namespace declaration has the prefix "xmlns", the
// prefix that it binds as base name and an empty namespace, although the tree keeps it in the namespace of
// declarations.
std::optional<StringView> baseNameOf(const Node& node);
std::optional<StringView> prefixOf(const Node& node);
std::optional<StringView> namespaceOf(const Node& node);

template <class Interface, class... Bases>
class NodeFace : public com::Object<NodeFace<Interface, Bases...>, com::Defaults<Interface>,
                                    com::Also<IXMLDOMNode>, com::Also<Bases>..., NodeHolder> {
public:
    explicit NodeFace(Node& node) {
        this->held = &node;
        node.setFace(static_cast<IXMLDOMNode*>(this));
    }
    ~NodeFace() override { node().setFace(nullptr); }

    STDMETHODIMP InterfaceSupportsErrorInfo(REFIID id) override {
        const bool ours = id == com::iid<Interface>() || id == com::iid<IXMLDOMNode>();
        return (ours || ... || (id == com::iid<Bases>())) ? S_OK : S_FALSE;
    }

    STDMETHODIMP get_nodeName(BSTR* out) override {
        return reply(out, [&] { return node().name().qualified; });
    }
    STDMETHODIMP get_baseName(BSTR* out) override {
        return reply(out, [&] { return baseNameOf(node()); });
    }
    STDMETHODIMP get_prefix(BSTR* out) override {
        return reply(out, [&] { return prefixOf(node()); });
    }
    STDMETHODIMP get_namespaceURI(BSTR* out) override {
        return reply(out, [&] { return namespaceOf(node()); });
    }
    STDMETHODIMP get_nodeType(DOMNodeType* out) override {
        return reply(out, [&] { return node().type(); });
    }
    STDMETHODIMP get_nodeTypeString(BSTR* out) override {
        return reply(out, [&] { return typeName(node().type()); });
    }

    STDMETHODIMP get_nodeValue(VARIANT* out) override {
        return reply(out, [&] { return valueOf(node()); });
    }
    STDMETHODIMP put_nodeValue(VARIANT value) override {
        return attempt([&] { setValue(node(), VariantText(value)); });
    }
    STDMETHODIMP get_text(BSTR* out) override {
        return reply(out, [&] { return textOf(node()); });
    }
    STDMETHODIMP put_text(BSTR text) override {
        return attempt([&] { setText(node(), textArgument(text)); });
    }
    STDMETHODIMP get_xml(BSTR* out) override {
        return reply(out, [&] { return toXml(node()); });
    }

    STDMETHODIMP get_ownerDocument(IXMLDOMDocument** out) override {
        return reply(out, [&] { return node().is(NodeType::document) ? nullptr : &node().document(); });
    }
    STDMETHODIMP get_parentNode(IXMLDOMNode** out) override {
        return reply(out, [&] { return isAttribute ? nullptr : node().parent(); });
    }
    STDMETHODIMP get_previousSibling(IXMLDOMNode** out) override {
        return reply(out, [&] { return isAttribute ? nullptr : node().previous(); });
    }
    STDMETHODIMP get_nextSibling(IXMLDOMNode** out) override {
        return reply(out, [&] { return isAttribute ? nullptr : node().next(); });
    }
    STDMETHODIMP get_firstChild(IXMLDOMNode** out) override {
        return reply(out, [&] { return asParent().firstChild(); });
    }
    STDMETHODIMP get_lastChild(IXMLDOMNode** out) override {
        return reply(out, [&] { return asParent().lastChild(); });
    }
    STDMETHODIMP get_childNodes(IXMLDOMNodeList** out) override {
        return reply(out, [&] { return makeChildList(asParent()); });
    }
    STDMETHODIMP hasChildNodes(VARIANT_BOOL* out) override {
        const HRESULT result = reply(out, [&] { return asParent().firstChild() != nullptr; });
        return result == S_OK && !*out ? S_FALSE : result;
    }
    STDMETHODIMP get_attributes(IXMLDOMNamedNodeMap** out) override {
        return reply(out, [&] { return node().is(NodeType::element) ? makeAttributeMap(node()) : nullptr; });
    }

    STDMETHODIMP insertBefore(IXMLDOMNode* child, VARIANT before, IXMLDOMNode** out) override {
        return replyIfAsked(out, [&] {
            Node& inserted = nodeOf(child);
            insertChild(asParent(), inserted, optionalNodeOf(before));
            return &inserted;
        });
    }
    STDMETHODIMP appendChild(IXMLDOMNode* child, IXMLDOMNode** out) override {
        return insertBefore(child, VARIANT{}, out);
    }
    STDMETHODIMP replaceChild(IXMLDOMNode* child, IXMLDOMNode* old, IXMLDOMNode** out) override {
        return replyIfAsked(out, [&] {
            Node& replaced = ownChild(old);
            xmldom::replaceChild(node(), nodeOf(child), replaced);
            return &replaced;
        });
    }
    STDMETHODIMP removeChild(IXMLDOMNode* child, IXMLDOMNode** out) override {
        return replyIfAsked(out, [&] {
            Node& removed = ownChild(child);
            xmldom::removeChild(node(), removed);
            return &removed;
        });
    }
    STDMETHODIMP cloneNode(VARIANT_BOOL deep, IXMLDOMNode** out) override {
        return reply(out, [&] { return clone(node(), deep != VARIANT_FALSE); });
    }

    STDMETHODIMP selectNodes(BSTR query, IXMLDOMNodeList** out) override {
        return reply(out, [&] { return makeSelection(xpath::select(node(), nameArgument(query))); });
    }
    STDMETHODIMP selectSingleNode(BSTR query, IXMLDOMNode** out) override {
        return reply(out, [&] {
            const std::vector<Node*> found = xpath::select(node(), nameArgument(query));
            return found.empty() ? nullptr : found.front();
        });
    }

protected:
    Node& node() const { return *this->held; }

    // A child or an attribute of this node.
    Node& ownChild(IXMLDOMNode* face) const {
        Node& child = nodeOf(face);
        com::require(child.parent() == &node(), E_INVALIDARG);
        return child;
    }

private:
    static constexpr bool isAttribute = std::same_as<Interface, IXMLDOMAttribute>;

    // The real DOM shows an attribute's value as a text child; this one does not pretend there is none.
    Node& asParent() const {
        com::require(!isAttribute, E_NOTIMPL);
        return node();
    }
};

}  // namespace xmldom
