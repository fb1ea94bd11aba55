/*
 * Implements the COM element object, mostly by passing calls on to the core editing functions for
 * the node it holds. Access by name goes through `attribute`, which also decides whether a missing
 * name is acceptable. Access by object goes through `nodeOf` for an attribute to be added and
 * `ownChild` for one to be removed.
 */
#include "platform/xmldom/node_face.h"

namespace xmldom {
namespace {

class ElementFace final : public NodeFace<IXMLDOMElement> {
public:
    using NodeFace::NodeFace;

    STDMETHODIMP get_tagName(BSTR* out) override { return get_nodeName(out); }

    STDMETHODIMP getAttribute(BSTR name, VARIANT* out) override {
        return reply(out, [&] {
            const Node* found = attribute(name);
            return found ? std::optional(found->value()) : std::nullopt;
        });
    }
    STDMETHODIMP setAttribute(BSTR name, VARIANT value) override {
        return attempt([&] { xmldom::setAttribute(node(), nameArgument(name), VariantText(value)); });
    }
    STDMETHODIMP removeAttribute(BSTR name) override {
        // Removing an attribute that is not there is no error; it is reported with S_FALSE.
        return attempt([&] { return detached(attribute(name)) ? S_OK : S_FALSE; });
    }

    STDMETHODIMP getAttributeNode(BSTR name, IXMLDOMAttribute** out) override {
        return reply(out, [&] { return attribute(name); });
    }
    STDMETHODIMP setAttributeNode(IXMLDOMAttribute* added, IXMLDOMAttribute** replaced) override {
        const HRESULT result =
            replyIfAsked(replaced, [&] { return xmldom::setAttributeNode(node(), nodeOf(added)); });
        // S_FALSE only says that no attribute was replaced, which is a normal success when a new
        // one is added.
        return result == S_FALSE ? S_OK : result;
    }
    STDMETHODIMP removeAttributeNode(IXMLDOMAttribute* removed, IXMLDOMAttribute** out) override {
        // `ownChild` refuses an attribute that belongs to another element or to none.
        return replyIfAsked(out, [&] { return detached(&ownChild(removed)); });
    }

    STDMETHODIMP getElementsByTagName(BSTR name, IXMLDOMNodeList** out) override {
        return reply(out, [&] { return selectByTagName(node(), nameArgument(name)); });
    }
    STDMETHODIMP normalize() override {
        return attempt([&] { xmldom::normalize(node()); });
    }

private:
    Node* attribute(BSTR argument) const {
        const StringView name = nameArgument(argument);
        Node* found = node().attribute(name);
        // The name is checked only after a failed search, so a malformed name is an error and not
        // merely an absent attribute.
        if (!found) requireQualifiedName(name);
        return found;
    }
};

}  // namespace

com::Ptr<IXMLDOMNode> makeElementFace(Node& node) { return com::make<ElementFace>(node); }

}  // namespace xmldom
