/*
 * Implements the COM objects for attributes, document types, instructions, comments, text and
 * CDATA sections. The class templates build on each other: `DataFace` gives access to the value,
 * `CharacterDataFace` adds editing by offset, and `TextFace` adds splitting. The editing methods
 * all end in `replaceData`, so the range check and the write to the node stand in one place.
 */
#include "platform/xmldom/node_face.h"

namespace xmldom {
namespace {

class AttributeFace final : public NodeFace<IXMLDOMAttribute> {
public:
    using NodeFace::NodeFace;

    STDMETHODIMP get_name(BSTR* out) override { return get_nodeName(out); }
    STDMETHODIMP get_value(VARIANT* out) override { return get_nodeValue(out); }
    STDMETHODIMP put_value(VARIANT value) override { return put_nodeValue(value); }
};

class DocumentTypeFace final : public NodeFace<IXMLDOMDocumentType> {
public:
    using NodeFace::NodeFace;

    STDMETHODIMP get_name(BSTR* out) override { return get_nodeName(out); }
};

template <class Interface, class... Bases>
class DataFace : public NodeFace<Interface, Bases...> {
public:
    using NodeFace<Interface, Bases...>::NodeFace;

    STDMETHODIMP get_data(BSTR* out) override {
        return reply(out, [&] { return data(); });
    }
    // `this->` is needed because the base class depends on the template parameters, so its members
    // are not found by plain name.
    STDMETHODIMP put_data(BSTR data) override { return this->put_text(data); }

protected:
    StringView data() const { return this->node().value(); }
};

class InstructionFace final : public DataFace<IXMLDOMProcessingInstruction> {
public:
    using DataFace::DataFace;

    STDMETHODIMP get_target(BSTR* out) override { return get_nodeName(out); }
};

template <class Interface, class... Bases>
class CharacterDataFace : public DataFace<Interface, IXMLDOMCharacterData, Bases...> {
public:
    using DataFace<Interface, IXMLDOMCharacterData, Bases...>::DataFace;

    STDMETHODIMP get_length(long* out) override {
        return reply(out, [&] { return this->data().size(); });
    }
    STDMETHODIMP substringData(long offset, long count, BSTR* out) override {
        return reply(out, [&] {
            // Must come before `substr`, which throws for an offset past the end and would take a
            // negative number for a huge one. A count that is too large is cut off: offset 1 and
            // count 10 of `abc` give `bc`.
            requireRange(offset, count);
            return unlessEmpty(this->data().substr(offset, count));
        });
    }
    STDMETHODIMP replaceData(long offset, long count, BSTR data) override {
        return attempt([&] {
            requireRange(offset, count);
            // The change is made on a copy and then stored through `setValue`. With `abcd`, offset
            // 1, count 2 and data `X`, the new value is `aXd`.
            setValue(this->node(), String(this->data()).replace(offset, count, textArgument(data)));
        });
    }
    STDMETHODIMP appendData(BSTR data) override {
        return insertData(static_cast<long>(this->data().size()), data);
    }
    STDMETHODIMP insertData(long offset, BSTR data) override { return replaceData(offset, 0, data); }
    // The null data counts as empty text, so the range is replaced by nothing.
    STDMETHODIMP deleteData(long offset, long count) override { return replaceData(offset, count, nullptr); }

protected:
    // An offset equal to the length is allowed, since `appendData` inserts there. The count has no
    // upper limit, as `substr` and `replace` stop at the end.
    void requireRange(long offset, long count) const {
        com::require(offset >= 0 && offset <= std::ssize(this->data()) && count >= 0, E_INVALIDARG);
    }
};

template <class Interface, class... Bases>
class TextFace final : public CharacterDataFace<Interface, Bases...> {
public:
    using CharacterDataFace<Interface, Bases...>::CharacterDataFace;

    STDMETHODIMP splitText(long offset, IXMLDOMText** out) override {
        return reply(out, [&] {
            this->requireRange(offset, 0);
            // At the very end there is nothing to split off, so the node stays whole and no new
            // one is returned. The qualified name is needed because this method hides the core
            // function.
            return offset == std::ssize(this->data()) ? nullptr : xmldom::splitText(this->node(), offset);
        });
    }
};

}  // namespace

com::Ptr<IXMLDOMNode> makeLeafFace(Node& node) {
    switch (node.type()) {
        case NodeType::attribute:
            return com::make<AttributeFace>(node);
        case NodeType::text:
            return com::make<TextFace<IXMLDOMText>>(node);
        case NodeType::cdata:
            // A CDATA section also answers to the text interface, so it can be used wherever text
            // is expected.
            return com::make<TextFace<IXMLDOMCDATASection, IXMLDOMText>>(node);
        case NodeType::comment:
            return com::make<CharacterDataFace<IXMLDOMComment>>(node);
        case NodeType::instruction:
            return com::make<InstructionFace>(node);
        default:
            // `faceOf` handles elements, documents and fragments itself, which leaves the document
            // type for this case.
            return com::make<DocumentTypeFace>(node);
    }
}

}  // namespace xmldom
