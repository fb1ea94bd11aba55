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

    const Pass pass{.date = date, .force = !isComplete(), .meta = source().meta()};
    build([&] {
        subsites().requireFlags();
        if (site) {
            blocks().takeOutChildren(root());
            visit(site, root(), pass);
            require(blocks().forgetUnplaced(), E_FAIL);
        }
        writeLastBuild(root(), date);
    });
}

// A call's definition has no say in its medias.
Visibility LocalToc::visibilityOf(const Element& element, double date) {
    if (isSubsiteCall(element)) return context().visibility.of(element, nullptr, date);
    return SiteToc::visibilityOf(element, date);
}

void LocalToc::visit(const Element& element, const Element& parent, const Pass& pass) {
    if (isSubsiteCall(element)) return placeSubsiteBlock(element, parent, pass);

    const Definition definition = source().definitionOf(element);
    if (const Ptr<ITocEntry> entry = tocEntryOf(definition, key().name)) {
        placeBlock(element, definition, entry, parent, pass);
    } else if (element != pass.meta) {
        visitChildren(element, parent, pass);
    }
}

void LocalToc::visitChildren(const Element& element, const Element& parent, const Pass& pass) {
    com::requireStack();
    for (const Element& child : element.children()) visit(child, parent, pass);
}

void LocalToc::placeSubsiteBlock(const Element& subsiteCall, const Element& parent, const Pass& pass) {
    const std::optional<std::wstring> gid = subsiteCall.optionalAttribute(L"subsiteGID");
    if (!gid) return;
    const Element block =
        blocks().obtain({*gid, subsiteCall}, [&] { return createSubsiteBlock(subsiteCall); }).first;
    parent.append(block);
    writeVisibility(block, visibilityOf(subsiteCall, pass.date));
}

void LocalToc::placeBlock(const Element& element, const Definition& definition, const Ptr<ITocEntry>& entry,
                          const Element& parent, const Pass& pass) {
    const Bstr gid = gidOf(element);
    const auto [block, created] = blocks().obtain({gid.str(), element}, [&] {
        const Element fresh = source().create(L"qor:tocBlock");
        fresh.setAttribute(L"srcGID", gid);
        fresh.setAttribute(L"src", requiredAttribute(element, L"qor:id"));
        writeDefinition(fresh, definition);
        return fresh;
    });
    parent.append(block);

    const std::optional<double> lastBuild = created || pass.force ? std::nullopt : lastBuildOf(block);
    const double date = lastBuild ? dateOf(element, definition).value_or(pass.date) : pass.date;
    const Visibility visibility = context().visibility.of(element, definition, pass.date);
    const bool outOfDate = !lastBuild || date > *lastBuild;
    // A block that keeps its content still follows its ancestors, but only masks are compared.
    if (!outOfDate && (!context().maskMedias || visibility == readVisibility(block, MediasForm::mask)))
        return;

    writeVisibility(block, visibility);
    writeLastBuild(block, date);
    if (!outOfDate) return refreshVisibilityBelow(block, pass.date);

    block.setAttribute(L"title", source().label(entry, element));
    writeActive(block, entry);
    source().writeBlockAttributes(block, entry, element);
    blocks().takeOutChildren(block);
    visitChildren(element, block, pass);
}

void LocalToc::writeVisibility(const Element& block, Visibility visibility) const {
    writeHidden(block, visibility.hidden);
    writeMedias(block, visibility.mask, context().maskMedias ? MediasForm::mask : MediasForm::names);
}

}  // namespace vantrel::toc
