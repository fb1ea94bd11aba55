#include "vantrel/schema/event_handlers.h"

#include "vantrel/foundation/collections.h"
#include "vantrel/schema/part_loading.h"

namespace vantrel {

HRESULT EventHandlers::getEventHandlers(BSTR eventName, IStringList** out) {
    return answer(out, [&] {
        ensureReady();
        return handlers_ ? handlers_->find<IStringList>(com::view(eventName)) : nullptr;
    });
}

HRESULT EventHandlers::get_eventHandlers(INamedObjectSet** out) {
    return answer(out, [&] {
        ensureReady();
        return handlers_;
    });
}

void EventHandlers::handleChild(const xml::Element& child) {
    if (child.is(ns::component, L"eventHandler")) loadEventHandler(child);
}

void EventHandlers::loadEventHandler(const xml::Element& element) {
    const std::optional<std::wstring> event = element.optionalAttribute(L"event");
    if (event) listNamed<StringList>(madeOnDemand(handlers_), *event)->insert(element.text());
}

void EventHandlers::mergeHandlers(const Ptr<IEventHandlersHolder>& base) {
    require(base, E_INVALIDARG);
    const Ptr<INamedObjectSet> inherited = get(base, &IEventHandlersHolder::get_eventHandlers);
    for (const auto& [event, scripts] : objectsOf<IStringList>(inherited)) {
        const Ptr<StringList> copy = make<StringList>();
        call(copy, &IStringListConstruct::merge, scripts);
        madeOnDemand(handlers_).set(event, copy);
    }
}

HRESULT EventHandlersHolder::loadXML(IXMLDOMElement* source) {
    return loadOnce(state_, source, [&](const xml::Element& element) {
        state_.load();
        handleChildren(element);
    });
}

}  // namespace vantrel
