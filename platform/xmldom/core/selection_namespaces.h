#pragma once

#include <map>
#include <memory>
#include <optional>

#include "platform/xmldom/core/characters.h"

namespace xmldom {

// The prefixes that a query may use.
class SelectionNamespaces {
public:
    SelectionNamespaces() : table_(std::make_shared<Table>()) {}
    // Reads declarations written as in a start tag; throws Error when they are malformed.
    explicit SelectionNamespaces(StringView declarations);

    const String& text() const { return table_->text; }
    std::optional<StringView> find(StringView prefix) const;

private:
    struct Table {
        String text;
        std::map<String, String, std::less<>> uris;
    };

    static Table read(StringView declarations);

    std::shared_ptr<const Table> table_;
};

}  // namespace xmldom
