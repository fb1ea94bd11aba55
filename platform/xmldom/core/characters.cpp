/*
 * Classifies and splits text by the rules for XML characters and names. Text is UTF-16, and the
 * scans go through lengthWhile(), which reads whole code points but reports lengths in 16-bit
 * units, so results can be used directly with substr(). The checks of local and qualified names
 * are built on those scans.
 */
#include "platform/xmldom/core/characters.h"

#include <algorithm>

namespace xmldom {
namespace {

// Both ends are included.
struct Range {
    char32_t first;
    char32_t last;
};

// Only what lies above ASCII; isNameStart() tests the rest itself. The gaps matter: 0xD7 and 0xF7,
// the multiplication and division signs, are not letters.
constexpr Range wideNameStarts[] = {{0xC0, 0xD6},     {0xD8, 0xF6},     {0xF8, 0x2FF},    {0x370, 0x37D},
                                    {0x37F, 0x1FFF},  {0x200C, 0x200D}, {0x2070, 0x218F}, {0x2C00, 0x2FEF},
                                    {0x3001, 0xD7FF}, {0xF900, 0xFDCF}, {0xFDF0, 0xFFFD}, {0x10000, 0xEFFFF}};

constexpr char32_t lowerCase(char32_t c) { return c >= u'A' && c <= u'Z' ? c + (u'a' - u'A') : c; }

bool isNameStart(char32_t c) {
    if (c < 0x80) return (lowerCase(c) >= u'a' && lowerCase(c) <= u'z') || c == u'_' || c == u':';
    return std::ranges::any_of(wideNameStarts,
                               [c](Range range) { return c >= range.first && c <= range.last; });
}

bool isNameCharacter(char32_t c) {
    return isNameStart(c) || (c >= u'0' && c <= u'9') || c == u'-' || c == u'.' || c == 0xB7 ||
           (c >= 0x300 && c <= 0x36F) || c == 0x203F || c == 0x2040;
}

template <typename Predicate>
size_t lengthWhile(StringView text, Predicate accepts) {
    size_t length = 0;
    // `length` follows `next` only after a character is accepted. For "a b" the space moves `next`
    // to 2 and is refused, so the result stays 1.
    for (size_t next = 0; next < text.size() && accepts(nextCodePoint(text, next));) length = next;
    return length;
}

}  // namespace

void appendCodePoint(String& text, char32_t c) {
    if (c >= 0x10000) {
        text += static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10));
        // The subtraction of 0x10000 does not touch the low ten bits, so they are taken from `c`
        // directly. 0x1F600 becomes 0xD83D, 0xDE00.
        c = 0xDC00 + (c & 0x3FF);
    }
    text += static_cast<char16_t>(c);
}

size_t findIllegal(StringView text) {
    // A lone surrogate is returned by nextCodePoint() as it is and is not legal, so it is found
    // here too.
    const size_t length = lengthWhile(text, [](char32_t c) { return isLegal(c); });
    return length == text.size() ? StringView::npos : length;
}

size_t nameTokenLength(StringView text) {
    return lengthWhile(text, [](char32_t c) { return isNameCharacter(c); });
}

bool startsWithName(StringView text) {
    size_t index = 0;
    // The test for empty text must come first, because nextCodePoint() reads a unit without
    // checking.
    return !text.empty() && isNameStart(nextCodePoint(text, index));
}

bool isLocalName(StringView text) {
    // The colon needs a test of its own, since it counts as a name character and even as a name
    // start.
    return startsWithName(text) && nameTokenLength(text) == text.size() &&
           text.find(u':') == StringView::npos;
}

bool isQualifiedName(StringView text) {
    const size_t colon = text.find(u':');
    if (colon == StringView::npos) return isLocalName(text);
    // Splitting at the first colon is enough: "a:b:c" fails because "b:c" is not a local name, and
    // ":a" because its prefix is empty.
    return isLocalName(text.substr(0, colon)) && isLocalName(text.substr(colon + 1));
}

StringView prefixOf(StringView qualifiedName) {
    const size_t colon = qualifiedName.find(u':');
    return colon == StringView::npos ? StringView() : qualifiedName.substr(0, colon);
}

StringView localPartOf(StringView qualifiedName) {
    const size_t colon = qualifiedName.find(u':');
    return colon == StringView::npos ? qualifiedName : qualifiedName.substr(colon + 1);
}

StringView trimStart(StringView text) {
    while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
    return text;
}

StringView trimEnd(StringView text) {
    while (!text.empty() && isSpace(text.back())) text.remove_suffix(1);
    return text;
}

bool equalsIgnoringCase(StringView a, StringView b) {
    return std::ranges::equal(a, b, {}, lowerCase, lowerCase);
}

String decimal(unsigned long number) {
    const std::string digits = std::to_string(number);
    // The digits are ASCII, so each char widens to the same character.
    return {digits.begin(), digits.end()};
}

}  // namespace xmldom
