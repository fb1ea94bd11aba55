/*
 * Brings the blocks of one site up to date by walking its elements and putting each block back
 * where its element now stands. refresh() compares dates and starts the build; visitSite() empties
 * the root, and visit() gives an element a block, places a subsite block for a call, or goes
 * straight on to the children. Blocks taken out can be found again by key during the walk, and an
 * unchanged one returns with its content. settle() has to follow the walk, as it releases what was
 * not put back.
 */
#include "vantrel/toc/local_toc.h"

namespace vantrel::toc {
namespace {

bool isSubsiteCall(const Element& element) { return element.is(ns::system, L"subsiteCall"); }

}  // namespace

void LocalToc::refresh() {
    ensureRoot(L"qor:tocRoot", key());
    const std::optional<double> lastBuild = lastBuildOf(root());
    const Element site = source().site(key().lang);
    const double date = lastBuild ? source().referenceDate(site) : source().lastModified();
    if (isComplete() && lastBuild && date <= *lastBuild) return;

    // After a failed build the dates on the blocks prove nothing, so every block the walk meets is
    // filled again.
    const Pass pass{.date = date, .force = !isComplete(), .meta = source().meta()};
    build([&] {
        subsites().requireFlags();
        if (site) visitSite(site, pass);
        writeLastBuild(root(), date);
    });
}

void LocalToc::visitSite(const Element& site, Pass pass) {
    takeOutChildren(root());
    visit(site, root(), pass);
    require(settle(), E_FAIL);

    // A shared block that went with one call may still have another, below a block that was not rebuilt.
    const auto hasNoBlock = [&](const std::wstring& gid) { return !blocks().find(gid); };
    // An erased GID means that a shared block is gone, so everything is filled again to reach a
    // call below a block that was kept as it was. The forced pass returns here, so there is at
    // most one repeat.
    if (std::erase_if(calledTwice_, hasNoBlock) == 0 || pass.force) return;
    pass.force = true;
    visitSite(site, pass);
}

// A call's definition has no say in its medias.
Visibility LocalToc::visibilityOf(const Element& element, double date) {
    if (isSubsiteCall(element)) return context().visibility.of(element, nullptr, date);
    return SiteToc::visibilityOf(element, date);
}

// In either form: a block keeps the one it was written in when `maskMedias` changes.
bool LocalToc::shows(const Element& block, Visibility visibility) const {
    const Visibility shown = readVisibility(block, MediasForm::mask);
    if (shown.hidden != visibility.hidden) return false;
    return shown.mask == visibility.mask ||
           maskToMedias(visibility.mask) == block.optionalAttribute(L"medias");
}

void LocalToc::visit(const Element& element, const Element& parent, const Pass& pass) {
    if (isSubsiteCall(element)) return placeSubsiteBlock(element, parent, pass);

    const Definition definition = source().definitionOf(element);
    if (const Ptr<ITocEntry> entry = tocEntryOf(definition, key().name)) {
        placeBlock(element, definition, entry, parent, pass);
    } else if (element != pass.meta) {
        // An element without an entry adds no level: the blocks below it go under the same parent.
        buildLocalTocLevel(element, parent, pass);
    }
}

void LocalToc::buildLocalTocLevel(const Element& element, const Element& parent, const Pass& pass) {
    com::requireStack();
    for (const Element& child : element.children()) visit(child, parent, pass);
}

void LocalToc::placeSubsiteBlock(const Element& subsiteCall, const Element& parent, const Pass& pass) {
    const std::optional<std::wstring> gid = subsiteCall.optionalAttribute(L"subsiteGID");
    if (!gid) return;
    const auto previous = blocks().originOf(blocks().find(*gid));
    // The index finds one block for a subsite GID, so a second call moves that block to its own
    // place. Noting the GID lets visitSite() see when the block has gone with one of the calls.
    if (previous && previous->source != subsiteCall) calledTwice_.insert(*gid);

    const Element block =
        blocks().obtain({*gid, subsiteCall}, [&] { return createSubsiteBlock(subsiteCall); }).first;
    parent.append(block);
    writeVisibility(block, visibilityOf(subsiteCall, pass.date));
}

void LocalToc::placeBlock(const Element& element, const Definition& definition, const Ptr<ITocEntry>& entry,
                          const Element& parent, const Pass& pass) {
    const Bstr gid = gidOf(element);
    const auto [block, created] = blocks().obtain({gid.str(), element}, [&] {
        Element fresh = source().create(L"qor:tocBlock");
        fresh.setAttribute(L"srcGID", gid);
        fresh.setAttribute(L"src", requiredAttribute(element, xml::qor::id));
        writeDefinition(fresh, definition);
        return fresh;
    });
    parent.append(block);

    const std::optional<double> lastBuild = created || pass.force ? std::nullopt : lastBuildOf(block);
    const double date = lastBuild ? dateOf(element, definition).value_or(pass.date) : pass.date;
    const Visibility visibility = context().visibility.of(element, definition, pass.date);
    // With a last build of 10, an element dated 12 is filled again and its block gets 12; one
    // dated 9 keeps its content.
    const bool outOfDate = !lastBuild || date > *lastBuild;
    // A block that keeps its content still follows its ancestors, as long as medias are written as masks.
    if (!outOfDate && (!context().maskMedias || shows(block, visibility))) return;

    writeVisibility(block, visibility);
    writeLastBuild(block, date);
    // Only the visibility differs here, so the title is left alone and the elements below are not
    // walked.
    if (!outOfDate) return refreshSubtreeVisibility(block, pass.date);

    fillTocBlock(block, element, entry);
    // The children come out before the walk, so those whose elements have gone are not put back
    // and settle() can release them.
    takeOutChildren(block);
    buildLocalTocLevel(element, block, pass);
}

void LocalToc::fillTocBlock(const Element& block, const Element& element, const Ptr<ITocEntry>& entry) const {
    block.setAttribute(L"title", source().label(entry, element));
    writeActive(block, entry);
    source().writeBlockAttributes(block, entry, element);
}

void LocalToc::writeVisibility(const Element& block, Visibility visibility) const {
    writeHidden(block, visibility.hidden);
    writeMedias(block, visibility.mask, context().maskMedias ? MediasForm::mask : MediasForm::names);
}

}  // namespace vantrel::toc
