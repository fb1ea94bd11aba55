/*
 * Reads a document type declaration and keeps what affects the content of the document: entities,
 * and the types and defaults of attributes. Element and notation declarations are checked for
 * syntax and passed over. read() hands the internal subset to readDeclarations(), which picks a
 * reader by what comes next and is entered again for the text of a parameter entity. External ids
 * are parsed, but nothing is fetched for them here. Errors leave through the scanner's fail().
 */
#include "platform/xmldom/core/dtd.h"

#include <algorithm>

namespace xmldom {
namespace {

// Bounds the recursion of skipParticle(): 64 groups inside one another pass, and a 65th fails.
constexpr int maxGroupNesting = 64;

constexpr StringView tokenTypes[] = {u"ID",       u"IDREF",   u"IDREFS",  u"ENTITY",
                                     u"ENTITIES", u"NMTOKEN", u"NMTOKENS"};

bool isPublicIdCharacter(char16_t c) {
    return isDigit(c) || (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') ||
           StringView(u" \r\n-'()+,./:=?;!*#@$_%").find(c) != StringView::npos;
}

// Whether a public id may stand without a system id, as it may in a notation.
enum class SystemId { required, optional };

void skipExternalId(Scanner& in, SystemId systemId) {
    if (in.skip(u"PUBLIC")) {
        in.expectSpace();
        if (!std::ranges::all_of(in.literal(), isPublicIdCharacter)) in.fail(u"The public id is not valid.");
        // Looks ahead without moving, so the space before ">" is left to the caller.
        if (systemId == SystemId::optional && trimStart(in.rest()).starts_with(u'>')) return;
    } else {
        in.expect(u"SYSTEM");
    }
    in.expectSpace();
    in.literal();
}

// Passes any number of "| item" and the closing parenthesis; tells whether there was an item.
bool skipAlternatives(Scanner& in, StringView (Scanner::*item)()) {
    bool any = false;
    for (in.skipSpace(); in.skip(u"|"); in.skipSpace()) {
        in.skipSpace();
        (in.*item)();
        any = true;
    }
    in.expect(u")");
    return any;
}

void skipParticle(Scanner& in, int depth) {
    if (depth > maxGroupNesting) in.fail(u"The content model is nested too deeply.");
    if (in.skip(u"(")) {
        // The first separator decides for the whole group. In "(a|b,c)" it is "|", so after "b"
        // the loop ends and the comma fails where ")" is expected. A group of one item settles on
        // a comma that never comes.
        StringView separator;
        do {
            in.skipSpace();
            skipParticle(in, depth + 1);
            in.skipSpace();
            if (separator.empty()) separator = in.at(u"|") ? u"|" : u",";
        } while (in.skip(separator));
        in.expect(u")");
    } else {
        in.qualifiedName();
    }
    // No space is skipped first, so the sign must directly follow its name or group.
    if (in.at(u"?") || in.at(u"*") || in.at(u"+")) in.take(1);
}

void skipElementDeclaration(Scanner& in) {
    in.qualifiedName();
    in.expectSpace();
    if (in.skip(u"EMPTY") || in.skip(u"ANY")) return;
    // Looks past the parenthesis on a copy, because skipParticle() has to see it again when the
    // content is not mixed.
    Scanner mixed = in;
    // Also refuses a bare name, which skipParticle() by itself would accept.
    mixed.expect(u"(");
    mixed.skipSpace();
    if (!mixed.skip(u"#PCDATA")) return skipParticle(in, 0);
    in = mixed;
    // Alternatives make the star compulsory: "(#PCDATA)" and "(#PCDATA)*" pass, while
    // "(#PCDATA|b)" fails.
    if (skipAlternatives(in, &Scanner::qualifiedName) || in.at(u"*")) in.expect(u"*");
}

void skipNotation(Scanner& in) {
    in.localName();
    in.expectSpace();
    skipExternalId(in, SystemId::optional);
}

// Passes an attribute type other than CDATA.
void skipTokenType(Scanner& in) {
    if (in.skip(u"NOTATION")) {
        in.expectSpace();
    } else if (!in.at(u"(")) {
        // The whole token is compared, so IDREFS is not mistaken for ID with something after it.
        if (std::ranges::count(tokenTypes, in.nameToken()) == 0) in.fail(u"The attribute type is not known.");
        return;
    }
    // Reached both by an enumeration and by a notation type, which share the form "(a|b)".
    in.expect(u"(");
    in.skipSpace();
    in.nameToken();
    skipAlternatives(in, &Scanner::nameToken);
}

// Character references are replaced at once; entity references wait until the entity is used.
String readEntityValue(Scanner& outer) {
    const StringView literal = outer.literal();
    // Scans only the inside of the literal, so its end is the end of the value.
    Scanner in = outer.nested(literal);
    String text;
    for (;;) {
        text += in.takeWhile([](char16_t c) { return c != u'&' && c != u'%'; });
        if (in.atEnd()) return text;
        if (in.skip(u"&#")) {
            // The character goes in as plain text and is not looked at again here: "&#38;" adds
            // "&", while "&lt;" is kept as the reference "&lt;".
            appendCodePoint(text, in.characterReference());
        } else if (in.skip(u"&")) {
            text.append(u"&").append(in.localName()).append(u";");
            in.expect(u";");
        } else {
            in.fail(u"A parameter entity cannot be used inside a declaration.");
        }
    }
}

}  // namespace

StringView Dtd::read(Scanner& in) {
    in.expectSpace();
    const StringView name = in.qualifiedName();
    // Without an external id the next thing must be the subset or the end, and anything else is
    // read as an id and fails there.
    if (in.skipSpace() && !in.at(u"[") && !in.at(u">")) skipExternalId(in, SystemId::required);
    in.skipSpace();
    if (in.skip(u"[")) {
        readDeclarations(in);
        in.expect(u"]");
        in.skipSpace();
    }
    in.expect(u">");
    return name;
}

const Dtd::AttributeList* Dtd::attributesOf(StringView element) const {
    const auto found = attributeLists_.find(element);
    return found == attributeLists_.end() ? nullptr : &found->second;
}

// Stops at "]" or at the end of the text without judging which is right. read() then expects the
// bracket, and an entity's text must have been used up.
void Dtd::readDeclarations(Scanner& in) {
    for (in.skipSpace(); !in.atEnd() && !in.at(u"]"); in.skipSpace()) {
        if (in.skip(u"%")) {
            readParameterReference(in);
        } else if (in.skip(u"<!--")) {
            in.comment();
        } else if (in.skip(u"<?")) {
            in.instruction();
        } else {
            readDeclaration(in);
        }
    }
}

void Dtd::readDeclaration(Scanner& in) {
    in.expect(u"<!");
    const StringView keyword = in.nameToken();
    // Makes sure the keyword is a whole word before any reader starts.
    in.expectSpace();
    if (keyword == u"ENTITY") {
        readEntity(in);
    } else if (keyword == u"ATTLIST") {
        readAttributeList(in);
    } else if (keyword == u"ELEMENT") {
        skipElementDeclaration(in);
    } else if (keyword == u"NOTATION") {
        skipNotation(in);
    } else {
        in.fail(quoted(keyword) + u" is not a kind of declaration.");
    }
    in.skipSpace();
    in.expect(u">");
}

void Dtd::readParameterReference(Scanner& in) {
    const StringView name = in.localName();
    in.expect(u";");
    // An entity that only the skipped text would declare is an error where it is used, so nothing goes
    // unseen.
    if (entities_.isExternal(Entities::Kind::parameter, name)) return;
    // The replacement text is read as declarations in place, so what it declares takes effect
    // before the text after the reference.
    entities_.expand(in, Entities::Kind::parameter, name, [this](Scanner& text) {
        readDeclarations(text);
        // A "]" inside an entity must not close the subset that refers to it.
        if (!text.atEnd()) text.fail(u"A declaration was expected.");
    });
}

void Dtd::readEntity(Scanner& in) {
    const auto kind = in.skip(u"%") ? Entities::Kind::parameter : Entities::Kind::general;
    // The space tells a declaration of a parameter entity from a reference to one.
    if (kind == Entities::Kind::parameter) in.expectSpace();
    const StringView name = in.localName();
    in.expectSpace();
    if (in.atQuote()) return entities_.declare(kind, name, readEntityValue(in));

    skipExternalId(in, SystemId::required);
    // Only general entities can be unparsed. The notation's name is checked as a name and dropped.
    if (kind == Entities::Kind::general && in.skipSpace() && in.skip(u"NDATA")) {
        in.expectSpace();
        in.localName();
    }
    // No value marks the entity as external.
    entities_.declare(kind, name, std::nullopt);
}

void Dtd::readAttributeList(Scanner& in) {
    // Several lists for one element add to the same entry, so which declaration of an attribute
    // came first is known across all of them.
    AttributeList& list = attributeLists_[String(in.qualifiedName())];
    while (in.skipSpace() && !in.at(u">")) readAttribute(in, list);
}

void Dtd::readAttribute(Scanner& in, AttributeList& list) {
    const StringView name = in.qualifiedName();
    // The first declaration of an attribute counts. Later ones are still read to the end, so that
    // their syntax is checked and the scanner moves on, but they change neither type nor default.
    const bool first = list.declared.emplace(name).second;
    in.expectSpace();
    if (!in.skip(u"CDATA")) {
        skipTokenType(in);
        // Remembers each attribute whose type is not CDATA.
        if (first) list.tokenized.emplace(name);
    }
    in.expectSpace();
    if (in.skip(u"#REQUIRED") || in.skip(u"#IMPLIED")) return;
    // A fixed value is kept like any other default; that it is fixed is not recorded.
    if (in.skip(u"#FIXED")) in.expectSpace();
    String value;
    // Read even for a repeated attribute, since the scanner has to get past the value.
    entities_.readAttributeValue(in, value);
    if (first) list.defaults.emplace_back(name, std::move(value));
}

}  // namespace xmldom
