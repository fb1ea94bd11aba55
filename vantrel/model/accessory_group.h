#pragma once

#include "vantrel/foundation/collections.h"
#include "vantrel/foundation/qor_object.h"

namespace vantrel {

// A named block of accessories for one output format, which may lead on to further groups.
class AccessoryGroup final
    : public QorObject<AccessoryGroup, L"accessoryGroup", IAccessoryGroup, IAccessoryGroupConstruct> {
public:
    STDMETHODIMP get_name(BSTR* out) override { return state_.answer(out, &State::name); }
    STDMETHODIMP get_title(BSTR* out) override { return state_.answer(out, &State::title); }
    STDMETHODIMP get_subtitle(BSTR* out) override { return state_.answer(out, &State::subtitle); }
    STDMETHODIMP get_locations(IStringSet** out) override { return state_.answer(out, &State::locations); }
    STDMETHODIMP get_accessoryGroupItems(IObjectList** out) override {
        return state_.answer(out, &State::items);
    }
    STDMETHODIMP get_accessories(IObjectList** out) override;
    STDMETHODIMP get_accessorySteps(IStringList** out) override;
    STDMETHODIMP get_format(BSTR* out) override { return state_.answer(out, &State::format); }
    STDMETHODIMP get_namespaceURI(BSTR* out) override { return state_.answer(out, &State::namespaceURI); }

    STDMETHODIMP loadXML(IXMLDOMElement* source, IQorDocument* document, BSTR sourceNamespace,
                         BSTR forcedFormat) override;
    // `expandedSteps` collects the steps taken, so that a group reached twice is expanded once.
    STDMETHODIMP fillAccessorySet(IObjectSetConstruct* accessories, IStringSetConstruct* expandedSteps,
                                  IModel* model) override;
    STDMETHODIMP releaseXMLDOM(IQorDocument* temporary) override;

private:
    struct State {
        std::wstring name;
        std::wstring namespaceURI;
        std::wstring title;
        std::wstring subtitle;
        std::wstring format;
        Ptr<StringSet> locations;
        Ptr<ObjectList> items;
    };

    // The items in order, with each piece of HTML replaced by the items it holds.
    std::vector<Ptr<IAccessoryGroupItem>> flatItems() const;
    // Null when the item names no accessory, or one that does not exist.
    Ptr<IAccessory> accessoryOf(const Ptr<IAccessoryGroupItem>& item, const Ptr<IModel>& model) const;

    Loadable<State> state_;
};

}  // namespace vantrel
