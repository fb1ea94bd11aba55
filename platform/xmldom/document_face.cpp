/*
 * Implements the COM document object on top of a `Document` node. The methods convert their COM
 * arguments and hand the work to the core functions, with `reply` and `attempt` turning the
 * outcome into an HRESULT. The face keeps no data: options, selection namespaces and the record of
 * the last load belong to the `Document`, so they outlast this face and hold for the next one made
 * for the same node. `get_parseError` and `get_url` both report from that `lastLoad` record.
 */
#include "platform/xmldom/core/parser.h"
#include "platform/xmldom/node_face.h"
#include "platform/xmldom/parse_error.h"
#include "platform/xmldom/storage.h"

namespace xmldom {
namespace {

constexpr StringView languageProperty = u"SelectionLanguage";
constexpr StringView namespacesProperty = u"SelectionNamespaces";
constexpr StringView onlyLanguage = u"XPath";

class DocumentFace final : public NodeFace<IXMLDOMDocument2, IXMLDOMDocument> {
public:
    using NodeFace::NodeFace;

    STDMETHODIMP get_doctype(IXMLDOMDocumentType** out) override {
        return reply(out, [&] { return document().child(NodeType::documentType); });
    }
    STDMETHODIMP get_documentElement(IXMLDOMElement** out) override {
        return reply(out, [&] { return document().child(NodeType::element); });
    }
    STDMETHODIMP putref_documentElement(IXMLDOMElement* element) override {
        return attempt([&] {
            const NodeRef old = document().child(NodeType::element);
            // Without a root element there is nothing to replace. The null reference node appends,
            // as it does for `appendChild`, so the element goes behind any comments or
            // instructions that are already there.
            if (!old) return insertChild(document(), nodeOf(element), nullptr);
            xmldom::replaceChild(document(), nodeOf(element), *old);
        });
    }
    STDMETHODIMP getElementsByTagName(BSTR name, IXMLDOMNodeList** out) override {
        return reply(out, [&] { return selectByTagName(document(), nameArgument(name)); });
    }

    STDMETHODIMP createElement(BSTR name, IXMLDOMElement** out) override {
        return reply(out, [&] { return createNamed(document(), NodeType::element, nameArgument(name)); });
    }
    STDMETHODIMP createAttribute(BSTR name, IXMLDOMAttribute** out) override {
        return reply(out, [&] { return createNamed(document(), NodeType::attribute, nameArgument(name)); });
    }
    STDMETHODIMP createTextNode(BSTR data, IXMLDOMText** out) override {
        return create(NodeType::text, data, out);
    }
    STDMETHODIMP createComment(BSTR data, IXMLDOMComment** out) override {
        return create(NodeType::comment, data, out);
    }
    STDMETHODIMP createCDATASection(BSTR data, IXMLDOMCDATASection** out) override {
        return create(NodeType::cdata, data, out);
    }
    STDMETHODIMP createDocumentFragment(IXMLDOMDocumentFragment** out) override {
        // A fragment has no text of its own; a null BSTR is COM's usual form of an empty string.
        return create(NodeType::fragment, nullptr, out);
    }
    STDMETHODIMP createProcessingInstruction(BSTR target, BSTR data,
                                             IXMLDOMProcessingInstruction** out) override {
        return reply(out,
                     [&] { return createInstruction(document(), nameArgument(target), textArgument(data)); });
    }
    STDMETHODIMP createNode(VARIANT type, BSTR name, BSTR uri, IXMLDOMNode** out) override {
        return reply(out, [&] {
            const NodeType kind = typeArgument(type);
            // Refused before anything else, because a kind not named below falls through to
            // `createAnonymous`.
            com::require(kind != NodeType::document && kind != NodeType::documentType, E_INVALIDARG);
            if (kind == NodeType::element || kind == NodeType::attribute) {
                return createNamed(document(), kind, textArgument(name), textArgument(uri));
            }
            // An instruction takes `name` as its target and starts with empty data. The kinds that
            // reach the last line, such as text and comments, ignore both `name` and `uri`.
            if (kind == NodeType::instruction) return createInstruction(document(), textArgument(name), {});
            return createAnonymous(document(), kind);
        });
    }

    STDMETHODIMP load(VARIANT source, VARIANT_BOOL* out) override {
        return finishLoad(out, [&] { return loadFrom(document(), com::Variant::valueOf(source)); });
    }
    STDMETHODIMP loadXML(BSTR text, VARIANT_BOOL* out) override {
        // The BSTR belongs to the caller, so the loader is given a String with its own copy of the
        // text.
        return finishLoad(out, [&] { return loadText(document(), String(textArgument(text))); });
    }
    STDMETHODIMP save(VARIANT destination) override {
        return attempt([&] { saveTo(document(), com::Variant::valueOf(destination)); });
    }
    STDMETHODIMP get_parseError(IXMLDOMParseError** out) override {
        return reply(out, [&] { return makeParseError(document().lastLoad); });
    }
    STDMETHODIMP get_url(BSTR* out) override {
        return reply(out, [&] { return unlessEmpty(document().lastLoad.url); });
    }
    STDMETHODIMP get_readyState(long* out) override {
        // A constant, whatever `async` says: `load` and `loadXML` return the outcome of the load
        // itself, so there is no loading state to report after them.
        return reply(out, [] { return READYSTATE_COMPLETE; });
    }

    // The setters from here to `put_preserveWhiteSpace` only store a flag in the document. They do
    // not touch the nodes that are already in the tree.
    STDMETHODIMP get_async(VARIANT_BOOL* out) override { return get(settings().async, out); }
    STDMETHODIMP put_async(VARIANT_BOOL on) override { return put(settings().async, on); }
    STDMETHODIMP get_validateOnParse(VARIANT_BOOL* out) override {
        return get(settings().validateOnParse, out);
    }
    STDMETHODIMP put_validateOnParse(VARIANT_BOOL on) override { return put(settings().validateOnParse, on); }
    STDMETHODIMP get_resolveExternals(VARIANT_BOOL* out) override {
        return get(settings().resolveExternals, out);
    }
    STDMETHODIMP put_resolveExternals(VARIANT_BOOL on) override {
        return put(settings().resolveExternals, on);
    }
    STDMETHODIMP get_preserveWhiteSpace(VARIANT_BOOL* out) override {
        return get(settings().preserveWhiteSpace, out);
    }
    STDMETHODIMP put_preserveWhiteSpace(VARIANT_BOOL on) override {
        return put(settings().preserveWhiteSpace, on);
    }

    STDMETHODIMP getProperty(BSTR name, VARIANT* out) override {
        return reply(out, [&]() -> StringView {
            // Past this test the name can only be that of the namespaces property, as
            // `isLanguageProperty` throws for all others.
            if (isLanguageProperty(name)) return onlyLanguage;
            return settings().selectionNamespaces.text();
        });
    }
    STDMETHODIMP setProperty(BSTR name, VARIANT value) override {
        return attempt([&] {
            const VariantText text(value);
            if (isLanguageProperty(name)) {
                // The language can only be set to the value it already has. The comparison is
                // exact, so `xpath` in lower case is refused.
                return require(onlyLanguage == text, u"The only selection language is XPath.");
            }
            // The new namespaces are built in full before the assignment. If building them throws,
            // the previous ones stay in force.
            settings().selectionNamespaces = SelectionNamespaces(text);
        });
    }

private:
    Document& document() const { return node().document(); }
    Document::Settings& settings() const { return document().settings; }

    template <class Interface>
    HRESULT create(NodeType type, BSTR data, Interface** out) {
        return reply(out, [&] { return createAnonymous(document(), type, textArgument(data)); });
    }

    // A document that does not load gives S_FALSE, which is a success code in COM, so a caller
    // testing with SUCCEEDED has to look at `out` as well. `out` may be null. It is written after
    // `attempt` returns, so it is also set, to false, when the load ends in an error code.
    template <class Load>
    static HRESULT finishLoad(VARIANT_BOOL* out, Load load) {
        const HRESULT result = attempt([&] { return load() ? S_OK : S_FALSE; });
        if (out) *out = com::variantBool(result == S_OK);
        return result;
    }

    static HRESULT get(bool setting, VARIANT_BOOL* out) {
        return reply(out, [&] { return setting; });
    }

    static HRESULT put(bool& setting, VARIANT_BOOL on) {
        // Any value but zero switches the option on, so 1 works as well as VARIANT_TRUE, which is
        // -1.
        setting = on != VARIANT_FALSE;
        return S_OK;
    }

    // There are two properties; any other name is refused.
    static bool isLanguageProperty(BSTR argument) {
        const StringView name = nameArgument(argument);
        require(name == languageProperty || name == namespacesProperty, u"The property name is not known.");
        return name == languageProperty;
    }
};

}  // namespace

// `faceOf` calls this for a node that has no face yet. The constructor in `NodeFace` then
// registers the new face with the node, where the next call finds it.
com::Ptr<IXMLDOMNode> makeDocumentFace(Node& node) { return com::make<DocumentFace>(node); }

}  // namespace xmldom
