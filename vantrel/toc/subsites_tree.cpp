#include "vantrel/toc/subsites_tree.h"

namespace vantrel::toc {

void SubsitesTree::refresh() {
    ensureRoot(L"qor:subsitesTree", {{L"xml:lang", lang_}});
    list_.refresh();
    if (list_.isBuilding()) return;

    subsites().readDescriptor();
    const double date = source().subsitesLastModified();
    // A tree that does not lead to this document is taken to be unfinished, and tried again.
    if (isComplete() && date <= subsitesDate_ && ownCalls_ > 0) {
        if (list_.version() == listVersion_) return;
        // Only one place is remembered.
        if (ownCalls_ == 1) return build([&] { replaceOwnBlock(); });
    }
    build([&] { rebuild(date); });
}

void SubsitesTree::rebuild(double date) {
    subsitesDate_ = date;
    listVersion_ = list_.version();
    ownCalls_ = 0;
    chain_ = {};
    takeOutChildren(root());
    // Nothing is to hold the old blocks while the new ones are made.
    own_ = {};
    ownLast_ = nullptr;
    addSubsite(subsites().declaredRootGID().value_or(subsites().ownSubsiteGID()).str(), root());
    if (ownCalls_ > 0) own_.endAfter(ownLast_);
}

void SubsitesTree::replaceOwnBlock() {
    listVersion_ = list_.version();
    own_.clear([&](const xml::Node& node) { takeOut(node); });
    chain_ = own_.chain;
    const std::wstring& gid = subsites().ownSubsiteGID();
    chain_.expand(gid, [&] { buildSubsiteBlock(gid, Element(list_.root()), own_.parent, own_.next); });
}

void SubsitesTree::addSubsite(const std::wstring& gid, const Element& parent) {
    const CallChain callers = chain_;
    chain_.expand(gid, [&] {
        if (gid != subsites().ownSubsiteGID()) {
            return buildSubsiteBlock(gid, subsites().callGetLocalSubsitesList(gid, lang_), parent, nullptr);
        }

        own_ = OwnPart::startingIn(parent, callers);
        ++ownCalls_;
        buildSubsiteBlock(gid, Element(list_.root()), parent, nullptr);
        ownLast_ = parent.lastChild();
    });
}

// A subsite without a list has no site in this language.
void SubsitesTree::buildSubsiteBlock(const std::wstring& gid, const Element& list, const Element& parent,
                                     const xml::Node& before) {
    if (!list) return;
    const Element block = source().create(L"qor:subsiteBlock");
    parent.insertBefore(block, before);
    block.setAttribute(L"subsiteGID", gid);
    block.setAttribute(L"title", requiredAttribute(list, L"title"));
    for (const Element& entry : list.children()) {
        if (entry.is(ns::system, L"subsiteTocBlock")) {
            addSubsite(requiredAttribute(entry, L"subsiteGID"), block);
        }
    }
}

}  // namespace vantrel::toc
