// A command that the host offers on the elements of a definition.
#pragma once

#include "vantrel/foundation/qor_object.h"

namespace vantrel {

// Each getter names a field of State and leaves the answer to the Loadable, so a new property
// needs a field, a getter and a line in loadXML.
class Action final : public QorObject<Action, L"action", IAction, IActionConstruct> {
public:
    STDMETHODIMP get_name(BSTR* out) override { return state_.answer(out, &State::name); }
    STDMETHODIMP get_label(BSTR* out) override { return state_.answer(out, &State::label); }
    STDMETHODIMP get_actionCode(BSTR* out) override { return state_.answer(out, &State::code); }
    STDMETHODIMP get_icon(VARIANT* out) override { return state_.answer(out, &State::icon); }
    // Goes out as a LONG, unlike needWrite, though both are plain flags in State.
    STDMETHODIMP get_spreadOnChildren(LONG* out) override {
        return state_.answer(out, &State::spreadOnChildren);
    }
    STDMETHODIMP get_needWrite(VARIANT_BOOL* out) override { return state_.answer(out, &State::needWrite); }

    STDMETHODIMP loadXML(IXMLDOMElement* source) override;

private:
    struct State {
        std::wstring name;
        std::wstring label;
        std::wstring code;
        // Has no value when the element lacks the attribute, which is why its getter answers with
        // a VARIANT and not a BSTR.
        std::optional<std::wstring> icon;
        bool spreadOnChildren = false;
        bool needWrite = false;
    };

    Loadable<State> state_;
};

}  // namespace vantrel
