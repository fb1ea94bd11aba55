#pragma once

#include <array>

#include "drevel/edit_document.h"

namespace drevel {

// In the order of registration.
enum class PageEvent { statusChange, contentChange, needNewLinkValue, pasteLink };

// The events that page script hears from an editor.
class PageEvents {
public:
    using EventObject = com::Ptr<IHTMLEventObj2>;

    void connect(const com::Ptr<IElementBehaviorSite>& site);
    void disconnect() { *this = PageEvents(); }

    // Tells the page, whose handler may do anything with the editor.
    HRESULT fire(PageEvent event, const EventObject& details = nullptr) const noexcept;

    EventObject createEventObject() const;
    // Fires in the middle of an edit, for the handler to change the event object. E_ABORT when the edit
    // cannot go on, because the handler detached the editor or replaced the document's content.
    void ask(PageEvent event, const EventObject& question, const EditDocument& document) const;

private:
    com::Ptr<IElementBehaviorSiteOM> siteOM_;
    std::array<LONG, 4> cookies_{};
};

}  // namespace drevel
