#include "platform/htmlengine/core/text.h"

#include <bit>
#include <map>
#include <optional>

namespace html {
namespace {

constexpr char32_t lastCodePoint = 0x10FFFF;

// Names of consecutive code points.
struct NameRun {
    char16_t first;
    TextView names;
};

constexpr NameRun nameRuns[] = {
    {u'"', u"quot"},
    {u'&', u"amp apos"},
    {u'<', u"lt"},
    {u'>', u"gt"},
    {0x00A0,
     u"nbsp iexcl cent pound curren yen brvbar sect uml copy ordf laquo not shy reg macr deg plusmn sup2 "
     u"sup3 "
     u"acute micro para middot cedil sup1 ordm raquo frac14 frac12 frac34 iquest Agrave Aacute Acirc Atilde "
     u"Auml Aring AElig Ccedil Egrave Eacute Ecirc Euml Igrave Iacute Icirc Iuml ETH Ntilde Ograve Oacute "
     u"Ocirc Otilde Ouml times Oslash Ugrave Uacute Ucirc Uuml Yacute THORN szlig agrave aacute acirc atilde "
     u"auml aring aelig ccedil egrave eacute ecirc euml igrave iacute icirc iuml eth ntilde ograve oacute "
     u"ocirc otilde ouml divide oslash ugrave uacute ucirc uuml yacute thorn yuml"},
    {0x0152, u"OElig oelig"},
    {0x2013, u"ndash mdash"},
    {0x2018, u"lsquo rsquo sbquo"},
    {0x201C, u"ldquo rdquo bdquo"},
    {0x2020, u"dagger Dagger bull"},
    {0x2026, u"hellip"},
    {0x20AC, u"euro"},
    {0x2122, u"trade"},
};

std::optional<char32_t> namedCharacter(TextView name) {
    static const auto characters = [] {
        std::map<TextView, char32_t> table;
        for (auto [character, names] : nameRuns) {
            while (!names.empty()) {
                const TextView next = names.substr(0, names.find(u' '));
                table.emplace(next, character++);
                names.remove_prefix(std::min(next.size() + 1, names.size()));
            }
        }
        return table;
    }();
    const auto found = characters.find(name);
    return found == characters.end() ? std::nullopt : std::optional(found->second);
}

std::optional<char32_t> numberedCharacter(TextView digits) {
    const bool hexadecimal = digits.starts_with(u'x') || digits.starts_with(u'X');
    const TextView alphabet = hexadecimal ? u"0123456789abcdef" : u"0123456789";
    digits.remove_prefix(hexadecimal ? 1 : 0);
    if (digits.empty()) return std::nullopt;
    std::size_t number = 0;
    for (const char16_t c : digits) {
        const std::size_t digit = alphabet.find(lowerCase(c));
        if (digit == TextView::npos) return std::nullopt;
        number = std::min<std::size_t>(number * alphabet.size() + digit, lastCodePoint + 1);
    }
    return number == 0 ? replacementCharacter : static_cast<char32_t>(number);
}

bool isAlphanumeric(char16_t c) {
    return (c >= u'0' && c <= u'9') || (lowerCase(c) >= u'a' && lowerCase(c) <= u'z');
}

// Consumes the reference that follows an ampersand, if there is one.
std::optional<char32_t> takeReference(TextView& rest) {
    const bool numeric = rest.starts_with(u'#');
    const TextView body = rest.substr(numeric ? 1 : 0);
    const TextView name(body.begin(), std::ranges::find_if_not(body, isAlphanumeric));
    const TextView after = body.substr(name.size());
    // "?a=1&copy=2" is an address, not a copyright sign.
    if (!numeric && after.starts_with(u'=')) return std::nullopt;
    const auto character = numeric ? numberedCharacter(name) : namedCharacter(name);
    if (character) rest = after.substr(after.starts_with(u';') ? 1 : 0);
    return character;
}

char32_t takeUtf8(std::string_view& rest) {
    constexpr char32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
    const auto lead = static_cast<unsigned char>(rest.front());
    rest.remove_prefix(1);
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return replacementCharacter;
    char32_t codePoint = lead & (0x7FU >> length);
    for (int i = 1; i < length; ++i) {
        if (rest.empty() || (rest.front() & 0xC0) != 0x80) return replacementCharacter;
        codePoint = codePoint << 6 | (rest.front() & 0x3F);
        rest.remove_prefix(1);
    }
    return codePoint < smallest[length] ? replacementCharacter : codePoint;
}

}  // namespace

void appendCodePoint(Text& text, char32_t codePoint) {
    if (codePoint > lastCodePoint || (codePoint >= 0xD800 && codePoint <= 0xDFFF)) {
        codePoint = replacementCharacter;
    }
    if (codePoint > 0xFFFF) {
        text += static_cast<char16_t>(0xD800 + ((codePoint - 0x10000) >> 10));
        codePoint = 0xDC00 + (codePoint & 0x3FF);
    }
    text += static_cast<char16_t>(codePoint);
}

Text decodeUtf8(std::string_view bytes) {
    Text text;
    while (!bytes.empty()) appendCodePoint(text, takeUtf8(bytes));
    return text;
}

Text decodeReferences(TextView text) {
    Text decoded;
    for (std::size_t ampersand = text.find(u'&'); ampersand != TextView::npos; ampersand = text.find(u'&')) {
        decoded += text.substr(0, ampersand);
        text.remove_prefix(ampersand + 1);
        appendCodePoint(decoded, takeReference(text).value_or(u'&'));
    }
    return decoded += text;
}

}  // namespace html
