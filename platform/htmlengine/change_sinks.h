#pragma once

#include "platform/htmlengine/base.h"

namespace htmlengine {

// The document as a markup container: it tells the registered sinks that its markup has changed.
class ChangeSinks : public com::Defaults<IMarkupContainer2> {
public:
    STDMETHODIMP RegisterForDirtyRange(IHTMLChangeSink* sink, DWORD* cookie) override {
        return com::answer(cookie, [&] {
            com::require(sink, E_INVALIDARG);
            sinks_.emplace(++lastCookie_, sink);
            return lastCookie_;
        });
    }
    STDMETHODIMP UnRegisterForDirtyRange(DWORD cookie) override {
        return sinks_.extract(cookie).empty() ? E_INVALIDARG : S_OK;
    }
    STDMETHODIMP_(LONG) GetVersionNumber() override { return version_; }

protected:
    // True for the first change since the sinks were last told.
    bool countChange() { return version_++ == announcedVersion_; }

    void announceChanges() {
        announcedVersion_ = version_;
        for (const auto& [cookie, sink] : std::map(sinks_)) {
            if (sinks_.contains(cookie)) sink->Notify();
        }
    }

private:
    std::map<DWORD, com::Ptr<IHTMLChangeSink>> sinks_;
    DWORD lastCookie_ = 0;
    LONG version_ = 0;
    LONG announcedVersion_ = 0;
};

}  // namespace htmlengine
