// One column of a table that a definition declares.
#pragma once

#include "vantrel/foundation/qor_object.h"

namespace vantrel {

class DBColSpec final : public QorObject<DBColSpec, L"dbColSpec", IDBColSpec, IDBColSpecConstruct> {
public:
    STDMETHODIMP get_name(BSTR* out) override { return state_.answer(out, &State::name); }
    STDMETHODIMP get_label(BSTR* out) override { return state_.answer(out, &State::label); }
    STDMETHODIMP get_type(BSTR* out) override { return state_.answer(out, &State::type); }
    STDMETHODIMP get_key(VARIANT_BOOL* out) override { return state_.answer(out, &State::key); }
    STDMETHODIMP get_nullable(VARIANT_BOOL* out) override { return state_.answer(out, &State::nullable); }
    STDMETHODIMP get_normalized(VARIANT_BOOL* out) override { return state_.answer(out, &State::normalized); }
    STDMETHODIMP get_updatable(VARIANT_BOOL* out) override { return state_.answer(out, &State::updatable); }
    STDMETHODIMP get_isGid(VARIANT_BOOL* out) override { return state_.answer(out, &State::isGid); }
    STDMETHODIMP get_defaultValue(BSTR* out) override { return state_.answer(out, &State::defaultValue); }
    STDMETHODIMP get_comment(BSTR* out) override { return state_.answer(out, &State::comment); }
    STDMETHODIMP get_precision(VARIANT* out) override { return state_.answer(out, &State::precision); }

    STDMETHODIMP loadXML(IXMLDOMElement* source) override;

private:
    struct State {
        std::wstring name;
        std::wstring label;
        std::wstring type;
        bool key = false;
        bool nullable = false;
        bool normalized = false;
        bool updatable = false;
        bool isGid = false;
        std::wstring defaultValue;
        std::wstring comment;
        std::optional<long> precision;
    };

    Loadable<State> state_;
};

}  // namespace vantrel
