#pragma once

#include <optional>

#include "platform/xmldom/core/scanner.h"

namespace xmldom {

// The parts of an XML declaration; those left out are empty.
struct XmlDeclaration {
    StringView version;
    StringView encoding;
    StringView standalone;

    // Reads what stands between "<?xml " and "?>"; throws Error when it is malformed.
    static XmlDeclaration read(Scanner data);
    // Passes the declaration that `in` is at and returns its data, unchecked.
    static std::optional<StringView> skip(Scanner& in);
};

}  // namespace xmldom
