/*
 * Presents ranges of a document, and the document's selection, to COM callers. Both classes hold
 * the document through a com::Ptr, and a text range pairs that with a range of its own, which
 * callers read through range() and change through moveTo().
 */
#pragma once

#include "platform/htmlengine/document.h"

namespace htmlengine {

class TextRange final : public com::Object<TextRange, com::Defaults<IHTMLTxtRange>> {
public:
    TextRange(com::Ptr<Document> document, const html::Range& range)
        : document_(std::move(document)), range_(range) {}

    const html::Range& range() const { return range_; }
    void moveTo(const html::Range& range);

    STDMETHODIMP get_htmlText(BSTR* out) override;
    STDMETHODIMP parentElement(IHTMLElement** out) override;
    STDMETHODIMP expand(BSTR unit, VARIANT_BOOL* expanded) override;
    STDMETHODIMP compareEndPoints(BSTR how, IHTMLTxtRange* other, LONG* out) override;
    STDMETHODIMP select() override;

private:
    com::Ptr<Document> document_;
    // Held by value, so the object does not depend on the lifetime of the Range it was made from.
    html::Range range_;
};

class SelectionObject final : public com::Object<SelectionObject, com::Defaults<IHTMLSelectionObject>> {
public:
    explicit SelectionObject(com::Ptr<Document> document) : document_(std::move(document)) {}

    STDMETHODIMP createRange(IDispatch** out) override;
    STDMETHODIMP empty() override;
    STDMETHODIMP get_type(BSTR* out) override;

private:
    com::Ptr<Document> document_;
};

}  // namespace htmlengine
