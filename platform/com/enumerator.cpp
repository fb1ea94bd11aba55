/*
 * Wraps a cursor as a COM enumerator, and reads enumerators one item at a time.
 */
#include "platform/com/enumerator.h"

namespace com {

Ptr<IEnumVARIANT> makeEnumVariant(const Cursor<Variant>& start) {
    return make<Enumerator<IEnumVARIANT, VARIANT, Variant>>(start);
}

std::optional<Variant> nextItem(const Ptr<IEnumVARIANT>& enumerator) {
    Variant item;
    ULONG fetched = 0;
    // S_FALSE marks the end; call() has already thrown any failure.
    if (call(enumerator, &IEnumVARIANT::Next, 1UL, item.put(), &fetched) != S_OK) return std::nullopt;
    return item;
}

}  // namespace com
