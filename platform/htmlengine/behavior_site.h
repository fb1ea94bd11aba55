#pragma once

#include "platform/htmlengine/event_object.h"

namespace htmlengine {

class ElementDefaults final : public com::Object<ElementDefaults, com::Defaults<IHTMLElementDefaults>> {
public:
    STDMETHODIMP putref_viewLink(IHTMLDocument* document) override {
        return com::guard([&] { viewLink = document; });
    }
    STDMETHODIMP put_viewMasterTab(VARIANT_BOOL value) override {
        return com::guard([&] { viewMasterTab = value != VARIANT_FALSE; });
    }
    STDMETHODIMP put_tabStop(VARIANT_BOOL value) override {
        return com::guard([&] { tabStop = value != VARIANT_FALSE; });
    }

    com::Ptr<IHTMLDocument> viewLink;
    bool viewMasterTab = true;
    bool tabStop = false;
};

// What a behaviour knows of its element, and the way its events reach the page.
class BehaviorSite final
    : public com::Object<BehaviorSite, com::Defaults<IElementBehaviorSite>,
                         com::Defaults<IElementBehaviorSiteOM2>, com::Also<IElementBehaviorSiteOM>> {
public:
    // Gets null when the behaviour fires without an event object. Its failure is the result of FireEvent.
    using Handler = std::function<void(const com::Ptr<IHTMLEventObj2>&)>;

    explicit BehaviorSite(com::Ptr<IHTMLElement> element) : element_(std::move(element)) {}

    const ElementDefaults& defaults() const { return *defaults_; }
    const std::vector<std::wstring>& registeredEvents() const { return events_; }
    void setHandler(const std::wstring& event, Handler handler) { handlers_[event] = std::move(handler); }

    // IElementBehaviorSite
    STDMETHODIMP GetElement(IHTMLElement** out) override;

    // IElementBehaviorSiteOM2
    STDMETHODIMP RegisterEvent(LPOLESTR name, LONG flags, LONG* cookie) override;
    STDMETHODIMP FireEvent(LONG cookie, IHTMLEventObj* event) override;
    STDMETHODIMP CreateEventObject(IHTMLEventObj** out) override;
    STDMETHODIMP GetDefaults(IHTMLElementDefaults** out) override;

private:
    com::Ptr<IHTMLElement> element_;
    com::Ptr<ElementDefaults> defaults_ = com::make<ElementDefaults>();
    // An event's cookie is its place here, counted from 1.
    std::vector<std::wstring> events_;
    std::map<std::wstring, Handler> handlers_;
};

}  // namespace htmlengine
