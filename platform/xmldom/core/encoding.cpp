#include "platform/xmldom/core/encoding.h"

#include <algorithm>
#include <optional>

#include "platform/xmldom/core/declaration.h"

namespace xmldom {
namespace {

using namespace std::string_view_literals;

constexpr char16_t undecodable = 0xFFFF;

constexpr std::pair<StringView, Encoding> encodingNames[] = {
    {u"", Encoding::utf8},
    {u"UTF-8", Encoding::utf8},
    {u"UTF-16", Encoding::utf16},
    {u"ISO-8859-1", Encoding::latin1},
    {u"windows-1252", Encoding::windows1252},
    {u"US-ASCII", Encoding::ascii},
};

// What the bytes 0x80 to 0x9F mean in windows-1252; all others are those of ISO-8859-1.
constexpr StringView windowsBlock =
    u"\x20AC\x0081\x201A\x0192\x201E\x2026\x2020\x2021\x02C6\x2030\x0160\x2039\x0152\x008D\x017D\x008F"
    u"\x0090\x2018\x2019\x201C\x201D\x2022\x2013\x2014\x02DC\x2122\x0161\x203A\x0153\x009D\x017E\x0178";

constexpr bool inWindowsBlock(char32_t c) { return c >= 0x80 && c <= 0x9F; }

std::optional<char> singleByte(Encoding encoding, char32_t c) {
    if (encoding == Encoding::windows1252 && (inWindowsBlock(c) || c > 0xFF)) {
        const auto found = std::ranges::find(windowsBlock, c);
        if (found == windowsBlock.end()) return std::nullopt;
        return static_cast<char>(0x80 + (found - windowsBlock.begin()));
    }
    if (c > (encoding == Encoding::ascii ? 0x7Fu : 0xFFu)) return std::nullopt;
    return static_cast<char>(c);
}

String decodeSingleBytes(std::string_view bytes, Encoding encoding) {
    String text(bytes.size(), u'\0');
    std::ranges::transform(bytes, text.begin(), [encoding](unsigned char byte) -> char16_t {
        if (encoding == Encoding::windows1252 && inWindowsBlock(byte)) return windowsBlock[byte - 0x80];
        return encoding == Encoding::ascii && byte > 0x7F ? undecodable : byte;
    });
    return text;
}

// Takes one sequence of two to four bytes off the front.
char32_t takeUtf8Sequence(std::string_view& bytes) {
    constexpr char32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
    const unsigned char lead = bytes.front();
    bytes.remove_prefix(1);
    if (lead < 0xC2 || lead > 0xF4) return undecodable;
    const size_t length = lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    char32_t c = lead & (0x7F >> length);
    for (size_t i = 1; i < length; ++i) {
        if (bytes.empty() || (bytes.front() & 0xC0) != 0x80) return undecodable;
        c = (c << 6) | (bytes.front() & 0x3F);
        bytes.remove_prefix(1);
    }
    return c >= smallest[length] && isLegal(c) ? c : undecodable;
}

String decodeUtf8(std::string_view bytes) {
    String text;
    text.reserve(bytes.size());
    while (!bytes.empty()) {
        const auto wide = std::ranges::find_if(bytes, [](char byte) { return (byte & 0x80) != 0; });
        const size_t plain = wide - bytes.begin();
        text.resize(text.size() + plain);
        std::copy(bytes.begin(), wide, text.data() + text.size() - plain);
        bytes.remove_prefix(plain);
        if (!bytes.empty()) appendCodePoint(text, takeUtf8Sequence(bytes));
    }
    return text;
}

String decodeUtf16(std::string_view bytes, bool bigEndian) {
    String text(bytes.size() / 2, u'\0');
    for (size_t i = 0; i < text.size(); ++i) {
        const unsigned char low = bytes[2 * i + bigEndian];
        const unsigned char high = bytes[2 * i + !bigEndian];
        text[i] = static_cast<char16_t>(high << 8 | low);
    }
    if (bytes.size() % 2 != 0) text += undecodable;
    return text;
}

Encoding declaredEncoding(StringView text, Encoding otherwise) {
    Scanner in(text);
    const auto data = XmlDeclaration::skip(in);
    const StringView name = data ? XmlDeclaration::read(Scanner(*data)).encoding : StringView();
    return name.empty() ? otherwise : encodingNamed(name);
}

void requireAgreement(bool agrees) {
    require(agrees, u"The document is not in the encoding that it declares.");
}

// For a text whose first bytes have already told its encoding.
String confirmed(String text, Encoding encoding) {
    if (text.starts_with(u'\xFEFF')) text.erase(0, 1);
    requireAgreement(declaredEncoding(text, encoding) == encoding);
    return text;
}

void appendUtf8(std::string& bytes, char32_t c) {
    constexpr unsigned leads[] = {0x00, 0xC0, 0xE0, 0xF0};
    int following = c < 0x80 ? 0 : c < 0x800 ? 1 : c < 0x10000 ? 2 : 3;
    bytes += static_cast<char>(leads[following] | c >> (6 * following));
    while (following-- > 0) bytes += static_cast<char>(0x80 | ((c >> (6 * following)) & 0x3F));
}

std::string encodeUtf16(StringView text) {
    std::string bytes = "\xFF\xFE";
    bytes.reserve(2 * text.size() + 2);
    for (const char16_t unit : text) {
        bytes += static_cast<char>(unit & 0xFF);
        bytes += static_cast<char>(unit >> 8);
    }
    return bytes;
}

}  // namespace

Encoding encodingNamed(StringView name) {
    for (const auto& [known, encoding] : encodingNames) {
        if (equalsIgnoringCase(name, known)) return encoding;
    }
    throw Error(u"The encoding " + quoted(name) + u" is not supported.");
}

bool canEncode(Encoding encoding, char32_t c) {
    return encoding == Encoding::utf8 || encoding == Encoding::utf16 || singleByte(encoding, c);
}

String decode(std::string_view bytes) {
    const bool bigEndian = bytes.starts_with("\xFE\xFF") || bytes.starts_with("\0<"sv);
    if (bigEndian || bytes.starts_with("\xFF\xFE") || bytes.starts_with("<\0"sv)) {
        return confirmed(decodeUtf16(bytes, bigEndian), Encoding::utf16);
    }
    if (bytes.starts_with("\xEF\xBB\xBF")) return confirmed(decodeUtf8(bytes), Encoding::utf8);

    const String firstTag = decodeSingleBytes(bytes.substr(0, bytes.find('>') + 1), Encoding::latin1);
    const Encoding encoding = declaredEncoding(firstTag, Encoding::utf8);
    requireAgreement(encoding != Encoding::utf16);
    return encoding == Encoding::utf8 ? decodeUtf8(bytes) : decodeSingleBytes(bytes, encoding);
}

std::string encode(StringView text, Encoding encoding) {
    if (encoding == Encoding::utf16) return encodeUtf16(text);
    std::string bytes;
    bytes.reserve(text.size());
    for (size_t index = 0; index < text.size();) {
        const char32_t c = nextCodePoint(text, index);
        if (encoding == Encoding::utf8) {
            appendUtf8(bytes, c);
        } else {
            bytes += singleByte(encoding, c).value();
        }
    }
    return bytes;
}

}  // namespace xmldom
