#include "vantrel/foundation/conversions.h"

#include <algorithm>

#include "platform/com/base.h"

namespace vantrel {
namespace {

constexpr std::wstring_view hexDigits = L"0123456789abcdef";

wchar_t lowerCase(wchar_t unit) { return unit >= L'A' && unit <= L'Z' ? unit + (L'a' - L'A') : unit; }

bool removePrefix(std::wstring_view& text, std::wstring_view prefix) {
    if (!equalsIgnoringCase(text.substr(0, prefix.size()), prefix)) return false;
    text.remove_prefix(prefix.size());
    return true;
}

std::wstring formatHex(std::uint32_t value, std::size_t length) {
    std::wstring text(length, L'0');
    for (auto digit = text.rbegin(); digit != text.rend(); ++digit, value >>= 4) {
        *digit = hexDigits[value & 0xF];
    }
    return text;
}

}  // namespace

bool equalsIgnoringCase(std::wstring_view a, std::wstring_view b) {
    return std::ranges::equal(a, b, {}, lowerCase, lowerCase);
}

std::wstring toLowerCase(std::wstring_view text) {
    std::wstring lower(text);
    std::ranges::transform(lower, lower.begin(), lowerCase);
    return lower;
}

std::wstring urlToPath(std::wstring_view url) {
    if (url.size() >= 8 && !removePrefix(url, L"file:///")) removePrefix(url, L"file://");
    std::wstring path(url);
    std::ranges::replace(path, L'/', L'\\');
    return path;
}

bool fileExists(const std::wstring& path, bool notReadOnly) {
    const DWORD attributes = GetFileAttributesW(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && !(notReadOnly && (attributes & FILE_ATTRIBUTE_READONLY));
}

std::wstring formatHex8(std::uint32_t value) { return formatHex(value, 8); }
std::wstring formatHex4(std::uint16_t value) { return formatHex(value, 4); }

std::uint32_t parseHex(std::wstring_view text) {
    // White space, a sign and "0x" are taken as a stream's hexadecimal extraction takes them.
    text.remove_prefix(std::min(text.find_first_not_of(L" \t\n\v\f\r"), text.size()));
    const bool negative = !removePrefix(text, L"+") && removePrefix(text, L"-");
    removePrefix(text, L"0x");

    std::uint32_t value = 0;
    for (const wchar_t written : text) {
        const wchar_t unit = lowerCase(written);
        const bool isDecimal = unit >= L'0' && unit <= L'9';
        if (!isDecimal && (unit < L'a' || unit > L'f')) break;
        if (value >> 28) return 0;
        value = value << 4 | (isDecimal ? unit - L'0' : unit - L'a' + 10);
    }
    return negative ? 0 - value : value;
}

std::vector<std::wstring> splitString(std::wstring_view text, wchar_t separator) {
    std::vector<std::wstring> pieces;
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = std::min(text.find(separator, start), text.size());
        if (end > start) pieces.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    return pieces;
}

std::wstring baseNameOf(std::wstring_view prefixedName) {
    const std::size_t colon = prefixedName.find(L':');
    return std::wstring(colon == std::wstring_view::npos ? prefixedName : prefixedName.substr(colon + 1));
}

std::wstring prefixOf(std::wstring_view prefixedName) {
    const std::size_t colon = prefixedName.find(L':');
    return std::wstring(prefixedName.substr(0, colon == std::wstring_view::npos ? 0 : colon));
}

double currentDate() {
    FILETIME now;
    GetSystemTimeAsFileTime(&now);
    constexpr std::uint64_t ticksPerSecond = 10'000'000;
    constexpr std::uint64_t secondsFrom1601To1970 = 11'644'473'600;
    const std::uint64_t ticks = std::uint64_t{now.dwHighDateTime} << 32 | now.dwLowDateTime;
    const std::uint64_t seconds = ticks / ticksPerSecond - secondsFrom1601To1970;
    return static_cast<double>(seconds) * 1000.0;
}

}  // namespace vantrel
