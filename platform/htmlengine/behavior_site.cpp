/*
 * Gives a behaviour its element and defaults, and carries its events to the handlers set for them.
 * RegisterEvent must come first: it returns the cookie that FireEvent turns back into a name, by
 * which the handler is found.
 */
#include "platform/htmlengine/behavior_site.h"

namespace htmlengine {

HRESULT BehaviorSite::GetElement(IHTMLElement** out) {
    return com::answer(out, [&] { return element_; });
}

HRESULT BehaviorSite::RegisterEvent(LPOLESTR name, LONG flags, LONG* cookie) {
    return com::answer(cookie, [&] {
        com::require(name, E_POINTER);
        com::require(flags == 0, E_NOTIMPL);
        events_.emplace_back(name);
        return events_.size();
    });
}

HRESULT BehaviorSite::FireEvent(LONG cookie, IHTMLEventObj* event) {
    return com::guard([&] {
        com::require(cookie >= 1 && std::cmp_less_equal(cookie, events_.size()), E_INVALIDARG);
        // A copy, since a handler may replace itself.
        const Handler handler = handlers_[events_[cookie - 1]];
        // An event without a handler passes silently; a null event object reaches the handler as
        // null.
        if (handler) handler(com::as<IHTMLEventObj2>(event));
    });
}

HRESULT BehaviorSite::CreateEventObject(IHTMLEventObj** out) {
    return com::answer(out, [&] { return com::make<EventObject>(EventDetails{.source = element_}); });
}

HRESULT BehaviorSite::GetDefaults(IHTMLElementDefaults** out) {
    return com::answer(out, [&] { return defaults_; });
}

}  // namespace htmlengine
