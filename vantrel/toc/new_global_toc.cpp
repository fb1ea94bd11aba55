#include "vantrel/toc/new_global_toc.h"

#include "vantrel/toc/inherited_visibility.h"

namespace vantrel::toc {
namespace {

double requiredLastBuild(const Element& block) {
    const std::optional<double> date = lastBuildOf(block);
    if (!date) com::fail(DISP_E_TYPEMISMATCH);
    return *date;
}

}  // namespace

void NewGlobalToc::refresh() {
    local_.refresh();
    ensureRoot(L"qor:newGlobalTocRoot", key_);
    // Copies of half-built blocks would carry the date of finished ones.
    if (local_.isBuilding()) return;

    const double subsitesDate = source().subsitesLastModified();
    const bool newFrame = !isComplete() || globalBuild_ < subsitesDate;
    if (!newFrame && globalBuild_ >= local_.localBuild()) return;

    // An unchanged copy still holds the blocks of the subsites called below it, and the flags of its time.
    const bool force =
        !isComplete() || (newFrame && subsitesDate != subsitesDate_) || subsites().ownFlags() != ownFlags_;
    build([&] {
        // After a failure the next request makes a new frame, so nothing can bring this one's copies back.
        com::Finally abandonFrame([this] { dropKept(); });
        if (newFrame) {
            subsitesDate_ = subsitesDate;
            rebuildFrame();
        }
        globalBuild_ = local_.localBuild();
        ownFlags_ = subsites().ownFlags();
        if (own_.parent) replaceOwnPart(force);
        writeLastBuild(root(), globalBuild_);
        abandonFrame.dismiss();
    });
}

void NewGlobalToc::rebuildFrame() {
    // The copies of the last frame are not used again: those in the tree go when it is taken down.
    dropKept();
    importedBySubsite_.clear();
    own_ = {};
    chain_ = {};
    takeOutChildren(root());
    placeSubsite(subsites().getRootSubsiteGID(), root(), Visibility{});
    if (own_.parent) own_.endAfter(own_.previous);
}

void NewGlobalToc::placeSubsite(const std::wstring& gid, const Element& parent, const Imposed& imposed) {
    const CallChain callers = chain_;
    chain_.expand(gid, [&] {
        if (gid == subsites().ownSubsiteGID()) {
            own_ = OwnPart::startingIn(parent, callers);
        } else {
            for (const Import& imported : getSubsiteBlocks(gid)) {
                placeImportedBlock(imported, parent, imposed);
            }
        }
    });
}

// The descriptor is asked once for each frame.
const std::vector<NewGlobalToc::Import>& NewGlobalToc::getSubsiteBlocks(const std::wstring& gid) {
    if (const auto known = importedBySubsite_.find(gid); known != importedBySubsite_.end()) {
        return known->second;
    }

    std::vector<Import> imports;
    if (const Element toc = subsites().callGetSubsiteLocalToc(gid, key_)) {
        for (const Element& foreign : toc.children()) imports.push_back(importForeignBlock(foreign));
    }
    return importedBySubsite_[gid] = std::move(imports);
}

NewGlobalToc::Import NewGlobalToc::importForeignBlock(const Element& foreign) {
    com::requireStack();
    if (const auto gid = foreign.optionalAttribute(L"subsiteGID")) return {nullptr, *gid};

    const Element copy = source().create(concat(ns::systemPrefix, L":", foreign.baseName()));
    keep(copy);
    copyAttributes(foreign, copy, {L"src", L"medias"});
    writeMedias(copy, readVisibility(foreign, MediasForm::names).mask);
    for (const Element& child : foreign.children()) {
        placeImportedBlock(importForeignBlock(child), copy, std::nullopt);
    }
    return {copy, {}};
}

// A subsite has one set of copies: when it is called again, they move.
void NewGlobalToc::placeImportedBlock(const Import& imported, const Element& parent, const Imposed& imposed) {
    if (!imported.copy) return placeSubsite(imported.calledGID, parent, imposed);
    // Such moves can hide a cycle from the chain: what holds the own part cannot go below it.
    if (chain_.contains(subsites().ownSubsiteGID()) && isWithin(own_.parent, imported.copy)) return;

    if (imposed) requireAttribute(imported.copy, L"hidden");
    insert(imported.copy, parent);
    applyInherited(imported.copy, imposed.value_or(Visibility{}));
}

void NewGlobalToc::replaceOwnPart(bool force) {
    own_.clear([&](const xml::Node& node) { takeOut(node); });
    chain_ = own_.chain;
    chain_.expand(subsites().ownSubsiteGID(), [&] {
        for (const Element& block : local_.root().children()) mergeOwnBlock(block, own_.parent, force);
    });
}

void NewGlobalToc::mergeOwnBlock(const Element& block, const Element& parent, bool force) {
    com::requireStack();
    if (block.baseName() == L"subsiteTocBlock") {
        const std::wstring gid = requiredAttribute(block, L"subsiteGID");
        require(gid != subsites().ownSubsiteGID(), E_FAIL);
        requireAttribute(block, L"hidden");
        return placeSubsite(gid, parent, readVisibility(block, MediasForm::mask) & ownFlags_);
    }

    const auto [copy, created] = globalCopiesBySrc().obtain({requiredAttribute(block, L"src"), block},
                                                            [&] { return source().create(L"qor:tocBlock"); });
    insert(copy, parent);
    const bool outOfDate = created || requiredLastBuild(copy) < requiredLastBuild(block);
    if (!outOfDate && !force) return;

    copyAttributes(block, copy, {});
    forgetImposed(copy);
    impose(copy, ownFlags_);
    takeOutChildren(copy);
    for (const Element& child : block.children()) mergeOwnBlock(child, copy, force);
}

// At the end of the parent, or of the own part when that is the parent's.
void NewGlobalToc::insert(const Element& block, const Element& parent) {
    if (block == own_.previous) own_.previous = block.previousSibling();
    if (block == own_.next) own_.next = block.nextSibling();
    parent.insertBefore(block, parent == own_.parent ? own_.next : nullptr);
}

}  // namespace vantrel::toc
