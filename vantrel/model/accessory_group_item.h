#pragma once

#include "vantrel/foundation/collections.h"
#include "vantrel/foundation/qor_object.h"
#include "vantrel/foundation/xml.h"

namespace vantrel {

// One part of an accessory group: an accessory, a step to another group, a preview, a text, or a piece of
// HTML that lays out further items.
class AccessoryGroupItem final : public QorObject<AccessoryGroupItem, L"accessoryGroupItem",
                                                  IAccessoryGroupItem, IAccessoryGroupItemConstruct> {
public:
    enum class Kind { accessory, step, profilePreview, text, html };

    // Nothing for an element that makes no item.
    static std::optional<Kind> kindOf(const xml::Element& element);
    static Kind kindOf(const Ptr<IAccessoryGroupItem>& item);

    static Ptr<AccessoryGroupItem> from(const xml::Element& element, IQorDocument* document,
                                        BSTR defaultNamespace);

    STDMETHODIMP get_name(BSTR* out) override { return state_.answer(out, &State::name); }
    STDMETHODIMP get_type(BSTR* out) override { return state_.answer(out, &State::type); }
    STDMETHODIMP get_content(BSTR* out) override { return state_.answer(out, &State::content); }
    STDMETHODIMP get_profile(BSTR* out) override { return state_.answer(out, &State::profile); }
    STDMETHODIMP get_namespace(BSTR* out) override;
    STDMETHODIMP get_baseName(BSTR* out) override;
    STDMETHODIMP get_accessoryGroupItems(IObjectList** out) override;
    STDMETHODIMP get_htmlElement(IXMLDOMElement** out) override;
    STDMETHODIMP get_text(BSTR* out) override;
    STDMETHODIMP get_namespaceURI(BSTR* out) override { return get_namespace(out); }

    STDMETHODIMP loadXML(IXMLDOMElement* source, IQorDocument* document, BSTR defaultNamespace) override;
    STDMETHODIMP releaseXMLDOM(IQorDocument* temporary) override;

private:
    struct State {
        Kind kind{};
        std::wstring type;
        // For a text item, the text.
        std::wstring name;
        std::wstring profile;
        std::wstring content;
        xml::Name accessory;
        xml::Element html;
        // Null when the HTML holds no item.
        Ptr<ObjectList> nested;
    };

    static State read(const xml::Element& element, IQorDocument* document, BSTR defaultNamespace);
    // E_UNEXPECTED for an item of another kind.
    const State& stateOf(Kind kind) const;

    Loadable<State> state_;
};

}  // namespace vantrel
