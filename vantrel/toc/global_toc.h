#pragma once

#include "vantrel/toc/local_toc.h"
#include "vantrel/toc/own_part.h"

namespace vantrel::toc {

// qor:globalTocRoot: the local TOC of the root subsite, with each call replaced by the local TOC of the
// subsite it calls. It is rebuilt when the subsites change; an edit replaces only the document's own part.
class GlobalToc final : public GeneratedTree {
public:
    GlobalToc(Context& context, TocKey key, LocalToc& local)
        : GeneratedTree(context), key_(std::move(key)), local_(local) {}

    void refresh();

    // The element that the document's own blocks are under.
    const Element& ownParent() const { return own_.parent; }

private:
    // Where the copy of a block goes, and what it inherits there.
    struct Target {
        Element parent;
        xml::Node before;
        Visibility inherited;
    };

    void rebuild(double date);
    void refreshOwnPart();
    void mergeSubsite(const std::wstring& gid, const Target& target);
    void mergeOwnSubsite(const Target& target);
    void mergeOwnPart(const Target& target);
    void mergeIntoGlobalToc(const Element& block, bool isOwn, const Target& target);
    void mergeChildren(const Element& block, bool isOwn, const Target& target);
    Element copyBlockForGlobal(const Element& block, bool isOwn, Visibility visibility) const;

    TocKey key_;
    LocalToc& local_;
    std::optional<double> subsitesDate_;  // Of the last rebuild, if it was completed.
    unsigned localVersion_ = 0;
    CallChain chain_;

    OwnPart own_;
    xml::Node ownLast_;
    Visibility ownInherited_;
    int ownCalls_ = 0;
};

}  // namespace vantrel::toc
