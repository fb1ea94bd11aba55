// Whether a code page reads each byte as a character that it writes back as the same byte, or refuses it.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/xmldom/core/encoding.h"

namespace xmldom {

// What loading a document and saving it again gave.
struct RoundTrip {
    std::optional<std::string> saved;  // Absent when the load failed.
    size_t line = 0;                   // Of the failure.
    bool unsupported = false;          // The platform does not have the encoding.
};

// Loads, for each byte of each code page of the table, a document of that byte alone in an element, and lists
// the bytes that neither come back the same nor are refused on their line. Bytes that are markup, or that the
// writer writes otherwise, are left out.
inline std::string misreadBytes(const std::function<RoundTrip(const std::string& bytes)>& loadAndSave) {
    constexpr char digits[] = "0123456789ABCDEF";
    std::string misread;
    for (const Encoding& encoding : tabledEncodings()) {
        const std::string name = encode(encoding.name, Encoding::utf8);
        for (int byte = 0; byte < 256; ++byte) {
            if (std::string_view("\n\r&<>").find(static_cast<char>(byte)) != std::string_view::npos) continue;
            const std::string bytes =
                "<?xml version='1.0' encoding='" + name + "'?>\r\n<r>" + static_cast<char>(byte) + "</r>";
            const RoundTrip trip = loadAndSave(bytes);
            if (trip.unsupported) break;
            // ASCII, which every row holds, comes back; what XML does not allow is refused.
            const bool mayBeRefused = byte >= 0x80 || (byte < 0x20 && byte != '\t');
            if (trip.saved ? *trip.saved != bytes + "\r\n" : trip.line != 2 || !mayBeRefused) {
                misread += name + ' ' + digits[byte >> 4] + digits[byte & 15] + "; ";
            }
        }
    }
    return misread;
}

}  // namespace xmldom
