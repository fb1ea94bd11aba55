#pragma once

#include "vantrel/foundation/interfaces.h"

namespace vantrel::bench {

// The model, under a host that does as little as it may, so that the times are the server's.
class Host {
public:
    Host();
    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;
    ~Host() { model->destroy(); }

    Ptr<IQorDocument> newDocument() const;
    Ptr<IQorDocument> loadDocument(const std::wstring& path) const;

    const Ptr<IModel> model;
};

// Dates the document later than everything built from it, and returns that date.
double touch(const Ptr<IQorDocument>& document);

// A DOM without the model, set up as the model sets up its own.
Ptr<IXMLDOMDocument2> newDom(const wchar_t* progId = L"Msxml2.DOMDocument.4.0");
void load(const Ptr<IXMLDOMDocument2>& dom, const std::wstring& path);
void load(const Ptr<IQorDocument>& document, const std::wstring& path);

long countOf(const Ptr<IXMLDOMNode>& node, const Bstr& xpath);

}  // namespace vantrel::bench
