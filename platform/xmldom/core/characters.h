#pragma once

#include <string>
#include <string_view>

namespace xmldom {

using String = std::u16string;
using StringView = std::u16string_view;

constexpr bool isSpace(char16_t c) { return c == u' ' || c == u'\n' || c == u'\t' || c == u'\r'; }
constexpr bool isDigit(char16_t c) { return c >= u'0' && c <= u'9'; }
constexpr bool isHighSurrogate(char32_t c) { return c >= 0xD800 && c <= 0xDBFF; }
constexpr bool isLowSurrogate(char32_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

// Whether XML 1.0 allows the code point in a document.
constexpr bool isLegal(char32_t c) {
    if (c < 0x20) return c == u'\n' || c == u'\t' || c == u'\r';
    return c < 0xD800 || (c >= 0xE000 && c <= 0xFFFD) || (c >= 0x10000 && c <= 0x10FFFF);
}

// The code point at `index`, which moves past it. A lone surrogate comes back as it is.
inline char32_t nextCodePoint(StringView text, size_t& index) {
    const char32_t first = text[index++];
    if (!isHighSurrogate(first) || index == text.size() || !isLowSurrogate(text[index])) return first;
    return 0x10000 + ((first - 0xD800) << 10) + (text[index++] - 0xDC00);
}

void appendCodePoint(String& text, char32_t c);

// The index of the first character that XML does not allow, or npos.
size_t findIllegal(StringView text);

// The length of the run of name characters, colons included, that `text` starts with.
size_t nameTokenLength(StringView text);
bool startsWithName(StringView text);
// A name without a colon.
bool isLocalName(StringView text);
// A local name, or two of them around a colon.
bool isQualifiedName(StringView text);
// What stands before the colon; empty without one.
StringView prefixOf(StringView qualifiedName);
StringView localPartOf(StringView qualifiedName);

StringView trimStart(StringView text);
StringView trimEnd(StringView text);
// Folds ASCII letters only.
bool equalsIgnoringCase(StringView a, StringView b);
String decimal(unsigned long number);

}  // namespace xmldom
