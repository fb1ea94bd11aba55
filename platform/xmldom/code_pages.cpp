// The core's code pages, converted by Windows itself.
#include "platform/xmldom/boundary.h"
#include "platform/xmldom/core/encoding.h"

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

class WindowsCodePages final : public CodePages {
public:
    bool supports(const Encoding& encoding) const override { return IsValidCodePage(encoding.codePage); }

    String decode(const Encoding& encoding, std::string_view bytes) const override {
        const UINT codePage = encoding.codePage;
        if (std::optional<String> text = toText(codePage, bytes, MB_ERR_INVALID_CHARS))
            return std::move(*text);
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
                text += u'\xFFFF' + toTextReplacing(codePage, line);
            }
            start = end;
        }
        return text;
    }

    // What comes back the same, so that no near match and no replacement passes for the character.
    bool canEncode(const Encoding& encoding, char32_t c) const override {
        String character;
        appendCodePoint(character, c);
        return toText(encoding.codePage, toBytes(encoding.codePage, character), 0) == character;
    }

    std::string encode(const Encoding& encoding, StringView text) const override {
        return toBytes(encoding.codePage, text);
    }
};

const WindowsCodePages windowsCodePages;
[[maybe_unused]] const bool installed = (useCodePages(windowsCodePages), true);

}  // namespace
}  // namespace xmldom
