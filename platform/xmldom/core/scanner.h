#pragma once

#include <optional>

#include "platform/xmldom/core/error.h"

namespace xmldom {

// A position in a text, with the tokens that documents, document types and queries share. Whatever is not
// where it is expected throws Error.
class Scanner {
public:
    struct Instruction {
        StringView target;
        StringView data;
    };

    explicit Scanner(StringView text) : text_(text), rest_(text) {}

    // A scanner for text that stands in for this place, such as an entity's. Its faults are reported here.
    Scanner nested(StringView text) const;

    StringView rest() const { return rest_; }
    bool atEnd() const { return rest_.empty(); }
    // Zero at the end.
    char16_t peek() const { return atEnd() ? u'\0' : rest_.front(); }
    bool at(StringView token) const { return rest_.starts_with(token); }
    bool atQuote() const { return peek() == u'"' || peek() == u'\''; }

    StringView take(size_t length) {
        const StringView taken = rest_.substr(0, length);
        rest_.remove_prefix(taken.size());
        return taken;
    }
    template <typename Predicate>
    StringView takeWhile(Predicate accepts) {
        size_t length = 0;
        while (length < rest_.size() && accepts(rest_[length])) ++length;
        return take(length);
    }
    bool skip(StringView token) { return at(token) && !take(token.size()).empty(); }
    bool skipSpace() {
        return !takeWhile([](char16_t c) { return isSpace(c); }).empty();
    }

    void expect(StringView token);
    void expectSpace();
    // An equals sign with any white space around it.
    void expectEquals();
    // The text up to `terminator`, which is passed as well.
    StringView until(StringView terminator);
    // The text between a pair of quotes.
    StringView literal();
    StringView nameToken();
    StringView localName();
    StringView qualifiedName();

    // These three start behind their opening "<!--", "<?" and "&#".
    StringView comment();
    Instruction instruction();
    char32_t characterReference();

    [[noreturn]] void fail(String reason) const;

private:
    size_t offset() const { return anchor_.value_or(text_.size() - rest_.size()); }

    StringView text_;
    StringView rest_;
    std::optional<size_t> anchor_;
};

}  // namespace xmldom
