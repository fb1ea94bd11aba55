#include "drevel/page_events.h"

namespace drevel {

void PageEvents::connect(const com::Ptr<IElementBehaviorSite>& site) {
    constexpr std::wstring_view names[] = {L"onStatusChange", L"onContentChange", L"onNeedNewLinkValue",
                                           L"onPasteLink"};
    siteOM_ = com::as<IElementBehaviorSiteOM>(site);
    for (std::size_t index = 0; index < cookies_.size(); ++index) {
        cookies_[index] = com::get(siteOM_, &IElementBehaviorSiteOM::RegisterEvent, names[index], 0);
    }
}

HRESULT PageEvents::fire(PageEvent event, const EventObject& details) const noexcept {
    return com::guard([&] {
        com::require(siteOM_, E_UNEXPECTED);
        return com::call(siteOM_, &IElementBehaviorSiteOM::FireEvent,
                         cookies_[static_cast<std::size_t>(event)], details);
    });
}

PageEvents::EventObject PageEvents::createEventObject() const {
    return com::as<IHTMLEventObj2>(com::get(siteOM_, &IElementBehaviorSiteOM::CreateEventObject));
}

void PageEvents::ask(PageEvent event, const EventObject& question, const EditDocument& document) const {
    const Element body = document.body();
    fire(event, question);
    com::require(siteOM_ && com::sameObject(body, document.body()), E_ABORT);
}

}  // namespace drevel
