/*
 * Narrows a block's medias and hidden state to what is imposed on it, and gives the block its own
 * values back when the restriction is lifted. Each effective value is worked out from the block's
 * own one, read from the backup attribute if there is one, so repeated calls do not add up.
 * applyInherited() carries the result down until it meets a block that does not change.
 */
#include "vantrel/toc/inherited_visibility.h"

#include "vantrel/foundation/conversions.h"

namespace vantrel::toc {
namespace {

void replaceValue(const Element& block, const wchar_t* name, std::wstring_view value, bool isOwnValue) {
    const std::wstring previous = requiredAttribute(block, name);
    const Bstr backup = concat(L"_", name);
    block.setAttribute(name, value);
    if (isOwnValue) {
        block.removeAttribute(backup);
    } else if (!block.hasAttribute(backup)) {
        // After a second restriction the previous value is itself an imposed one, so the first
        // backup stays: an own mask of 7 cut to 3 and then to 1 can still return to 7.
        block.setAttribute(backup, previous);
    }
}

// What the block's children inherit from now on; nothing when the block has not changed.
std::optional<Visibility> apply(const Element& block, Visibility imposed) {
    const Visibility current = readVisibility(block, MediasForm::mask);
    Visibility own = current;
    if (const auto medias = block.optionalAttribute(L"_medias")) own.mask = parseHex(*medias);
    if (block.hasAttribute(L"_hidden")) own.hidden = block.isTrue(L"_hidden");

    const Visibility effective = own & imposed;
    if (effective == current) return std::nullopt;
    const bool ownMask = effective.mask == own.mask;
    const bool ownHidden = effective.hidden == own.hidden;
    if (effective.mask != current.mask) replaceValue(block, L"medias", formatHex8(effective.mask), ownMask);
    if (effective.hidden != current.hidden) {
        replaceValue(block, L"hidden", booleanString(effective.hidden), ownHidden);
    }
    // A mask equal to the block's own lifts the restriction below it; with own 3 and imposed 1,
    // the children get 1.
    return Visibility{ownMask ? allMedias : effective.mask, !ownHidden};
}

}  // namespace

void impose(const Element& block, Visibility imposed) { apply(block, imposed); }

void applyInherited(const Element& block, Visibility imposed) {
    com::requireStack();
    if (const std::optional<Visibility> inherited = apply(block, imposed)) {
        for (const Element& child : block.children()) applyInherited(child, *inherited);
    }
}

void forgetImposed(const Element& block) {
    block.removeAttribute(L"_medias");
    block.removeAttribute(L"_hidden");
}

}  // namespace vantrel::toc
