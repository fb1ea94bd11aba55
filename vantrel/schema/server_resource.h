// A file or script that a component needs on the server.
#pragma once

#include "vantrel/foundation/qor_object.h"

namespace vantrel {

class ServerResource final
    : public QorObject<ServerResource, L"serverResource", IServerResource, IServerResourceConstruct> {
public:
    STDMETHODIMP get_namespace(BSTR* out) override { return state_.answer(out, &State::nspace); }
    STDMETHODIMP get_namespaceURI(BSTR* out) override { return state_.answer(out, &State::nspace); }
    STDMETHODIMP get_name(BSTR* out) override { return state_.answer(out, &State::name); }
    STDMETHODIMP get_filename(BSTR* out) override { return state_.answer(out, &State::filename); }
    STDMETHODIMP get_script(BSTR* out) override { return state_.answer(out, &State::script); }
    STDMETHODIMP get_dbs(VARIANT* out) override { return state_.answer(out, &State::dbs); }
    STDMETHODIMP get_medias(VARIANT* out) override { return state_.answer(out, &State::medias); }
    STDMETHODIMP get_destination(VARIANT* out) override { return state_.answer(out, &State::destination); }
    STDMETHODIMP get_headerMode(VARIANT* out) override { return state_.answer(out, &State::headerMode); }
    STDMETHODIMP get_required(VARIANT_BOOL* out) override { return state_.answer(out, &State::required); }

    STDMETHODIMP loadXML(IXMLDOMElement* source, BSTR nspace) override;

private:
    struct State {
        std::wstring nspace;
        std::wstring name;
        std::wstring filename;
        std::wstring script;
        std::optional<std::wstring> dbs;
        std::optional<std::wstring> medias;
        std::optional<std::wstring> destination;
        std::optional<std::wstring> headerMode;
        bool required = false;
    };

    Loadable<State> state_;
};

}  // namespace vantrel
