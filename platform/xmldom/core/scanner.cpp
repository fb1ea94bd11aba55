/*
 * Cuts tokens off the front of a text by narrowing a view, so the results are slices of that text
 * and hold only as long as it does. The higher tokens are built from take, skip and until, and a
 * mismatch ends in fail. Names are consumed before they are checked, so the reported place can lie
 * behind the name at fault.
 */
#include "platform/xmldom/core/scanner.h"

#include <algorithm>

namespace xmldom {
namespace {

// Above every base for what is no digit.
unsigned digitValue(char16_t c) {
    if (isDigit(c)) return c - u'0';
    if (c >= u'a' && c <= u'f') return c - u'a' + 10;
    if (c >= u'A' && c <= u'F') return c - u'A' + 10;
    return 16;
}

}  // namespace

Scanner Scanner::nested(StringView text) const {
    Scanner inner(text);
    // A scanner nested in a nested one inherits the outermost place, because offset() returns the
    // anchor when there is one.
    inner.anchor_ = offset();
    return inner;
}

void Scanner::expect(StringView token) {
    if (!skip(token)) fail(quoted(token) + u" was expected.");
}

void Scanner::expectSpace() {
    if (!skipSpace()) fail(u"Required white space was missing.");
}

void Scanner::expectEquals() {
    skipSpace();
    expect(u"=");
    skipSpace();
}

StringView Scanner::until(StringView terminator) {
    const size_t length = rest_.find(terminator);
    if (length == StringView::npos) fail(u"The closing " + quoted(terminator) + u" is missing.");
    return take(length + terminator.size()).substr(0, length);
}

StringView Scanner::literal() {
    if (!atQuote()) fail(u"An opening quote was expected.");
    // The quote just taken is its own terminator, so the other kind may stand inside.
    return until(take(1));
}

StringView Scanner::nameToken() {
    const StringView token = take(nameTokenLength(rest_));
    if (token.empty()) fail(u"A name was expected.");
    return token;
}

StringView Scanner::localName() {
    const StringView name = qualifiedName();
    if (!prefixOf(name).empty()) fail(quoted(name) + u" must not contain a colon.");
    return name;
}

StringView Scanner::qualifiedName() {
    const StringView name = nameToken();
    if (!isQualifiedName(name)) fail(quoted(name) + u" is not a legal name.");
    return name;
}

// The first "--" must be the closing one, so a text ending in "--->" fails with "->" left over.
StringView Scanner::comment() {
    const StringView text = until(u"--");
    if (!skip(u">")) fail(u"A comment must not contain '--'.");
    return text;
}

Scanner::Instruction Scanner::instruction() {
    const StringView target = localName();
    if (equalsIgnoringCase(target, u"xml")) fail(u"The XML declaration must stand first, in lower case.");
    if (!at(u"?>")) expectSpace();
    return {target, until(u"?>")};
}

char32_t Scanner::characterReference() {
    constexpr char32_t tooLarge = 0x110000;
    const unsigned base = skip(u"x") ? 16 : 10;
    char32_t value = 0;
    for (const char16_t digit : takeWhile([base](char16_t c) { return digitValue(c) < base; })) {
        // Clamping keeps long digit runs from wrapping around into a legal value; once reached,
        // the bound stays. For "x41;" the value goes 0, 4, 65.
        value = std::min<char32_t>(value * base + digitValue(digit), tooLarge);
    }
    expect(u";");
    if (!isLegal(value)) fail(u"A character reference names a character that XML does not allow.");
    return value;
}

void Scanner::fail(String reason) const { throw Error(std::move(reason), offset()); }

}  // namespace xmldom
