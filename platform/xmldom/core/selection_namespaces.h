#pragma once

#include <map>
#include <optional>

#include "platform/xmldom/core/characters.h"

namespace xmldom {

// The prefixes that a query may use.
class SelectionNamespaces {
public:
    SelectionNamespaces() = default;
    // Reads declarations written as in a start tag; throws Error when they are malformed.
    explicit SelectionNamespaces(StringView declarations);

    const String& text() const { return text_; }
    std::optional<StringView> find(StringView prefix) const;

private:
    String text_;
    std::map<String, String, std::less<>> uris_;
};

}  // namespace xmldom
