// How the elements of a definition appear in one table of contents.
#pragma once

#include "vantrel/foundation/dispatch_maps.h"
#include "vantrel/foundation/qor_object.h"

namespace vantrel {

// loadXML fills the state and the getters only hand it out. Container and condition go out as
// VARIANT because they may be absent, while name and title are plain strings.
class TocEntry final
    : public QorObject<TocEntry, L"toc", ITocEntry, ITocEntryConstruct, Counted<TocEntry, L"tocEntry">> {
public:
    STDMETHODIMP get_name(BSTR* out) override { return state_.answer(out, &State::name); }
    STDMETHODIMP get_title(BSTR* out) override { return state_.answer(out, &State::title); }
    STDMETHODIMP get_container(VARIANT* out) override { return state_.answer(out, &State::container); }
    STDMETHODIMP get_condition(VARIANT* out) override { return state_.answer(out, &State::condition); }
    STDMETHODIMP get_active(LONG* out) override { return state_.answer(out, &State::active); }
    STDMETHODIMP get_blockAttributes(IPropertiesMap** out) override {
        return state_.answer(out, &State::blockAttributes);
    }

    STDMETHODIMP loadXML(IXMLDOMElement* source) override;

private:
    struct State {
        std::wstring name;
        std::wstring title;
        // Container and condition have no value when their attribute is absent, which differs from
        // an attribute that is there but empty.
        std::optional<std::wstring> container;
        std::optional<std::wstring> condition;
        // loadXML sets this unless the attribute reads as false.
        bool active = false;
        // Null until a tocAttribute has been read. A reload passes the same map on and adds to it.
        Ptr<PropertiesMap> blockAttributes;
    };

    Loadable<State> state_;
};

}  // namespace vantrel
