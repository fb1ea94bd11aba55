/*
 * Picks the best clipboard format that a source offers, fetches its block of global memory and
 * reads text out of it. The format from chooseFormat goes to the constructor, which keeps it,
 * since text() decodes by it.
 */
#include "drevel/clipboard.h"

#include <atomic>

namespace drevel {
namespace {

void showRegistrationFailure(DWORD error) {
    char* text = nullptr;
    FormatMessageA(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
        error, MAKELANGID(LANG_NEUTRAL, SUBLANG_DEFAULT), reinterpret_cast<char*>(&text), 0, nullptr);
    MessageBoxA(nullptr, text, "RegisterClipboardFormat fail !", MB_OK);
    LocalFree(text);
}

// 0 when the format cannot be registered; the next paste tries again.
CLIPFORMAT htmlFormat() {
    // Pages in different windows run on different threads.
    static std::atomic<CLIPFORMAT> format = 0;
    // Two threads may both get here and register; the system gives the same number for the same
    // name, so either store will do.
    if (format == 0) {
        format = static_cast<CLIPFORMAT>(RegisterClipboardFormatA("HTML Format"));
        if (format == 0) showRegistrationFailure(GetLastError());
    }
    return format;
}

FORMATETC requestFor(CLIPFORMAT format) { return {format, nullptr, DVASPECT_CONTENT, -1, TYMED_HGLOBAL}; }

template <class Character>
std::basic_string<Character> readText(HGLOBAL memory) {
    const auto* const characters = static_cast<const Character*>(GlobalLock(memory));
    if (!characters) com::failWithLastError();
    const com::Finally unlock([&] { GlobalUnlock(memory); });
    // GlobalSize may exceed what the owner wrote, so the text is cut at the first zero. Without
    // one, find gives npos and substr keeps the whole view. An odd byte at the end is dropped: 7
    // bytes make 3 wide characters.
    const std::basic_string_view<Character> block(characters, GlobalSize(memory) / sizeof(Character));
    return std::basic_string<Character>(block.substr(0, block.find(Character())));
}

std::wstring fromAnsi(const std::string& bytes) {
    // MultiByteToWideChar fails for a length of zero, so empty text returns early.
    if (bytes.empty()) return {};
    // No code page makes more UTF-16 code units than it has bytes.
    std::wstring text(bytes.size(), L'\0');
    const auto size = static_cast<int>(bytes.size());
    const int length = MultiByteToWideChar(CP_ACP, 0, bytes.data(), size, text.data(), size);
    if (length == 0) com::failWithLastError();
    // Double-byte characters leave room over: 4 bytes may make 2 code units.
    text.resize(length);
    return text;
}

}  // namespace

std::optional<CLIPFORMAT> ClipboardData::chooseFormat(IDataObject& source) {
    for (const CLIPFORMAT format : {htmlFormat(), CLIPFORMAT{CF_UNICODETEXT}, CLIPFORMAT{CF_TEXT}}) {
        FORMATETC request = requestFor(format);
        // A format of 0 could not be registered, so the source is not asked about it.
        if (format != 0 && source.QueryGetData(&request) == S_OK) return format;
    }
    return std::nullopt;
}

ClipboardData::ClipboardData(IDataObject& source, CLIPFORMAT format) : format_(format) {
    FORMATETC request = requestFor(format);
    com::check(source.GetData(&request, &medium_));
}

HGLOBAL ClipboardData::memory() const {
    // hGlobal is the valid member of the medium's union for this type alone.
    com::require(medium_.tymed == TYMED_HGLOBAL, DV_E_TYMED);
    return medium_.hGlobal;
}

std::wstring ClipboardData::text() const {
    return format_ == CF_TEXT ? fromAnsi(readText<char>(memory())) : readText<wchar_t>(memory());
}

}  // namespace drevel
