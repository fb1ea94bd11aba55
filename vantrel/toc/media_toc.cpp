/*
 * Copies the blocks of a global TOC that are in one media, leaving out a rejected block with all
 * that is below it. The global TOC is refreshed first, and its version then decides whether the
 * copy has to be made again.
 */
#include "vantrel/toc/media_toc.h"

namespace vantrel::toc {

void MediaToc::refresh() {
    global_.refresh();
    ensureRoot(L"qor:mediaTocRoot", {{L"name", key_.name}, {L"xml:lang", key_.lang}, {L"media", media_}});
    if (isComplete() && globalVersion_ == global_.version()) return;

    build([&] {
        globalVersion_ = global_.version();
        std::vector<Element> path;
        for (Element step = global_.ownParent(); step && step != global_.root();
             step = step.parentElement()) {
            path.push_back(step);
        }
        markerCopy_ = root();
        takeOutChildren(root());
        filterTocForMedia(global_.root(), root(), mediaNameToBit(media_), path);
    });
}

void MediaToc::filterTocForMedia(const Element& from, const Element& to, MediasMask bit,
                                 std::vector<Element>& path) {
    com::requireStack();
    for (const Element& block : from.children()) {
        if (!block.is(ns::system, L"tocBlock")) continue;
        if (!(readVisibility(block, MediasForm::mask).mask & bit)) continue;

        const Element copy = source().create(L"qor:tocBlock");
        to.append(copy);
        copyAttributes(block, copy, {L"medias"});
        // Steps are matched from the root down. One that is filtered out stays at the back of the
        // path, so nothing after it matches and the marker remains on the last ancestor copied.
        if (!path.empty() && block == path.back()) {
            path.pop_back();
            markerCopy_ = copy;
        }
        filterTocForMedia(block, copy, bit, path);
    }
}

}  // namespace vantrel::toc
