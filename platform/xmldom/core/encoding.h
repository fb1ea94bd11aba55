#pragma once

#include <string>
#include <string_view>

#include "platform/xmldom/core/characters.h"

namespace xmldom {

enum class Encoding { utf8, utf16, latin1, windows1252, ascii };

// UTF-8 for an empty name; throws Error for an encoding that is not supported.
Encoding encodingNamed(StringView name);
bool canEncode(Encoding encoding, char32_t c);

// Decodes a document by its byte order mark and its declaration; throws Error when they disagree. Bytes that
// mean nothing become U+FFFF, which the parser then reports with its line.
String decode(std::string_view bytes);
// The encoding must be able to hold every character. UTF-16 gets a byte order mark.
std::string encode(StringView text, Encoding encoding);

}  // namespace xmldom
