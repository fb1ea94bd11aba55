#pragma once

#include "platform/htmlengine/document.h"

namespace htmlengine {

// Made by Document::faceOf, so that an element has one identity.
class Element final : public com::Object<Element, com::Defaults<IHTMLElement>, com::Defaults<IHTMLElement3>,
                                         com::Defaults<IHTMLBodyElement>, com::Defaults<IHTMLAnchorElement>> {
public:
    Element(com::Ptr<Document> document, html::ElementPtr node);
    ~Element() override { node_->setFace(nullptr); }

    const html::ElementPtr& node() const { return node_; }
    ELEMENT_TAG_ID tagId() const { return tagId_; }

    // IHTMLElement
    STDMETHODIMP setAttribute(BSTR name, VARIANT value, LONG flags) override;
    STDMETHODIMP getAttribute(BSTR name, LONG flags, VARIANT* out) override;
    STDMETHODIMP get_className(BSTR* out) override { return read(u"class", out); }
    STDMETHODIMP get_parentElement(IHTMLElement** out) override;
    STDMETHODIMP get_document(IDispatch** out) override;
    STDMETHODIMP get_innerHTML(BSTR* out) override;

    // IHTMLElement3
    STDMETHODIMP put_contentEditable(BSTR value) override;
    STDMETHODIMP get_contentEditable(BSTR* out) override { return read(u"contentEditable", out, L"inherit"); }
    STDMETHODIMP put_hideFocus(VARIANT_BOOL value) override;
    STDMETHODIMP setActive() override;

    // IHTMLBodyElement
    STDMETHODIMP createTextRange(IHTMLTxtRange** out) override;

    // IHTMLAnchorElement. The address resolved against the document's; getAttribute gives it as written.
    STDMETHODIMP get_href(BSTR* out) override;

private:
    void* findInterface(REFIID id) noexcept override;
    HRESULT read(html::TextView attribute, BSTR* out, const wchar_t* fallback = nullptr) const;

    com::Ptr<Document> document_;
    html::ElementPtr node_;
    ELEMENT_TAG_ID tagId_;
};

inline const html::ElementPtr& nodeOf(IHTMLElement* element) { return argument<Element>(element).node(); }

}  // namespace htmlengine
