#pragma once

#include "vantrel/toc/global_toc.h"

namespace vantrel::toc {

// qor:mediaTocRoot: a copy of a global TOC without the blocks that are not in one media, nor those below
// them.
class MediaToc final : public GeneratedTree {
public:
    MediaToc(Context& context, TocKey key, Bstr media, GlobalToc& global)
        : GeneratedTree(context), key_(std::move(key)), media_(std::move(media)), global_(global) {}

    void refresh();

    // The copy of the element that the document's own blocks are under, or of its nearest ancestor kept.
    const Element& ownParent() const { return markerCopy_; }

private:
    // `path` is what remains of the way down to the own blocks' parent, last step first.
    void filterTocForMedia(const Element& from, const Element& to, MediasMask bit,
                           std::vector<Element>& path);

    TocKey key_;
    Bstr media_;
    GlobalToc& global_;
    unsigned globalVersion_ = 0;
    Element markerCopy_;
};

}  // namespace vantrel::toc
