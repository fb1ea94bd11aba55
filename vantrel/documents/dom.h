// What a document does with its DOM as a whole.
#pragma once

#include "vantrel/foundation/xml.h"

namespace vantrel {

// An empty DOM that keeps white space and selects by XPath; null when the XML parser is not installed.
Ptr<IXMLDOMDocument> createDom();
void setSelectionNamespaces(const Ptr<IXMLDOMDocument>& dom, const Variant& declarations);

// Reads a stream or another DOM. False when the source is not a well-formed document.
bool loadDom(const Ptr<IXMLDOMDocument>& dom, const Variant& source);
// False, too, when the file cannot be opened.
bool loadDomFromFile(const Ptr<IXMLDOMDocument>& dom, const std::wstring& path);
// E_INVALIDARG when the source is not a well-formed document.
Ptr<IXMLDOMDocument> copyOfDom(const Ptr<IXMLDOMDocument>& source);
// The DOM as a file, in the encoding that it declares.
std::string bytesOf(const Ptr<IXMLDOMDocument>& dom);

// Appends the template's processing instructions and its root, without children or system attributes.
void copyPrologAndRoot(const Ptr<IXMLDOMDocument>& dom, const xml::Node& source);

xml::Element createElement(const Ptr<IXMLDOMDocument>& dom, const Bstr& name, const Bstr& uri);
// An attribute that XPath finds in its namespace, which setAttribute cannot make.
void setAttributeInNamespace(const Ptr<IXMLDOMDocument>& dom, const xml::Element& element, const Bstr& name,
                             const Bstr& uri, const Bstr& value);

}  // namespace vantrel
