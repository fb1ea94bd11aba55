// How documents of one output format are produced.
#pragma once

#include "vantrel/foundation/collections.h"
#include "vantrel/foundation/dispatch_maps.h"
#include "vantrel/foundation/qor_object.h"
#include "vantrel/foundation/xml.h"

namespace vantrel {

class Render final : public QorObject<Render, L"render", IRender, IRenderConstruct> {
public:
    STDMETHODIMP get_format(BSTR* out) override { return state_.answer(out, &State::format); }
    STDMETHODIMP get_name(BSTR* out) override { return state_.answer(out, &State::name); }
    STDMETHODIMP get_file(BSTR* out) override { return state_.answer(out, &State::file); }
    STDMETHODIMP get_destination(BSTR* out) override { return state_.answer(out, &State::destination); }
    STDMETHODIMP get_extension(BSTR* out) override { return state_.answer(out, &State::extension); }
    STDMETHODIMP get_postProcessor(VARIANT* out) override {
        return state_.answer(out, &State::postProcessor);
    }
    STDMETHODIMP get_dependsOn(VARIANT* out) override { return state_.answer(out, &State::dependsOn); }
    STDMETHODIMP get_key(VARIANT* out) override { return state_.answer(out, &State::key); }
    STDMETHODIMP get_flows(INamedObjectSet** out) override { return state_.answer(out, &State::flows); }
    STDMETHODIMP get_pages(IStringList** out) override { return state_.answer(out, &State::pages); }
    STDMETHODIMP get_element(IXMLDOMElement** out) override;

    STDMETHODIMP loadXML(IXMLDOMElement* source) override;
    STDMETHODIMP releaseXMLDOM() override;

private:
    struct State {
        std::wstring format;
        std::wstring name;
        std::wstring file;
        std::wstring destination;
        std::wstring extension;
        std::optional<std::wstring> postProcessor;
        std::optional<std::wstring> dependsOn;
        std::optional<std::wstring> key;
        Ptr<NamedObjectSet> flows;
        Ptr<StringList> pages;
        xml::Element element;

        void addFlow(const xml::Element& flow);
    };

    // E_UNEXPECTED once the XML is released.
    State& withElement();

    Loadable<State> state_;
};

}  // namespace vantrel
