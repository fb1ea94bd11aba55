// The core's code pages, converted by Windows itself.
#include "platform/xmldom/boundary.h"
#include "platform/xmldom/core/encoding.h"

#include <algorithm>
#include <vector>

namespace xmldom {
namespace {

int sizeOf(size_t length) {
    com::require(length <= INT_MAX, E_OUTOFMEMORY);
    return static_cast<int>(length);
}

// Absent when the bytes do not convert with these flags.
std::optional<String> toText(UINT codePage, std::string_view bytes, DWORD flags) {
    if (bytes.empty()) return String();
    const int size = sizeOf(bytes.size());
    const int length = MultiByteToWideChar(codePage, flags, bytes.data(), size, nullptr, 0);
    if (length == 0) return std::nullopt;
    String text(length, u'\0');
    MultiByteToWideChar(codePage, flags, bytes.data(), size, reinterpret_cast<wchar_t*>(text.data()), length);
    return text;
}

String toTextReplacing(UINT codePage, std::string_view bytes) {
    std::optional<String> text = toText(codePage, bytes, 0);
    if (!text) com::failWithLastError();
    return std::move(*text);
}

std::string toBytes(UINT codePage, StringView text) {
    if (text.empty()) return {};
    const auto* wide = reinterpret_cast<const wchar_t*>(text.data());
    const int size = sizeOf(text.size());
    const int length = WideCharToMultiByte(codePage, 0, wide, size, nullptr, 0, nullptr, nullptr);
    if (length == 0) com::failWithLastError();
    std::string bytes(length, '\0');
    WideCharToMultiByte(codePage, 0, wide, size, bytes.data(), length, nullptr, nullptr);
    return bytes;
}

constexpr char16_t undecodable = 0xFFFF;

// The characters come back the same, so that no near match and no replacement passes for them.
bool writesBack(UINT codePage, StringView text) {
    return toText(codePage, toBytes(codePage, text), 0) == text;
}

bool isSingleByte(UINT codePage) {
    CPINFO info{};
    return GetCPInfo(codePage, &info) && info.MaxCharSize == 1;
}

// Some code pages read a byte that they do not define as a near match, which is written back as another byte:
// US-ASCII reads 0xE9 as 'i'. Each byte here stands for a character that is written back as that byte.
String decodeSingleBytes(UINT codePage, std::string_view bytes) {
    char16_t characters[256];
    for (int byte = 0; byte < 256; ++byte) {
        const char alone = static_cast<char>(byte);
        const std::optional<String> text = toText(codePage, {&alone, 1}, MB_ERR_INVALID_CHARS);
        const bool exact =
            text && text->size() == 1 && toBytes(codePage, *text) == std::string_view(&alone, 1);
        characters[byte] = exact ? text->front() : undecodable;
    }
    String text(bytes.size(), u'\0');
    std::ranges::transform(bytes, text.begin(),
                           [&](char byte) { return characters[static_cast<unsigned char>(byte)]; });
    return text;
}

String decodeMultipleBytes(UINT codePage, std::string_view bytes) {
    if (std::optional<String> text = toText(codePage, bytes, MB_ERR_INVALID_CHARS)) return std::move(*text);
    // Some code pages take no flags and replace what means nothing.
    if (GetLastError() == ERROR_INVALID_FLAGS) return toTextReplacing(codePage, bytes);

    // No line feed lies inside a character of the code pages that XML can declare, so the parser is told
    // of each line with bytes that mean nothing.
    String text;
    for (size_t start = 0; start < bytes.size();) {
        const size_t end = std::min(bytes.find('\n', start), bytes.size() - 1) + 1;
        const std::string_view line = bytes.substr(start, end - start);
        if (std::optional<String> part = toText(codePage, line, MB_ERR_INVALID_CHARS)) {
            text += *part;
        } else {
            text += undecodable + toTextReplacing(codePage, line);
        }
        start = end;
    }
    return text;
}

// A character that the code page cannot write was read from bytes that it does not define: EUC-JP reads
// 0x80 as U+0080.
void refuseUnwritable(UINT codePage, String& text) {
    enum class Known : unsigned char { not_yet, writable, unwritable };
    std::vector<Known> known(0x10000);
    for (char16_t& unit : text) {
        // Surrogates come in pairs, which only code pages that hold them make.
        if (unit < 0x80 || unit == undecodable || (unit >= 0xD800 && unit < 0xE000)) continue;
        Known& state = known[unit];
        if (state == Known::not_yet) {
            state = writesBack(codePage, StringView(&unit, 1)) ? Known::writable : Known::unwritable;
        }
        if (state == Known::unwritable) unit = undecodable;
    }
}

class WindowsCodePages final : public CodePages {
public:
    bool supports(const Encoding& encoding) const override { return IsValidCodePage(encoding.codePage); }

    String decode(const Encoding& encoding, std::string_view bytes) const override {
        const UINT codePage = encoding.codePage;
        if (isSingleByte(codePage)) return decodeSingleBytes(codePage, bytes);
        String text = decodeMultipleBytes(codePage, bytes);
        refuseUnwritable(codePage, text);
        return text;
    }

    bool canEncode(const Encoding& encoding, char32_t c) const override {
        String character;
        appendCodePoint(character, c);
        return writesBack(encoding.codePage, character);
    }

    std::string encode(const Encoding& encoding, StringView text) const override {
        return toBytes(encoding.codePage, text);
    }
};

}  // namespace

void useWindowsCodePages() {
    static const WindowsCodePages windowsCodePages;
    [[maybe_unused]] static const bool used = (useCodePages(windowsCodePages), true);
}

}  // namespace xmldom
