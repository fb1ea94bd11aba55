/*
 * Converts between COM values and the core's text, and turns core errors and absent results into
 * HRESULTs.
 */
#include "platform/xmldom/boundary.h"

namespace xmldom {

StringView nameArgument(BSTR name) {
    com::require(name, E_INVALIDARG);
    return textArgument(name);
}

VariantText::VariantText(const VARIANT& value) {
    if (value.vt != VT_BSTR) {
        // A fixed locale without user overrides: the number 1.5 gives "1.5" even where the user
        // writes a decimal comma.
        constexpr LCID english = MAKELCID(MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US), SORT_DEFAULT);
        com::Variant source = com::Variant::valueOf(value);
        com::check(VariantChangeTypeEx(converted_.put(), &source, english, VARIANT_NOUSEROVERRIDE, VT_BSTR));
    }
    // The view borrows its characters: a BSTR argument must outlive this object, while any other
    // value is kept in converted_.
    text_ = textArgument(value.vt == VT_BSTR ? value.bstrVal : converted_.bstrVal);
}

HRESULT report(const Error& error) {
    com::Ptr<ICreateErrorInfo> info;
    com::check(CreateErrorInfo(info.put()));
    com::call(info, &ICreateErrorInfo::SetDescription, toWide(error.reason()));
    com::check(SetErrorInfo(0, com::as<IErrorInfo>(info).get()));
    return E_FAIL;
}

HRESULT deliver(BSTR* out, std::optional<StringView> text) {
    // Present but empty text is still S_OK; only absent text gives S_FALSE.
    com::store(out, text ? com::Bstr(toWide(*text)) : nullptr);
    return text ? S_OK : S_FALSE;
}

HRESULT deliver(VARIANT* out, std::optional<StringView> text) {
    com::store(out, text ? com::Variant(toWide(*text)) : com::Variant::null());
    return text ? S_OK : S_FALSE;
}

}  // namespace xmldom
