#include "platform/htmlengine/core/tokenizer.h"

#include <set>

namespace html {
namespace {

constexpr TextView tagNameEnd = u" \t\n\f\r/>";
constexpr TextView attributeNameEnd = u" \t\n\f\r/>=";
constexpr TextView bareValueEnd = u" \t\n\f\r>";
constexpr TextView attributeSeparators = u" \t\n\f\r/";

bool hasLetterAt(TextView text, std::size_t index) {
    return index < text.size() && lowerCase(text[index]) >= u'a' && lowerCase(text[index]) <= u'z';
}

bool startsWithName(TextView text, TextView name) {
    return equalIgnoringCase(text.substr(0, name.size()), name) &&
           (text.size() == name.size() || tagNameEnd.find(text[name.size()]) != TextView::npos);
}

}  // namespace

std::optional<Token> Tokenizer::next() {
    if (rest_.empty()) return std::nullopt;
    if (hasLetterAt(rest_, 1) && skip(u"<")) return tag(Token::Kind::StartTag);
    if (hasLetterAt(rest_, 2) && skip(u"</")) return tag(Token::Kind::EndTag);
    if (skip(u"<!--")) return comment(u"-->");
    if (skip(u"<!") || skip(u"<?") || skip(u"</")) return comment(u">");
    return Token{Token::Kind::Characters, decodeReferences(take(rest_.find(u'<', 1)))};
}

TextView Tokenizer::rawText(TextView tagName) {
    std::size_t end = rest_.find(u"</");
    while (end != TextView::npos && !startsWithName(rest_.substr(end + 2), tagName)) {
        end = rest_.find(u"</", end + 2);
    }
    return take(end);
}

std::vector<Attribute> Tokenizer::attributes() {
    std::vector<Attribute> found;
    std::set<Text> names;
    for (skipAnyOf(attributeSeparators); !rest_.empty() && !skip(u">"); skipAnyOf(attributeSeparators)) {
        const TextView name = take(rest_.find_first_of(attributeNameEnd, 1));
        Text value = attributeValue();
        if (names.insert(lowerCase(name)).second) found.push_back({Text(name), std::move(value)});
    }
    return found;
}

Token Tokenizer::tag(Token::Kind kind) {
    Text name = lowerCase(take(rest_.find_first_of(tagNameEnd)));
    return {kind, std::move(name), attributes()};
}

Token Tokenizer::comment(TextView terminator) {
    const TextView text = take(rest_.find(terminator));
    skip(terminator);
    return {Token::Kind::Comment, Text(text)};
}

Text Tokenizer::attributeValue() {
    skipAnyOf(whiteSpace);
    if (!skip(u"=")) return {};
    skipAnyOf(whiteSpace);
    for (const TextView quote : {u"\"", u"'"}) {
        if (!skip(quote)) continue;
        const TextView value = take(rest_.find(quote));
        skip(quote);
        return decodeReferences(value);
    }
    return decodeReferences(take(rest_.find_first_of(bareValueEnd)));
}

TextView Tokenizer::take(std::size_t count) {
    const TextView taken = rest_.substr(0, count);
    rest_.remove_prefix(taken.size());
    return taken;
}

bool Tokenizer::skip(TextView prefix) {
    const bool found = rest_.starts_with(prefix);
    if (found) rest_.remove_prefix(prefix.size());
    return found;
}

}  // namespace html
