// One entry of a simple type's choice list.
#pragma once

#include "vantrel/foundation/qor_object.h"

namespace vantrel {

class Option final : public QorObject<Option, L"option", IOption, IOptionConstruct> {
public:
    STDMETHODIMP get_value(BSTR* out) override { return state_.answer(out, &State::value); }
    STDMETHODIMP get_key(VARIANT* out) override { return state_.answer(out, &State::key); }
    STDMETHODIMP get_icon(VARIANT* out) override { return state_.answer(out, &State::icon); }
    STDMETHODIMP get_query(VARIANT* out) override { return state_.answer(out, &State::query); }
    STDMETHODIMP get_cond(VARIANT* out) override { return state_.answer(out, &State::cond); }
    STDMETHODIMP getKeyOrValue(BSTR* out) override;

    STDMETHODIMP loadXML(IXMLDOMElement* source) override;

private:
    struct State {
        std::wstring value;
        std::optional<std::wstring> key, icon, query, cond;
    };

    Loadable<State> state_;
};

}  // namespace vantrel
