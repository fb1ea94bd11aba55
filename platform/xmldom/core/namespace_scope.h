#pragma once

#include <optional>
#include <unordered_map>
#include <vector>

#include "platform/xmldom/core/characters.h"

namespace xmldom {

// The prefixes in force at a place in a document. The texts of the prefixes must outlive it.
template <typename Uri>
class NamespaceScope {
public:
    void enterElement() { marks_.push_back(hidden_.size()); }

    void leaveElement() {
        for (; hidden_.size() > marks_.back(); hidden_.pop_back()) {
            *hidden_.back().first = hidden_.back().second;
        }
        marks_.pop_back();
    }

    void bind(StringView prefix, Uri uri) {
        Binding& binding = bindings_[prefix];
        hidden_.emplace_back(&binding, binding);
        binding = {uri, marks_.size()};
    }

    std::optional<Uri> find(StringView prefix) const { return lookUp(prefix).uri; }

    // Whether the innermost element has bound the prefix.
    bool isBoundHere(StringView prefix) const { return lookUp(prefix).depth == marks_.size(); }

private:
    struct Binding {
        std::optional<Uri> uri;
        size_t depth = 0;
    };

    Binding lookUp(StringView prefix) const {
        const auto found = bindings_.find(prefix);
        return found == bindings_.end() ? Binding() : found->second;
    }

    std::unordered_map<StringView, Binding> bindings_;
    std::vector<std::pair<Binding*, Binding>> hidden_;
    std::vector<size_t> marks_;
};

}  // namespace xmldom
