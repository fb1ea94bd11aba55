#pragma once

#include <optional>
#include <string>

#include "platform/com/call.h"

namespace drevel {

// The clipboard's data in one format, as a block of global memory.
class ClipboardData {
public:
    // The best format on offer: HTML, then Unicode text, then ANSI text.
    static std::optional<CLIPFORMAT> chooseFormat(IDataObject& source);

    ClipboardData(IDataObject& source, CLIPFORMAT format);
    ClipboardData(const ClipboardData&) = delete;
    ClipboardData& operator=(const ClipboardData&) = delete;
    ~ClipboardData() { ReleaseStgMedium(&medium_); }

    bool isHtml() const { return format_ != CF_UNICODETEXT && format_ != CF_TEXT; }
    HGLOBAL memory() const;
    // Up to the terminating zero or, where the owner left that out, to the end of the block.
    std::wstring text() const;

private:
    CLIPFORMAT format_;
    STGMEDIUM medium_{};
};

}  // namespace drevel
