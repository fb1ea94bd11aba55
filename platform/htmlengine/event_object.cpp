#include "platform/htmlengine/event_object.h"

namespace htmlengine {

HRESULT EventObject::get_srcElement(IHTMLElement** out) {
    return com::answer(out, [&] { return details_.source; });
}

HRESULT EventObject::get_keyCode(LONG* out) {
    return com::answer(out, [&] { return details_.key.code; });
}

HRESULT EventObject::get_ctrlKey(VARIANT_BOOL* out) {
    return com::answer(out, [&] { return details_.key.ctrl; });
}

HRESULT EventObject::get_altKey(VARIANT_BOOL* out) {
    return com::answer(out, [&] { return details_.key.alt; });
}

HRESULT EventObject::get_shiftKey(VARIANT_BOOL* out) {
    return com::answer(out, [&] { return details_.key.shift; });
}

HRESULT EventObject::put_returnValue(VARIANT value) {
    return com::guard([&] { returnValue_ = value; });
}

HRESULT EventObject::put_cancelBubble(VARIANT_BOOL value) {
    cancelBubble_ = value != VARIANT_FALSE;
    return S_OK;
}

HRESULT EventObject::get_cancelBubble(VARIANT_BOOL* out) {
    return com::answer(out, [&] { return cancelBubble_; });
}

HRESULT EventObject::get_dataTransfer(IHTMLDataTransfer** out) {
    return com::answer(out, [&] { return details_.dataTransfer; });
}

HRESULT EventObject::setAttribute(BSTR name, VARIANT value, LONG flags) {
    return com::guard([&] {
        if (com::Variant* const existing = findAttribute(name, flags)) {
            *existing = value;
        } else {
            attributes_.emplace_back(toText(name), value);
        }
    });
}

HRESULT EventObject::getAttribute(BSTR name, LONG flags, VARIANT* out) {
    return com::answer(out, [&] {
        const com::Variant* const value = findAttribute(name, flags);
        return value ? *value : com::Variant::null();
    });
}

com::Variant* EventObject::findAttribute(BSTR name, LONG flags) {
    const html::Text wanted = toText(name);
    for (auto& [each, value] : attributes_) {
        if (html::matches(each, wanted, matchFor(flags))) return &value;
    }
    return nullptr;
}

}  // namespace htmlengine
