#pragma once

#include "platform/htmlengine/event_object.h"

namespace htmlengine {

// The edit designers of a document, which are offered every input event before the engine acts on it.
class EditServices final : public com::Object<EditServices, com::Defaults<IHTMLEditServices>> {
public:
    // Runs the engine's action unless a designer takes the event; true when one did.
    bool offer(DISPID id, const com::Ptr<EventObject>& event, const std::function<void()>& engineAction);

    STDMETHODIMP AddDesigner(IHTMLEditDesigner* designer) override;
    STDMETHODIMP RemoveDesigner(IHTMLEditDesigner* designer) override;

private:
    using Step = HRESULT (STDMETHODCALLTYPE IHTMLEditDesigner::*)(DISPID, IHTMLEventObj*);

    std::vector<com::Ptr<IHTMLEditDesigner>> designers_;
};

}  // namespace htmlengine
