// What a destination needs for the elements of a definition, or for a theme.
#pragma once

#include "vantrel/foundation/qor_object.h"

namespace vantrel {

class DestConfig final
    : public QorObject<DestConfig, L"destinationConfig", IDestConfig, IDestConfigConstruct> {
public:
    STDMETHODIMP get_scripts(BSTR* out) override { return state_.answer(out, &State::scripts); }
    STDMETHODIMP get_dbs(BSTR* out) override { return state_.answer(out, &State::dbs); }
    STDMETHODIMP get_misc(BSTR* out) override { return state_.answer(out, &State::misc); }
    STDMETHODIMP get_notForPreview(VARIANT_BOOL* out) override {
        return state_.answer(out, &State::notForPreview);
    }

    STDMETHODIMP loadXML(IXMLDOMElement* source) override;

private:
    struct State {
        std::wstring scripts;
        std::wstring dbs;
        std::wstring misc;
        bool notForPreview = false;
    };

    Loadable<State> state_;
};

}  // namespace vantrel
