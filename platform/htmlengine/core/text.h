#pragma once

#include <algorithm>
#include <string>
#include <string_view>

namespace html {

using Text = std::u16string;
using TextView = std::u16string_view;

inline constexpr TextView whiteSpace = u" \t\n\f\r";

inline bool isSpace(char16_t c) { return c <= u' ' && whiteSpace.find(c) != TextView::npos; }

constexpr char16_t lowerCase(char16_t c) {
    return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c - u'A' + u'a') : c;
}

inline Text lowerCase(TextView text) {
    Text lower(text);
    for (char16_t& c : lower) c = lowerCase(c);
    return lower;
}

inline bool equalIgnoringCase(TextView a, TextView b) {
    return std::ranges::equal(a, b, [](char16_t x, char16_t y) { return lowerCase(x) == lowerCase(y); });
}

inline constexpr char32_t replacementCharacter = 0xFFFD;

// Appends one or two code units; what is no Unicode scalar value becomes the replacement character.
void appendCodePoint(Text& text, char32_t codePoint);

Text decodeUtf8(std::string_view bytes);

// Resolves named and numeric character references; an ampersand that begins none stays as it is.
Text decodeReferences(TextView text);

}  // namespace html
