#pragma once

#include "platform/htmlengine/base.h"

namespace htmlengine {

struct Key {
    LONG code = 0;
    bool ctrl = false;
    bool alt = false;
    bool shift = false;
};

class DataTransfer final : public com::Object<DataTransfer, com::Defaults<IHTMLDataTransfer>> {
public:
    STDMETHODIMP put_dropEffect(BSTR effect) override {
        return com::guard([&] { dropEffect_ = effect; });
    }
    STDMETHODIMP get_dropEffect(BSTR* out) override {
        return com::answer(out, [&] { return dropEffect_; });
    }

private:
    com::Bstr dropEffect_ = L"copy";
};

struct EventDetails {
    com::Ptr<IHTMLElement> source;
    Key key;
    // Only for dragging.
    com::Ptr<DataTransfer> dataTransfer;
};

class EventObject final
    : public com::Object<EventObject, com::Defaults<IHTMLEventObj>, com::Defaults<IHTMLEventObj2>> {
public:
    explicit EventObject(EventDetails details = {}) : details_(std::move(details)) {}

    bool isCancelled() const { return returnValue_.vt == VT_BOOL && returnValue_.boolVal == VARIANT_FALSE; }

    // IHTMLEventObj and IHTMLEventObj2
    STDMETHODIMP get_srcElement(IHTMLElement** out) override;
    STDMETHODIMP get_keyCode(LONG* out) override;
    STDMETHODIMP get_ctrlKey(VARIANT_BOOL* out) override;
    STDMETHODIMP get_altKey(VARIANT_BOOL* out) override;
    STDMETHODIMP get_shiftKey(VARIANT_BOOL* out) override;
    STDMETHODIMP put_returnValue(VARIANT value) override;
    STDMETHODIMP put_cancelBubble(VARIANT_BOOL value) override;
    STDMETHODIMP get_cancelBubble(VARIANT_BOOL* out) override;
    STDMETHODIMP get_dataTransfer(IHTMLDataTransfer** out) override;
    STDMETHODIMP setAttribute(BSTR name, VARIANT value, LONG flags) override;
    STDMETHODIMP getAttribute(BSTR name, LONG flags, VARIANT* out) override;

private:
    com::Variant* findAttribute(BSTR name, LONG flags);

    EventDetails details_;
    com::Variant returnValue_;
    bool cancelBubble_ = false;
    std::vector<std::pair<html::Text, com::Variant>> attributes_;
};

}  // namespace htmlengine
