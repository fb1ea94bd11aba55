#pragma once

#include "vantrel/toc/source.h"

namespace vantrel::toc {

// The other documents of the site, as the host's descriptor tells of them. Without one there are none.
class Subsites {
public:
    explicit Subsites(const Source& source);

    const std::wstring& ownSubsiteGID() const { return ownSubsiteGID_; }

    // The calls below go to the descriptor as it was last read.
    void readDescriptor();
    // Nothing when the descriptor's value is no text.
    std::optional<Bstr> declaredRootGID() const;
    // The document's own GID when the descriptor names none.
    std::wstring getRootSubsiteGID() const;
    // Null for a subsite that the descriptor does not deliver.
    Element callGetSubsiteLocalToc(const std::wstring& gid, const TocKey& key) const;
    Element callGetLocalSubsitesList(const std::wstring& gid, const Bstr& lang) const;

    // What the site imposes on this document as a whole.
    Visibility ownFlags() const { return ownFlags_; }
    // A failure leaves no restriction.
    void loadFlags();
    // The first load, repeated until it succeeds, so that nothing is built on a failure that nobody heard of.
    void requireFlags();

private:
    Visibility readFlags() const;

    const Source& source_;
    std::wstring ownSubsiteGID_;
    Ptr<IDispatch> descriptor_;
    Visibility ownFlags_;
    bool flagsRead_ = false;
};

// The subsites being expanded, from the root subsite down.
class CallChain {
public:
    bool contains(const std::wstring& gid) const { return std::ranges::find(gids_, gid) != gids_.end(); }

    // Does nothing for a subsite that is on the chain already, which ends a cycle of calls.
    template <class Body>
    void expand(const std::wstring& gid, Body&& body) {
        if (contains(gid)) return;
        com::requireStack();
        gids_.push_back(gid);
        const com::Finally leave([this] { gids_.pop_back(); });
        body();
    }

private:
    std::vector<std::wstring> gids_;
};

}  // namespace vantrel::toc
