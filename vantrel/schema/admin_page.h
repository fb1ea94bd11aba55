// A page that a definition adds to the site's administration.
#pragma once

#include "vantrel/foundation/qor_object.h"

namespace vantrel {

// Holds plain strings that loadXML sets and the getters read through the Loadable. Unlike the icon
// of an Action, no field here is optional, so each getter answers with a BSTR.
class AdminPage final : public QorObject<AdminPage, L"adminPage", IAdminPage, IAdminPageConstruct> {
public:
    STDMETHODIMP get_label(BSTR* out) override { return state_.answer(out, &State::label); }
    STDMETHODIMP get_dir(BSTR* out) override { return state_.answer(out, &State::dir); }
    STDMETHODIMP get_url(BSTR* out) override { return state_.answer(out, &State::url); }
    STDMETHODIMP get_namespace(BSTR* out) override { return state_.answer(out, &State::nspace); }
    STDMETHODIMP get_script(BSTR* out) override { return state_.answer(out, &State::script); }
    STDMETHODIMP get_medias(BSTR* out) override { return state_.answer(out, &State::medias); }
    // Gives the same field as get_namespace, so the two answers cannot differ.
    STDMETHODIMP get_namespaceURI(BSTR* out) override { return state_.answer(out, &State::nspace); }

    STDMETHODIMP loadXML(IXMLDOMElement* source, BSTR nspace) override;

private:
    struct State {
        std::wstring label;
        std::wstring dir;
        std::wstring url;
        // The one field that is not an attribute of the page's element: loadXML takes it from its
        // second argument.
        std::wstring nspace;
        std::wstring script;
        std::wstring medias;
    };

    Loadable<State> state_;
};

}  // namespace vantrel
