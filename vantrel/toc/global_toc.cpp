#include "vantrel/toc/global_toc.h"

namespace vantrel::toc {

void GlobalToc::refresh() {
    ensureRoot(L"qor:globalTocRoot", key_);
    subsites().readDescriptor();
    const double date = source().subsitesLastModified();
    if (subsitesDate_ && date <= *subsitesDate_) {
        local_.refresh();
        if (local_.version() == localVersion_) return;
        // Only one place is remembered.
        if (ownCalls_ <= 1) return build([&] { refreshOwnPart(); });
    }
    build([&] { rebuild(date); });
}

void GlobalToc::rebuild(double date) {
    subsitesDate_.reset();
    takeOutChildren(root());
    chain_ = {};
    // Should the site not lead to this document, its part will take the place of everything.
    own_ = OwnPart::startingIn(root(), chain_);
    // Nothing is to hold the old blocks while the new ones are made.
    ownLast_ = nullptr;
    ownInherited_ = {};
    ownCalls_ = 0;
    localVersion_ = 0;

    mergeSubsite(subsites().getRootSubsiteGID(), {root(), nullptr, {}});
    if (ownCalls_ > 0) own_.endAfter(ownLast_);
    subsitesDate_ = date;
}

void GlobalToc::refreshOwnPart() {
    const unsigned version = local_.version();
    own_.clear([&](const xml::Node& node) { takeOut(node); });
    chain_ = own_.chain;
    chain_.expand(subsites().ownSubsiteGID(), [&] { mergeOwnPart({own_.parent, own_.next, ownInherited_}); });
    localVersion_ = version;
}

void GlobalToc::mergeSubsite(const std::wstring& gid, const Target& target) {
    if (gid == subsites().ownSubsiteGID()) return mergeOwnSubsite(target);
    chain_.expand(gid, [&] {
        if (const Element toc = subsites().callGetSubsiteLocalToc(gid, key_)) {
            mergeIntoGlobalToc(toc, false, target);
        }
    });
}

void GlobalToc::mergeOwnSubsite(const Target& target) {
    const CallChain callers = chain_;
    chain_.expand(subsites().ownSubsiteGID(), [&] {
        local_.refresh();
        localVersion_ = local_.version();
        own_ = OwnPart::startingIn(target.parent, callers);
        ownInherited_ = target.inherited;
        ++ownCalls_;
        mergeOwnPart(target);
        ownLast_ = target.parent.lastChild();
    });
}

// What the site imposes on the document as a whole comes on top of what the calls that lead to it impose.
void GlobalToc::mergeOwnPart(const Target& target) {
    mergeChildren(local_.root(), true,
                  {target.parent, target.before, target.inherited & subsites().ownFlags()});
}

void GlobalToc::mergeIntoGlobalToc(const Element& block, bool isOwn, const Target& target) {
    const xml::Name name = block.name();
    const MediasForm form = isOwn ? MediasForm::mask : MediasForm::names;
    if (name.is(ns::system, L"tocRoot")) {
        mergeChildren(block, isOwn, target);
    } else if (name.is(ns::system, L"tocBlock")) {
        const Visibility visibility = readVisibility(block, form) & target.inherited;
        const Element copy = copyBlockForGlobal(block, isOwn, visibility);
        target.parent.insertBefore(copy, target.before);
        mergeChildren(block, isOwn, {copy, nullptr, {visibility.mask, target.inherited.hidden}});
    } else if (name.is(ns::system, L"subsiteTocBlock") && block.hasAttribute(L"subsiteGID")) {
        // The medias add up along the chain of calls; whether a subsite is hidden is its caller's word alone.
        const Visibility visibility = readVisibility(block, form) & Visibility{target.inherited.mask};
        mergeSubsite(block.attribute(L"subsiteGID"), {target.parent, target.before, visibility});
    }
}

void GlobalToc::mergeChildren(const Element& block, bool isOwn, const Target& target) {
    com::requireStack();
    for (const Element& child : block.children()) mergeIntoGlobalToc(child, isOwn, target);
}

Element GlobalToc::copyBlockForGlobal(const Element& block, bool isOwn, Visibility visibility) const {
    Element copy = source().create(L"qor:tocBlock");
    copyAttributes(block, copy, {L"hidden", L"medias", L"lastBuild"});
    // An id means nothing outside its document.
    if (!isOwn) copy.removeAttribute(L"src");
    writeHidden(copy, visibility.hidden);
    writeMedias(copy, visibility.mask);
    return copy;
}

}  // namespace vantrel::toc
