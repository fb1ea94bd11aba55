// What a component asks of the destinations of some media.
#pragma once

#include "vantrel/foundation/qor_object.h"

namespace vantrel {

class DestRequirment final
    : public QorObject<DestRequirment, L"destinationRequirement", IDestRequirment, IDestRequirmentConstruct> {
public:
    STDMETHODIMP get_name(BSTR* out) override { return state_.answer(out, &State::name); }
    STDMETHODIMP get_label(BSTR* out) override { return state_.answer(out, &State::label); }
    STDMETHODIMP get_media(BSTR* out) override { return state_.answer(out, &State::media); }
    STDMETHODIMP get_type(BSTR* out) override { return state_.answer(out, &State::type); }
    STDMETHODIMP get_parent(BSTR* out) override { return state_.answer(out, &State::parent); }
    STDMETHODIMP get_extension(VARIANT* out) override { return state_.answer(out, &State::extension); }
    STDMETHODIMP get_postProcessor(VARIANT* out) override {
        return state_.answer(out, &State::postProcessor);
    }
    STDMETHODIMP get_wizard(IWizard** out) override { return state_.answer(out, &State::setup); }

    STDMETHODIMP loadXML(IXMLDOMElement* source, IComponent* owner, IModel* theModel) override;
    STDMETHODIMP realizeAll() override;
    STDMETHODIMP releaseXMLDOM(IQorDocument* temporary) override;

private:
    struct State {
        std::wstring name;
        std::wstring label;
        std::wstring media;
        std::wstring type;
        std::wstring parent;
        std::optional<std::wstring> extension;
        std::optional<std::wstring> postProcessor;
        Ptr<IWizard> setup;
    };

    Loadable<State> state_;
};

}  // namespace vantrel
