#pragma once

#include <map>
#include <string>

#include "platform/com/com.h"

namespace drevel::test {

// The exact bytes of each format's memory block; no terminator is added.
using ClipboardFormats = std::map<CLIPFORMAT, std::string>;

CLIPFORMAT htmlFormat();
// A fragment as a browser puts it on the clipboard.
ClipboardFormats asHtml(std::string_view fragment);
ClipboardFormats asUnicodeText(std::wstring_view text);

com::Ptr<IDataObject> makeDataObject(ClipboardFormats formats);

// Owns the OLE clipboard for as long as it lives. The thread must have called OleInitialize.
class ClipboardOffer {
public:
    explicit ClipboardOffer(ClipboardFormats formats) {
        com::check(OleSetClipboard(makeDataObject(std::move(formats)).get()));
    }
    ClipboardOffer(const ClipboardOffer&) = delete;
    ClipboardOffer& operator=(const ClipboardOffer&) = delete;
    ~ClipboardOffer() { OleSetClipboard(nullptr); }
};

}  // namespace drevel::test
