/*
 * Keeps a document's declared entities and expands references to them. A character reference or
 * predefined name is appended directly, while a declared name goes through open(), which raises
 * the nesting depth and charges the text's length before the caller reads it. Attribute text
 * inside an entity is read by the same routine, recursively.
 */
#include "platform/xmldom/core/entities.h"

namespace xmldom {
namespace {

constexpr size_t maxExpandedCharacters = 4'000'000;
constexpr int maxNesting = 32;

constexpr std::pair<StringView, char16_t> predefined[] = {
    {u"amp", u'&'}, {u"lt", u'<'}, {u"gt", u'>'}, {u"quot", u'"'}, {u"apos", u'\''}};

}  // namespace

void Entities::declare(Kind kind, StringView name, std::optional<String> text) {
    tables_.at(kind).emplace(name, std::move(text));
}

bool Entities::isExternal(Kind kind, StringView name) const {
    const Table& table = tables_.at(kind);
    const auto found = table.find(name);
    return found != table.end() && !found->second;
}

void Entities::readAttributeValue(Scanner& in, String& out) {
    const StringView literal = in.literal();
    Scanner text = in.nested(literal);
    appendAttributeText(text, out);
}

void Entities::charge(const Scanner& in, size_t length) {
    // The total never goes down, so repeated references add up: an entity of 5,000 characters may
    // be opened 800 times, and the 801st makes 4,005,000 and fails.
    expanded_ += length;
    if (expanded_ > maxExpandedCharacters) in.fail(u"The document type expands to too much text.");
}

std::optional<StringView> Entities::readCharacterOrName(Scanner& in, String& out) {
    if (in.skip(u"#")) {
        appendCodePoint(out, in.characterReference());
        return std::nullopt;
    }
    const StringView name = in.localName();
    in.expect(u";");
    // Checked before the declared entities, so a document's own declaration of such a name has no
    // effect here.
    for (const auto& [known, character] : predefined) {
        if (name != known) continue;
        out += character;
        return std::nullopt;
    }
    return name;
}

StringView Entities::open(const Scanner& in, Kind kind, StringView name) {
    const Table& table = tables_.at(kind);
    const auto found = table.find(name);
    if (found == table.end()) in.fail(u"The entity " + quoted(name) + u" is undefined.");
    if (!found->second) in.fail(u"The entity " + quoted(name) + u" is external, and is not read.");
    // Counts the entities now being expanded; a name that leads back to itself fails on reaching
    // level 33.
    if (++depth_ > maxNesting) {
        in.fail(u"The entity " + quoted(name) + u" is recursive or nested too deeply.");
    }
    const String& text = *found->second;
    charge(in, text.size());
    return text;
}

void Entities::appendAttributeText(Scanner& in, String& out) {
    for (;;) {
        out += in.takeWhile([](char16_t c) { return c >= u' ' && c != u'&' && c != u'<'; });
        if (in.atEnd()) return;
        if (in.skip(u"&")) {
            readReference(in, out, [&](Scanner& text) { appendAttributeText(text, out); });
        } else if (isSpace(in.peek())) {
            // A literal line break becomes a space, whereas a character reference does not come
            // this way and keeps its character.
            in.take(1);
            out += u' ';
        } else {
            in.fail(u"An attribute value must not contain '<' or a control character.");
        }
    }
}

}  // namespace xmldom
