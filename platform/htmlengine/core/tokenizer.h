#pragma once

#include <optional>

#include "platform/htmlengine/core/element.h"

namespace html {

struct Token {
    enum class Kind { Characters, StartTag, EndTag, Comment };

    Kind kind;
    // The decoded characters, the tag name in lower case, or the comment's text.
    Text text;
    std::vector<Attribute> attributes = {};
};

// Cuts HTML into tokens. No input is an error: what is no tag is text, and the end of the input ends
// everything.
class Tokenizer {
public:
    explicit Tokenizer(TextView source) : rest_(source) {}

    std::optional<Token> next();
    // The text up to the end tag of that name, as it stands.
    TextView rawText(TextView tagName);
    // The attributes up to the end of the tag. Of two with the same name the first counts.
    std::vector<Attribute> attributes();

private:
    Token tag(Token::Kind kind);
    Token comment(TextView terminator);
    Text attributeValue();
    TextView take(std::size_t count);
    bool skip(TextView prefix);
    void skipAnyOf(TextView characters) { take(rest_.find_first_not_of(characters)); }

    TextView rest_;
};

}  // namespace html
