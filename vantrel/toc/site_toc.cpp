/*
 * Carries a change of visibility down through blocks that stay in place, and makes and labels
 * blocks from elements, definitions and entries. refreshVisibility() and
 * refreshSubtreeVisibility() call each other, a block first and then its children, and a branch
 * ends at the first block that already shows what its source element has now.
 */
#include "vantrel/toc/site_toc.h"

#include "vantrel/foundation/conversions.h"

namespace vantrel::toc {

Visibility SiteToc::visibilityOf(const Element& element, double date) {
    return context().visibility.of(element, source().definitionOf(element), date);
}

void SiteToc::refreshVisibility(const Element& block, double date) {
    const auto origin = blocks().originOf(block);
    // Without a recorded origin there is no element to ask, so the block and all that lies below
    // it stay as they are.
    if (!origin) return;
    const Visibility visibility = visibilityOf(origin->source, date);
    if (shows(block, visibility)) return;

    writeHidden(block, visibility.hidden);
    writeMedias(block, visibility.mask);
    writeLastBuild(block, date);
    refreshSubtreeVisibility(block, date);
}

void SiteToc::refreshSubtreeVisibility(const Element& block, double date) {
    com::requireStack();
    for (const Element& child : block.children()) refreshVisibility(child, date);
}

Element SiteToc::createSubsiteBlock(const Element& subsiteCall) const {
    Element block = source().create(L"qor:subsiteTocBlock");
    block.setAttribute(L"subsiteGID", requiredAttribute(subsiteCall, L"subsiteGID"));
    // Two calls of one subsite give blocks with the same subsiteGID, told apart by src.
    block.setAttribute(L"src", requiredAttribute(subsiteCall, xml::qor::id));
    return block;
}

Bstr SiteToc::gidOf(const Element& element) const {
    return get(source().document(), &IQorDocument::getElementGID, element);
}

void SiteToc::writeDefinition(const Element& block, const Definition& definition) {
    block.setAttribute(L"definition", get(definition, &IElementDefinition::get_prefixedName));
}

void SiteToc::writeActive(const Element& block, const Ptr<ITocEntry>& entry) {
    block.setAttribute(L"active", booleanString(get(entry, &ITocEntry::get_active) != 0));
}

}  // namespace vantrel::toc
