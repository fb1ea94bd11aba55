#include "platform/xmldom/core/encoding.h"

#include <algorithm>
#include <optional>

#include "platform/xmldom/core/declaration.h"

namespace xmldom {
namespace {

using namespace std::string_view_literals;

constexpr char16_t undecodable = 0xFFFF;

// Each row is a character set of the registry, its name first and its aliases after, with the Windows code
// page that holds it. Only names that an XML declaration can carry.
struct CharacterSet {
    StringView names;
    unsigned codePage;

    Encoding encoding() const { return {codePage, names.substr(0, names.find(u' '))}; }
};

// The core's own.
constexpr CharacterSet unicodeSets[] = {{u"UTF-8 csUTF8", Encoding::utf8.codePage},
                                        {u"UTF-16 csUTF16", Encoding::utf16.codePage}};

// The platform's, where it has them. Every row is ASCII-compatible: the declaration is read before its
// encoding is known, and the writer writes markup and ASCII text as they are, so each of those characters
// must be the one byte of its ASCII value. useCodePages() checks it.
constexpr CharacterSet characterSets[] = {
    {u"US-ASCII iso-ir-6 ANSI_X3.4-1968 ANSI_X3.4-1986 ISO646-US us IBM367 cp367 csASCII", 20127},
    {u"ISO-8859-1 iso-ir-100 ISO_8859-1 latin1 l1 IBM819 CP819 csISOLatin1", 28591},
    {u"ISO-8859-2 iso-ir-101 ISO_8859-2 latin2 l2 csISOLatin2", 28592},
    {u"ISO-8859-3 iso-ir-109 ISO_8859-3 latin3 l3 csISOLatin3", 28593},
    {u"ISO-8859-4 iso-ir-110 ISO_8859-4 latin4 l4 csISOLatin4", 28594},
    {u"ISO-8859-5 iso-ir-144 ISO_8859-5 cyrillic csISOLatinCyrillic", 28595},
    {u"ISO-8859-6 iso-ir-127 ISO_8859-6 ECMA-114 ASMO-708 arabic csISOLatinArabic", 28596},
    {u"ISO-8859-7 iso-ir-126 ISO_8859-7 ELOT_928 ECMA-118 greek greek8 csISOLatinGreek", 28597},
    {u"ISO-8859-8 iso-ir-138 ISO_8859-8 hebrew csISOLatinHebrew", 28598},
    {u"ISO-8859-9 iso-ir-148 ISO_8859-9 latin5 l5 csISOLatin5", 28599},
    {u"ISO-8859-13 csISO885913", 28603},
    {u"ISO-8859-15 ISO_8859-15 Latin-9 csISO885915", 28605},
    {u"windows-1250 cswindows1250", 1250},
    {u"windows-1251 cswindows1251", 1251},
    {u"windows-1252 cswindows1252", 1252},
    {u"windows-1253 cswindows1253", 1253},
    {u"windows-1254 cswindows1254", 1254},
    {u"windows-1255 cswindows1255", 1255},
    {u"windows-1256 cswindows1256", 1256},
    {u"windows-1257 cswindows1257", 1257},
    {u"windows-1258 cswindows1258", 1258},
    {u"windows-874 cswindows874", 874},
    {u"TIS-620 csTIS620 ISO-8859-11", 874},
    {u"KOI8-R csKOI8R", 20866},
    {u"KOI8-U csKOI8U", 21866},
    {u"Shift_JIS MS_Kanji csShiftJIS", 932},
    {u"Windows-31J csWindows31J", 932},
    {u"EUC-JP Extended_UNIX_Code_Packed_Format_for_Japanese csEUCPkdFmtJapanese", 20932},
    {u"ISO-2022-JP csISO2022JP", 50220},
    {u"GB2312 csGB2312", 936},
    {u"GBK CP936 MS936 windows-936 csGBK", 936},
    {u"GB18030 csGB18030", 54936},
    {u"Big5 csBig5", 950},
    {u"EUC-KR csEUCKR", 949},
    {u"KS_C_5601-1987 iso-ir-149 KS_C_5601-1989 KSC_5601 korean csKSC56011987", 949},
    {u"IBM437 cp437 csPC8CodePage437", 437},
    {u"IBM775 cp775 csPC775Baltic", 775},
    {u"IBM850 cp850 csPC850Multilingual", 850},
    {u"IBM852 cp852 csPCp852", 852},
    {u"IBM855 cp855 csIBM855", 855},
    {u"IBM857 cp857 csIBM857", 857},
    {u"IBM862 cp862 csPC862LatinHebrew", 862},
    {u"IBM866 cp866 csIBM866", 866},
    {u"IBM869 cp869 cp-gr csIBM869", 869},
    {u"macintosh mac csMacintosh", 10000},
};
static_assert(std::ranges::none_of(characterSets, [](const CharacterSet& set) {
    return Encoding{set.codePage, {}}.isUnicode();
}));

const CodePages* platformCodePages = nullptr;

bool isNamed(StringView names, StringView name) {
    for (size_t start = 0; start < names.size();) {
        const size_t end = std::min(names.find(u' ', start), names.size());
        if (equalsIgnoringCase(names.substr(start, end - start), name)) return true;
        start = end + 1;
    }
    return false;
}

const CodePages& platform() { return *platformCodePages; }

// Enough to read the declaration, which is in ASCII.
String decodeLatin1(std::string_view bytes) {
    String text(bytes.size(), u'\0');
    std::ranges::transform(bytes, text.begin(), [](unsigned char byte) { return char16_t{byte}; });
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

Encoding declaredEncoding(StringView text, const Encoding& otherwise) {
    Scanner in(text);
    const auto data = XmlDeclaration::skip(in);
    const StringView name = data ? XmlDeclaration::read(Scanner(*data)).encoding : StringView();
    return name.empty() ? otherwise : encodingNamed(name);
}

void requireAgreement(bool agrees) {
    require(agrees, u"The document is not in the encoding that it declares.");
}

// For a text whose first bytes have already told its encoding.
String confirmed(String text, const Encoding& encoding) {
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

void useCodePages(const CodePages& codePages) {
    std::string ascii = "\t\n\r";
    for (char c = ' '; c < 0x7F; ++c) ascii += c;
    const String text = decodeLatin1(ascii);
    for (const CharacterSet& set : characterSets) {
        const Encoding encoding = set.encoding();
        if (!codePages.supports(encoding)) continue;
        if (codePages.decode(encoding, ascii) != text || codePages.encode(encoding, text) != ascii) {
            throw Error(u"The encoding " + quoted(encoding.name) + u" is not ASCII-compatible.");
        }
    }
    platformCodePages = &codePages;
}

std::vector<Encoding> tabledEncodings() {
    std::vector<Encoding> encodings;
    for (const CharacterSet& set : characterSets) encodings.push_back(set.encoding());
    return encodings;
}

Encoding encodingNamed(StringView name) {
    if (name.empty()) return Encoding::utf8;
    const auto named = [&](const CharacterSet& set) { return isNamed(set.names, name); };
    if (const auto found = std::ranges::find_if(unicodeSets, named); found != std::end(unicodeSets)) {
        return found->encoding();
    }
    const auto found = std::ranges::find_if(characterSets, named);
    if (found != std::end(characterSets) && platformCodePages && platform().supports(found->encoding())) {
        return found->encoding();
    }
    throw Error(u"The encoding " + quoted(name) + u" is not supported.");
}

bool canEncode(const Encoding& encoding, char32_t c) {
    return encoding.isUnicode() || platform().canEncode(encoding, c);
}

String decode(std::string_view bytes) {
    const bool bigEndian = bytes.starts_with("\xFE\xFF") || bytes.starts_with("\0<"sv);
    if (bigEndian || bytes.starts_with("\xFF\xFE") || bytes.starts_with("<\0"sv)) {
        return confirmed(decodeUtf16(bytes, bigEndian), Encoding::utf16);
    }
    if (bytes.starts_with("\xEF\xBB\xBF")) return confirmed(decodeUtf8(bytes), Encoding::utf8);

    const String firstTag = decodeLatin1(bytes.substr(0, bytes.find('>') + 1));
    const Encoding encoding = declaredEncoding(firstTag, Encoding::utf8);
    requireAgreement(encoding != Encoding::utf16);
    return encoding == Encoding::utf8 ? decodeUtf8(bytes) : platform().decode(encoding, bytes);
}

std::string encode(StringView text, const Encoding& encoding) {
    if (encoding == Encoding::utf16) return encodeUtf16(text);
    if (encoding != Encoding::utf8) return platform().encode(encoding, text);
    std::string bytes;
    bytes.reserve(text.size());
    for (size_t index = 0; index < text.size();) appendUtf8(bytes, nextCodePoint(text, index));
    return bytes;
}

}  // namespace xmldom
