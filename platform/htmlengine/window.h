#pragma once

#include "platform/htmlengine/event_object.h"

namespace htmlengine {

class Window final : public com::Object<Window, com::Defaults<IHTMLWindow2>, com::Events<HTMLWindowEvents2>> {
public:
    // Fires one of the window's or its document's events; meanwhile that is the window's `event`. Each member
    // of their event interfaces takes the event object.
    template <class Interface>
    void dispatch(com::Events<Interface>& source, DISPID id, const com::Ptr<EventObject>& event) {
        const com::Finally restore(
            [alive = self(), outer = std::exchange(event_, event)] { alive->event_ = outer; });
        source.fire(id, com::Ptr<IHTMLEventObj>(event));
    }

    STDMETHODIMP get_event(IHTMLEventObj** out) override {
        return com::answer(out, [&] { return event_; });
    }

private:
    com::Ptr<EventObject> event_;
};

}  // namespace htmlengine
