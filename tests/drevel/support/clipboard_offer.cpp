/*
 * Builds the clipboard content for the paste tests. The as... functions turn text into the bytes
 * of a memory block, and makeDataObject wraps such a map in a minimal data object that hands out a
 * fresh copy for each request.
 */
#include "tests/drevel/support/clipboard_offer.h"

#include <shlobj.h>

#include <cstring>
#include <vector>

namespace drevel::test {
namespace {

// Allocated larger and then shrunk, so that what follows the block is not zero by luck.
HGLOBAL allocateBlock(const std::string& bytes) {
    const std::string padded = bytes + std::string(16, '!');
    const HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, padded.size());
    com::require(memory, E_OUTOFMEMORY);
    std::memcpy(GlobalLock(memory), padded.data(), padded.size());
    GlobalUnlock(memory);
    // The block may move, so only the returned handle is valid from here on.
    return GlobalReAlloc(memory, bytes.size(), 0);
}

class DataObject final : public com::Object<DataObject, IDataObject> {
public:
    explicit DataObject(ClipboardFormats formats) : formats_(std::move(formats)) {}

    STDMETHODIMP QueryGetData(FORMATETC* request) override {
        // The medium is a bit mask: a request that allows others besides global memory is served
        // too. Aspect and index are not looked at.
        return formats_.contains(request->cfFormat) && (request->tymed & TYMED_HGLOBAL) ? S_OK
                                                                                        : DV_E_FORMATETC;
    }

    STDMETHODIMP GetData(FORMATETC* request, STGMEDIUM* medium) override {
        return com::guard([&] {
            // Refuses unknown formats first, so the lookup below finds its entry.
            com::check(QueryGetData(request));
            *medium = {.tymed = TYMED_HGLOBAL};
            // No release object is set, so the receiver frees the block; that is why each call
            // allocates its own.
            medium->hGlobal = allocateBlock(formats_.at(request->cfFormat));
        });
    }

    STDMETHODIMP EnumFormatEtc(DWORD, IEnumFORMATETC** out) override {
        std::vector<FORMATETC> offered;
        // Formats come out in ascending numeric order, which says nothing about preference.
        for (const auto& [format, bytes] : formats_) {
            offered.push_back({format, nullptr, DVASPECT_CONTENT, -1, TYMED_HGLOBAL});
        }
        return SHCreateStdEnumFmtEtc(offered.size(), offered.data(), out);
    }

    STDMETHODIMP GetDataHere(FORMATETC*, STGMEDIUM*) override { return E_NOTIMPL; }
    STDMETHODIMP GetCanonicalFormatEtc(FORMATETC*, FORMATETC*) override { return E_NOTIMPL; }
    STDMETHODIMP SetData(FORMATETC*, STGMEDIUM*, BOOL) override { return E_NOTIMPL; }
    STDMETHODIMP DAdvise(FORMATETC*, DWORD, IAdviseSink*, DWORD*) override { return E_NOTIMPL; }
    STDMETHODIMP DUnadvise(DWORD) override { return E_NOTIMPL; }
    STDMETHODIMP EnumDAdvise(IEnumSTATDATA**) override { return E_NOTIMPL; }

private:
    ClipboardFormats formats_;
};

}  // namespace

CLIPFORMAT htmlFormat() { return static_cast<CLIPFORMAT>(RegisterClipboardFormatW(L"HTML Format")); }

ClipboardFormats asHtml(std::string_view fragment) {
    // The header gives no offsets, so a reader has to find the fragment by its comments. The words
    // before and after would show up in the result if it read too far.
    std::string data = "Version:0.9\r\n<html><body>before<!--StartFragment-->";
    data += fragment;
    data += "<!--EndFragment-->after</body></html>";
    return {{htmlFormat(), data + '\0'}};
}

ClipboardFormats asUnicodeText(std::wstring_view text) {
    // Counts bytes, not characters: eight characters make 16 bytes.
    return {{CF_UNICODETEXT,
             std::string(reinterpret_cast<const char*>(text.data()), text.size() * sizeof(wchar_t))}};
}

com::Ptr<IDataObject> makeDataObject(ClipboardFormats formats) {
    return com::make<DataObject>(std::move(formats));
}

}  // namespace drevel::test
