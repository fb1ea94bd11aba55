/*
 * Computes an element's visibility from its own attributes and definition, combined with its
 * parent's result, which is found the same way up the tree and recorded per element.
 */
#include "vantrel/toc/visibility_cache.h"

namespace vantrel::toc {
namespace {

Visibility ownVisibility(const Element& element, const Definition& definition) {
    Visibility visibility{.hidden = element.isTrue(xml::qor::hidden)};
    if (definition) visibility.mask = get(definition, &IElementDefinition::get_mediasMask);
    // The attribute can only clear bits the mask already has, never add any.
    if (const auto medias = element.optionalAttribute(xml::qor::medias)) {
        visibility.mask &= mediasToMask(*medias);
    }
    return visibility;
}

}  // namespace

Visibility VisibilityCache::of(const Element& element, const Definition& definition, double date) {
    if (const auto known = cached(element, date)) return *known;
    // Each ancestor without a usable record adds another level of recursion through inheritedBy.
    com::requireStack();
    const Visibility own = ownVisibility(element, definition);
    const Visibility visibility = own & inheritedBy(element, date);
    records_.set(element, {date, visibility});
    return visibility;
}

std::optional<Visibility> VisibilityCache::cached(const Element& element, double date) const {
    const Record* record = records_.find(element);
    // A record dated 5 answers for 3 and 5, but 6 forces a recomputation.
    return record && date <= record->date ? std::optional(record->visibility) : std::nullopt;
}

Visibility VisibilityCache::inheritedBy(const Element& element, double date) {
    const Element parent = element.hasAttribute(L"xml:lang") ? nullptr : element.parentElement();
    if (!parent) return {};
    // Checked before calling of() so that a hit skips the definition lookup.
    if (const auto known = cached(parent, date)) return *known;
    return of(parent, source_.definitionOf(parent), date);
}

}  // namespace vantrel::toc
