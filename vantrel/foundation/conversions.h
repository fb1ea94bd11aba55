// Conversions between the forms that files, URLs and ids are written in.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vantrel {

inline constexpr std::wstring_view trueString = L"true";
inline constexpr std::wstring_view falseString = L"false";

constexpr std::wstring_view booleanString(bool value) { return value ? trueString : falseString; }

// Both know the case of ASCII letters only, in every locale.
bool equalsIgnoringCase(std::wstring_view a, std::wstring_view b);
std::wstring toLowerCase(std::wstring_view text);

// Drops "file:///" or "file://" and turns the slashes. Nothing is decoded.
std::wstring urlToPath(std::wstring_view url);

bool fileExists(const std::wstring& path, bool notReadOnly);

std::wstring formatHex8(std::uint32_t value);
std::wstring formatHex4(std::uint16_t value);

// The number at the start of the text; 0 when there is none or it does not fit.
std::uint32_t parseHex(std::wstring_view text);

// The pieces that are not empty.
std::vector<std::wstring> splitString(std::wstring_view text, wchar_t separator);

// What follows the first colon of a prefixed name; the whole name when it has none.
std::wstring baseNameOf(std::wstring_view prefixedName);
// What precedes that colon; empty when there is none.
std::wstring prefixOf(std::wstring_view prefixedName);

// Now, as documents are dated: whole seconds since 1970, in milliseconds.
double currentDate();

}  // namespace vantrel
