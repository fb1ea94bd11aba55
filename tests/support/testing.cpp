#include "tests/support/testing.h"

namespace test {

void PrintTo(const Result& result, std::ostream* out) { *out << com::Error(result.code).what(); }

std::wstring describe(const VARIANT& value) {
    switch (value.vt) {
        case VT_EMPTY:
            return L"empty";
        case VT_NULL:
            return L"null";
        case VT_BOOL:
            return value.boolVal ? L"true" : L"false";
        case VT_BSTR:
            return com::concat(L"\"", value.bstrVal, L"\"");
        case VT_DISPATCH:
        case VT_UNKNOWN:
            return value.punkVal ? L"object" : L"null object";
        default:
            return com::Variant(value).toString().str();
    }
}

std::string toUtf8(std::wstring_view text) {
    const int length = static_cast<int>(text.size());
    std::string bytes(text.size() * 3, '\0');
    bytes.resize(
        WideCharToMultiByte(CP_UTF8, 0, text.data(), length, bytes.data(), length * 3, nullptr, nullptr));
    return bytes;
}

}  // namespace test

void com::PrintTo(const Bstr& text, std::ostream* out) {
    *out << (text.isNull() ? "null" : '"' + test::toUtf8(text) + '"');
}
