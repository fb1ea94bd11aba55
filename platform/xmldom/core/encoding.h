#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/xmldom/core/characters.h"

namespace xmldom {

// An encoding by the number of its Windows code page, with its name in the registry of character sets. The
// core converts UTF-8 and UTF-16 itself and leaves the code pages of its table to the platform, which may
// lack some of them.
struct Encoding {
    unsigned codePage;
    StringView name;

    static const Encoding utf8;
    static const Encoding utf16;

    constexpr bool operator==(const Encoding& other) const { return codePage == other.codePage; }
    constexpr bool isUnicode() const { return *this == utf8 || *this == utf16; }
};
inline constexpr Encoding Encoding::utf8{65001, u"UTF-8"};
inline constexpr Encoding Encoding::utf16{1200, u"UTF-16"};

// The platform's conversions between its code pages and UTF-16. Every code page given to a member other than
// `supports` is one that it supports.
class CodePages {
public:
    virtual bool supports(const Encoding& encoding) const = 0;
    // Bytes that mean nothing in the encoding become U+FFFF, which the parser then reports.
    virtual String decode(const Encoding& encoding, std::string_view bytes) const = 0;
    virtual bool canEncode(const Encoding& encoding, char32_t c) const = 0;
    // The encoding can hold every character of `text`.
    virtual std::string encode(const Encoding& encoding, StringView text) const = 0;

protected:
    ~CodePages() = default;
};

// Whoever hosts the core hands it the platform's conversions, by a call before reading or writing any
// document. Throws Error when a code page of the table that the platform has is not ASCII-compatible. Without
// them, UTF-8 and UTF-16 are the only encodings.
void useCodePages(const CodePages& codePages);

// Every code page of the table, by its first name, whether the platform has it or not.
std::vector<Encoding> tabledEncodings();

// UTF-8 for an empty name. Names and aliases compare without regard to case. Throws Error for an encoding
// that is not supported.
Encoding encodingNamed(StringView name);
bool canEncode(const Encoding& encoding, char32_t c);

// Decodes a document by its byte order mark and its declaration; throws Error when they disagree. Bytes that
// mean nothing become U+FFFF, which the parser then reports with its line.
String decode(std::string_view bytes);
// The encoding must be able to hold every character. UTF-16 gets a byte order mark.
std::string encode(StringView text, const Encoding& encoding);

}  // namespace xmldom
