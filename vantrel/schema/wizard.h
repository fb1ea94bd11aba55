// A guided dialogue that the host runs. The host interprets its screens, sequence and init elements.
#pragma once

#include "vantrel/foundation/dispatch_maps.h"
#include "vantrel/foundation/qor_object.h"
#include "vantrel/schema/event_handlers.h"

namespace vantrel {

// The state is filled by loadXML, the parameters are resolved by realizeAll or releaseXMLDOM, and
// the destructor destroys them. A parameter stays unresolved until one of its properties is read.
class wizard final : public QorObject<wizard, L"wizard", IWizard, IWizardConstruct, EventHandlers> {
public:
    // Destroys the parameters while the state still holds them.
    ~wizard() override;

    STDMETHODIMP get_name(BSTR* out) override { return state_.answer(out, &State::name); }
    STDMETHODIMP get_title(BSTR* out) override { return state_.answer(out, &State::title); }
    STDMETHODIMP get_parameters(INamedObjectSet** out) override {
        return state_.answer(out, &State::parameters);
    }
    STDMETHODIMP get_screens(INamedObjectSet** out) override { return state_.answer(out, &State::screens); }
    STDMETHODIMP get_sequence(IXMLDOMElement** out) override { return state_.answer(out, &State::sequence); }
    STDMETHODIMP get_init(IXMLDOMElement** out) override { return state_.answer(out, &State::init); }
    STDMETHODIMP get_width(VARIANT* out) override { return state_.answer(out, &State::width); }
    STDMETHODIMP get_height(VARIANT* out) override { return state_.answer(out, &State::height); }
    STDMETHODIMP get_priority(LONG* out) override { return state_.answer(out, &State::priority); }

    STDMETHODIMP loadXML(IXMLDOMElement* source, IComponent* owner, IModel* theModel) override;
    STDMETHODIMP releaseXMLDOM(IQorDocument* temporary) override;
    STDMETHODIMP realizeAll() override;

private:
    struct State {
        std::wstring name;
        std::wstring title;
        // Both sets exist as soon as the state does, so readChild can add to them without a check,
        // and a wizard without parameters or screens has empty sets instead of null ones.
        Ptr<NamedObjectSet> parameters = make<NamedObjectSet>();
        Ptr<NamedObjectSet> screens = make<NamedObjectSet>();
        // The wizardSequence element itself, or its copy after releaseXMLDOM. Null when there was
        // none.
        xml::Element sequence;
        xml::Element init;
        // Width and height are kept as the text of the file and have no value when absent.
        std::optional<std::wstring> width;
        std::optional<std::wstring> height;
        long priority = 0;
        // Keeps releaseXMLDOM from copying the elements a second time.
        bool released = false;
    };

    // What the parameters resolve against.
    struct Origin {
        Bstr nspace;
        Ptr<IQorDocument> source;
        Ptr<IModel> theModel;
    };

    // Being loaded is all that a wizard needs in order to answer. Nothing is resolved here.
    void ensureReady() override { require(state_, E_UNEXPECTED); }
    // Runs during loadXML, after the state has been created.
    void readChild(const xml::Element& child, const Origin& origin);
    void addParameter(const xml::Element& element, const Origin& origin);
    void realizeParameters();

    Loadable<State> state_;
};

}  // namespace vantrel
