/*
 * Builds, copies and converts owning VARIANTs through the Automation functions. Each constructor
 * starts from an empty value and then fills it. Conversions write to a fresh result and leave the
 * source untouched; the try forms turn a failure into nullopt, the others throw it.
 */
#include "platform/com/variant.h"

namespace com {

// The Automation functions only read their source, but are declared without const.
static VARIANT* source(const VARIANT& value) { return const_cast<VARIANT*>(&value); }

// Emptying first matters: VariantCopy clears its destination, which must therefore already hold a
// valid value.
Variant::Variant(const VARIANT& other) : Variant() { check(VariantCopy(this, source(other))); }

Variant::Variant(long value) noexcept : Variant() {
    vt = VT_I4;
    lVal = value;
}

Variant::Variant(double value) noexcept : Variant() {
    vt = VT_R8;
    dblVal = value;
}

Variant::Variant(Bstr text) noexcept : Variant() {
    vt = VT_BSTR;
    bstrVal = text.detach();
}

Variant Variant::null() noexcept {
    Variant value;
    value.vt = VT_NULL;
    return value;
}

Variant Variant::missing() noexcept {
    Variant value;
    value.vt = VT_ERROR;
    value.scode = DISP_E_PARAMNOTFOUND;
    return value;
}

Variant Variant::valueOf(const VARIANT& argument) {
    Variant value;
    check(VariantCopyInd(&value, source(argument)));
    return value;
}

std::optional<Variant> Variant::tryConvert(VARTYPE type) const {
    Variant result;
    if (FAILED(VariantChangeType(&result, source(*this), 0, type))) return std::nullopt;
    return result;
}

Variant Variant::convert(VARTYPE type) const {
    Variant result;
    check(VariantChangeType(&result, source(*this), 0, type));
    return result;
}

// Detaching hands the string over to the Bstr; otherwise the temporary's destructor would free it.
Bstr Variant::toString() const { return Bstr::attach(convert(VT_BSTR).detach().bstrVal); }

std::optional<Bstr> Variant::tryString() const {
    const std::optional<Variant> text = tryConvert(VT_BSTR);
    // VT_EMPTY converts to an empty string, VT_NULL gives nothing.
    return text ? text->optionalString() : std::nullopt;
}

std::optional<Bstr> Variant::optionalString() const {
    if (vt != VT_BSTR) return std::nullopt;
    return toString();
}

}  // namespace com
