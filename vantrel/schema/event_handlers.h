// The scripts of an object's eventHandler children, by event name.
#pragma once

#include "vantrel/foundation/dispatch_maps.h"
#include "vantrel/foundation/qor_object.h"
#include "vantrel/schema/xml_child_handler.h"

namespace vantrel {

// A part for a class's list of interfaces.
class EventHandlers : public com::Dual<IEventHandlersHolder>, protected XmlChildHandler {
public:
    STDMETHODIMP getEventHandlers(BSTR eventName, IStringList** out) final;
    STDMETHODIMP get_eventHandlers(INamedObjectSet** out) final;

protected:
    // Takes an eventHandler and ignores any other child.
    void handleChild(const xml::Element& child) override;

    void resetHandlers() { handlers_ = nullptr; }
    // Copies the base's lists, so that what is added here later never reaches them.
    void mergeHandlers(const Ptr<IEventHandlersHolder>& base);

private:
    void loadEventHandler(const xml::Element& element);

    Ptr<NamedObjectSet> handlers_;
};

// The handlers of an element that no object of the model stands for.
class EventHandlersHolder final : public QorObject<EventHandlersHolder, L"eventHandlersHolder", EventHandlers,
                                                   IEventHandlersHolderConstruct> {
public:
    STDMETHODIMP loadXML(IXMLDOMElement* source) override;

private:
    struct State {};

    void ensureReady() override {}

    Loadable<State> state_;
};

}  // namespace vantrel
