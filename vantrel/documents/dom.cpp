#include "vantrel/documents/dom.h"

#include <shlwapi.h>

namespace vantrel {
namespace {

xml::Node createNode(const Ptr<IXMLDOMDocument>& dom, DOMNodeType type, const Bstr& name, const Bstr& uri) {
    return get(dom, &IXMLDOMDocument::createNode, static_cast<long>(type), name, uri);
}

xml::Element copyWithoutContent(const Ptr<IXMLDOMDocument>& dom, const xml::Element& source) {
    xml::Element copy = createElement(dom, source.nodeName(), source.namespaceURI());
    for (const xml::Node& attribute : source.attributes()) {
        if (attribute.prefix() == ns::systemPrefix) continue;
        setAttributeInNamespace(dom, copy, attribute.nodeName(), attribute.namespaceURI(), attribute.value());
    }
    return copy;
}

}  // namespace

Ptr<IXMLDOMDocument> createDom() {
    Ptr<IXMLDOMDocument2> dom;
    ignoreFailure([&] { dom = com::createInstance<IXMLDOMDocument2>(L"Msxml2.DOMDocument.4.0"); });
    if (dom) {
        call(dom, &IXMLDOMDocument2::setProperty, Bstr(L"SelectionLanguage"), L"XPath");
        call(dom, &IXMLDOMDocument::put_preserveWhiteSpace, true);
    }
    return dom;
}

void setSelectionNamespaces(const Ptr<IXMLDOMDocument>& dom, const Variant& declarations) {
    call(dom, &IXMLDOMDocument2::setProperty, Bstr(L"SelectionNamespaces"), declarations);
}

bool loadDom(const Ptr<IXMLDOMDocument>& dom, const Variant& source) {
    call(dom, &IXMLDOMDocument::put_async, false);
    return get(dom, &IXMLDOMDocument::load, source) == VARIANT_TRUE;
}

bool loadDomFromFile(const Ptr<IXMLDOMDocument>& dom, const std::wstring& path) {
    // A file that another process has locked can still be read.
    Ptr<IStream> file;
    return SUCCEEDED(SHCreateStreamOnFileW(path.c_str(), STGM_READ | STGM_SHARE_DENY_NONE, file.put())) &&
           loadDom(dom, file);
}

Ptr<IXMLDOMDocument> copyOfDom(const Ptr<IXMLDOMDocument>& source) {
    Ptr<IXMLDOMDocument> copy = createDom();
    require(loadDom(copy, source), E_INVALIDARG);
    return copy;
}

std::string bytesOf(const Ptr<IXMLDOMDocument>& dom) {
    const auto stream = Ptr<IStream>::attach(SHCreateMemStream(nullptr, 0));
    require(stream, E_OUTOFMEMORY);
    call(dom, &IXMLDOMDocument::save, Variant(stream));

    const ULONG size = get(stream, &IStream::Seek, LARGE_INTEGER{}, DWORD{STREAM_SEEK_END}).LowPart;
    get(stream, &IStream::Seek, LARGE_INTEGER{}, DWORD{STREAM_SEEK_SET});
    std::string bytes(size, '\0');
    require(get(stream, &ISequentialStream::Read, bytes.data(), size) == size, E_FAIL);
    return bytes;
}

void copyPrologAndRoot(const Ptr<IXMLDOMDocument>& dom, const xml::Node& source) {
    const xml::Node top = dom;
    // The source may be the DOM itself, which grows meanwhile.
    const xml::Node last = source.lastChild();
    for (xml::Node node = source.firstChild(); node; node = node == last ? nullptr : node.nextSibling()) {
        if (const xml::Element root = node.toElement()) {
            top.append(copyWithoutContent(dom, root));
        } else if (node.type() == NODE_PROCESSING_INSTRUCTION) {
            top.append(
                get(dom, &IXMLDOMDocument::createProcessingInstruction, node.nodeName(), node.value()));
        }
    }
}

xml::Element createElement(const Ptr<IXMLDOMDocument>& dom, const Bstr& name, const Bstr& uri) {
    return createNode(dom, NODE_ELEMENT, name, uri).toElement();
}

void setAttributeInNamespace(const Ptr<IXMLDOMDocument>& dom, const xml::Element& element, const Bstr& name,
                             const Bstr& uri, const Bstr& value) {
    const xml::Node attribute = createNode(dom, NODE_ATTRIBUTE, name, uri);
    call(attribute, &IXMLDOMNode::put_nodeValue, value);
    get(element, &IXMLDOMElement::setAttributeNode, attribute);
}

}  // namespace vantrel
