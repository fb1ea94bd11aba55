// A script function that a component or theme declares.
#pragma once

#include "vantrel/foundation/qor_object.h"

namespace vantrel {

class Method final : public QorObject<Method, L"method", IMethod, IMethodConstruct> {
public:
    STDMETHODIMP get_name(BSTR* out) override { return state_.answer(out, &State::name); }
    STDMETHODIMP get_arguments(BSTR* out) override { return state_.answer(out, &State::arguments); }
    STDMETHODIMP get_scriptCode(BSTR* out) override { return state_.answer(out, &State::scriptCode); }

    STDMETHODIMP loadXML(IXMLDOMElement* source) override;

private:
    struct State {
        std::wstring name;
        std::wstring arguments;
        std::wstring scriptCode;
    };

    Loadable<State> state_;
};

}  // namespace vantrel
