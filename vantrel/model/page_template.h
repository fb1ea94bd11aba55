#pragma once

#include "vantrel/foundation/qor_object.h"

namespace vantrel {

// Names a file in the "pages" folder of a component or theme.
class PageTemplate final
    : public QorObject<PageTemplate, L"pageTemplate", IPageTemplate, IPageTemplateConstruct> {
public:
    STDMETHODIMP get_name(BSTR* out) override { return state_.answer(out, &State::name); }
    STDMETHODIMP get_path(BSTR* out) override { return state_.answer(out, &State::path); }

    STDMETHODIMP loadXML(IXMLDOMElement* source, BSTR ownerPath) override;

private:
    struct State {
        std::wstring name;
        std::wstring path;
    };
    Loadable<State> state_;
};

}  // namespace vantrel
