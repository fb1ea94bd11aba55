// One entry of a content model: which element, or group of elements, may appear.
#pragma once

#include "vantrel/foundation/collections.h"
#include "vantrel/foundation/qor_object.h"
#include "vantrel/foundation/xml.h"

namespace vantrel {

class ElementCall final : public QorObject<ElementCall, L"elementCall", IElementCall, IElementCallConstruct> {
public:
    STDMETHODIMP get_type(BSTR* out) override { return state_.answer(out, &State::type); }
    STDMETHODIMP get_maxOccurs(VARIANT* out) override { return state_.answer(out, &State::maxOccurs); }
    STDMETHODIMP get_minOccurs(VARIANT* out) override { return state_.answer(out, &State::minOccurs); }
    STDMETHODIMP get_key(VARIANT* out) override { return state_.answer(out, &State::key); }

    STDMETHODIMP get_name(BSTR* out) override { return ofKind(out, &State::name); }
    STDMETHODIMP get_namespace(BSTR* out) override { return ofKind(out, &State::namespaceURI); }
    STDMETHODIMP get_namespaceURI(BSTR* out) override { return get_namespace(out); }
    STDMETHODIMP get_elementType(BSTR* out) override { return ofKind(out, &State::elementType); }
    STDMETHODIMP get_componentType(BSTR* out) override { return ofKind(out, &State::componentType); }
    STDMETHODIMP get_title(BSTR* out) override { return ofKind(out, &State::title); }
    STDMETHODIMP get_icon(VARIANT* out) override { return ofKind(out, &State::icon); }
    STDMETHODIMP get_elements(IObjectList** out) override { return ofKind(out, &State::elements); }

    STDMETHODIMP loadXML(IXMLDOMElement* source, IComponent* component) override;

    enum class Groups { allowed, ignored };
    // Appends a call for each child of the element that is one.
    static void readAll(const xml::Element& parent, const Ptr<IComponent>& component, Groups groups,
                        ObjectList& calls);

private:
    struct State {
        std::wstring_view type;
        std::optional<std::wstring> minOccurs, maxOccurs, key;

        // Each of these exists only for some kinds of call.
        std::optional<std::wstring> name, namespaceURI, elementType, componentType, title;
        std::optional<Variant> icon;
        std::optional<Ptr<ObjectList>> elements;
    };

    static State read(const xml::Element& element, const Ptr<IComponent>& component);

    template <class Out, class Field>
    HRESULT ofKind(Out* out, std::optional<Field> State::*field) const noexcept {
        return answer(out, [&]() -> const Field& {
            const std::optional<Field>& value = (*state_).*field;
            require(value, E_UNEXPECTED);
            return *value;
        });
    }

    Loadable<State> state_;
};

}  // namespace vantrel
