/*
 * Turns the text of an XML document into nodes under a Document, checking structure and namespaces
 * on the way. load() empties the document, normalizes line ends, rejects illegal characters and
 * runs a Parser over the result; an Error ends the read and is kept as a report with line and
 * column. In the Parser, character data gathers in text_ until markup or an end tag flushes it
 * into a node. Namespace bindings and entities last for one read.
 */
#include "platform/xmldom/core/parser.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "platform/xmldom/core/declaration.h"
#include "platform/xmldom/core/editing.h"
#include "platform/xmldom/core/encoding.h"
#include "platform/xmldom/core/namespace_scope.h"
#include "platform/xmldom/core/start_tag.h"

namespace xmldom {
namespace {

class Parser {
public:
    explicit Parser(Document& document)
        : document_(document), names_(document.names()), textName_(names_.anonymous(NodeType::text)) {
        // Bound outside any element, so never undone. The empty prefix needs an entry for
        // unprefixed elements to resolve to no namespace instead of failing as undeclared.
        scope_.bind(u"", {});
        scope_.bind(u"xml", names_.uri(xmlNamespace));
    }

    void readDocument(Scanner in) {
        if (const auto data = XmlDeclaration::skip(in)) {
            XmlDeclaration::read(in.nested(*data));
            document_.add(names_.get(NodeType::instruction, u"xml"), trimEnd(*data));
        }
        const Place top{document_, document_.settings.preserveWhiteSpace};
        readMiscellany(in, top);
        if (in.at(u"<!DOCTYPE")) readDocumentType(in);
        readMiscellany(in, top);
        if (in.atEnd()) in.fail(u"An XML document must have a top level element.");
        if (!in.skip(u"<")) in.fail(u"Text is not allowed at the top level of the document.");
        readElement(in, top);
        readMiscellany(in, top);
        if (!in.atEnd()) {
            in.fail(u"Only comments and processing instructions may follow the top level element.");
        }
    }

private:
    // Where new nodes go.
    struct Place {
        Node& parent;
        bool preservesSpace;
    };

    void readMiscellany(Scanner& in, const Place& top) {
        do {
            in.skipSpace();
        } while (readCommentOrInstruction(in, top));
    }

    bool readCommentOrInstruction(Scanner& in, const Place& place) {
        if (in.skip(u"<!--")) {
            add(place, names_.anonymous(NodeType::comment), in.comment());
            return true;
        }
        if (!in.skip(u"<?")) return false;
        const auto [target, data] = in.instruction();
        add(place, names_.get(NodeType::instruction, target), data);
        return true;
    }

    void readDocumentType(Scanner& in) {
        const StringView start = in.rest();
        in.expect(u"<!DOCTYPE");
        const Name& name = names_.get(NodeType::documentType, dtd_.read(in));
        // The value is the declaration's exact source: if 500 characters remained before it and
        // 440 after, the first 60 are kept.
        document_.add(name, start.substr(0, start.size() - in.rest().size()));
    }

    void readElement(Scanner& in, const Place& place) {
        if (const auto inside = startElement(in, place)) {
            readContent(in, *inside);
            endElement(in, *inside);
        }
    }

    // Where the element's content goes, or nothing for an empty element.
    std::optional<Place> startElement(Scanner& in, const Place& place) {
        // The scope is opened before prefixes are bound, and all are bound before a name is
        // resolved, since a tag may use a prefix that it declares itself. The next tag overwrites
        // tag_, so it must be used up here.
        tag_.read(in, dtd_);
        scope_.enterElement();
        bindPrefixes(in);
        Node& element = add(place, resolve(in, NodeType::element, tag_.name()));
        addAttributes(in, element);
        if (in.skip(u"/>")) {
            scope_.leaveElement();
            return std::nullopt;
        }
        in.expect(u">");
        // The document's setting wins, then the element's own request, then what holds for the
        // place around it.
        return Place{element, document_.settings.preserveWhiteSpace ||
                                  asksToPreserveSpace(element).value_or(place.preservesSpace)};
    }

    void endElement(Scanner& in, const Place& inside) {
        // Flushing comes first, as it decides whether space was dropped just before the end tag.
        flushText(inside);
        inside.parent.setEndsWithSpace(std::exchange(droppedSpace_, false));
        readEndTag(in, inside.parent.name().qualified);
        scope_.leaveElement();
    }

    static void readEndTag(Scanner& in, StringView name) {
        if (!in.skip(u"</")) in.fail(u"The tag " + quoted(name) + u" was not closed.");
        if (const StringView found = in.nameToken(); found != name) {
            in.fail(u"End tag " + quoted(found) + u" does not match the start tag " + quoted(name) + u".");
        }
        in.skipSpace();
        in.expect(u">");
    }

    void bindPrefixes(const Scanner& in) {
        for (const StartTag::Attribute& attribute : tag_.attributes()) {
            if (!isDeclarationName(attribute.name)) continue;
            const StringView prefix = declaredPrefix(attribute.name);
            const StringView uri = tag_.valueOf(attribute);
            if (!isLegalBinding(prefix, uri)) in.fail(quoted(attribute.name) + u" cannot have this value.");
            scope_.bind(prefix, names_.uri(uri));
        }
    }

    const Name& resolve(const Scanner& in, NodeType type, StringView name) {
        const StringView prefix = prefixOf(name);
        if (type == NodeType::attribute) {
            if (isDeclarationName(name)) return names_.get(type, name, names_.uri(xmlnsNamespace));
            // An unprefixed attribute has no namespace; the default one applies to elements only.
            if (prefix.empty()) return names_.get(type, name);
        }
        const auto uri = scope_.find(prefix);
        if (!uri) in.fail(u"Reference to undeclared namespace prefix: " + quoted(prefix) + u".");
        return names_.get(type, name, *uri);
    }

    void addAttributes(const Scanner& in, Node& element) {
        expandedNames_.clear();
        for (const StartTag::Attribute& attribute : tag_.attributes()) {
            const Name& name = resolve(in, NodeType::attribute, attribute.name);
            element.add(name, tag_.valueOf(attribute));
            // Interned URIs are compared by address, so a:id and b:id clash when both prefixes are
            // bound to one URI. Sorting brings such pairs together.
            expandedNames_.emplace_back(name.local, reinterpret_cast<std::uintptr_t>(name.uri.data()));
        }
        std::ranges::sort(expandedNames_);
        if (const auto twice = std::ranges::adjacent_find(expandedNames_); twice != expandedNames_.end()) {
            in.fail(u"Duplicate attribute " + quoted(twice->first) + u".");
        }
    }

    // Reads up to the end tag of `place`, or the end of the input. The elements that begin here end here, and
    // are kept on a stack of their own, since a document can be as deep as the tree it was written from.
    void readContent(Scanner& in, const Place& place) {
        // The first entry belongs to the caller: when only it is left at an end tag or the end of
        // input, the loop returns and leaves the tag unread.
        std::vector<Place> open{place};
        for (;;) {
            // Refers into the vector, so it must not be used after a push or pop.
            const Place& current = open.back();
            if (in.atEnd() || in.at(u"</")) {
                if (open.size() == 1) return;
                endElement(in, current);
                open.pop_back();
            } else if (in.peek() == u'<') {
                // Text goes in before the markup that follows it. References do not flush, so the
                // text on both sides of a character reference joins in one node.
                flushText(current);
                if (auto inside = readMarkup(in, current)) open.push_back(*inside);
            } else if (in.skip(u"&")) {
                readReference(in, current);
            } else {
                readCharacters(in);
            }
        }
    }

    // The place inside an element that it starts.
    std::optional<Place> readMarkup(Scanner& in, const Place& place) {
        if (in.skip(u"<![CDATA[")) {
            add(place, names_.anonymous(NodeType::cdata), in.until(u"]]>"));
        } else if (!readCommentOrInstruction(in, place)) {
            in.take(1);
            return startElement(in, place);
        }
        return std::nullopt;
    }

    void readReference(Scanner& in, const Place& place) {
        bool isCharacter = true;
        dtd_.entities().readReference(in, text_, [&](Scanner& entity) {
            isCharacter = false;
            // The recursion is bounded by the nesting limit in Entities. Stopping before the end
            // means an end tag whose start tag is not in this entity.
            readContent(entity, place);
            if (!entity.atEnd()) entity.fail(u"An entity must not close a tag that it did not open.");
        });
        // Keeps an earlier true. White space that is plain text of a declared entity can still be
        // dropped.
        textMatters_ |= isCharacter;
    }

    void readCharacters(Scanner& in) {
        if (in.at(u"]]>")) in.fail(u"']]>' is not allowed in text.");
        // The run below stops at each bracket so that the check above sees it: a]b takes two
        // calls, first a and then ]b.
        if (in.skip(u"]")) text_ += u']';
        text_ += in.takeWhile([](char16_t c) { return c != u'<' && c != u'&' && c != u']'; });
    }

    void flushText(const Place& place) {
        if (text_.empty()) return;
        // A kept run is added whole, outer white space included. A dropped one only raises the
        // flag that the next add() or endElement() takes.
        if (place.preservesSpace || textMatters_ || !trimStart(text_).empty()) {
            add(place, textName_, text_);
        } else {
            droppedSpace_ = true;
        }
        text_.clear();
        textMatters_ = false;
    }

    Node& add(const Place& place, const Name& name, StringView value = {}) {
        Node& node = place.parent.add(name, value);
        node.setFollowsSpace(std::exchange(droppedSpace_, false));
        return node;
    }

    Document& document_;
    NameTable& names_;
    const Name& textName_;
    Dtd dtd_;
    NamespaceScope<NameTable::Uri> scope_;
    StartTag tag_;
    std::vector<std::pair<StringView, std::uintptr_t>> expandedNames_;
    String text_;
    bool textMatters_ = false;  // White space written as a reference is never dropped.
    bool droppedSpace_ = false;
};

void normalizeLineEnds(String& text) {
    // Compacts in place, the write position never passing the read one: a CR LF b CR c becomes a
    // LF b LF c, from 6 characters to 5.
    size_t length = text.find(u'\r');
    if (length == String::npos) return;
    bool afterReturn = false;
    for (const char16_t c : StringView(text).substr(length)) {
        if (c != u'\n' || !afterReturn) text[length++] = c == u'\r' ? u'\n' : c;
        afterReturn = c == u'\r';
    }
    text.resize(length);
}

LoadReport describe(const Error& error, StringView text) {
    const StringView before = text.substr(0, error.offset());
    const size_t lineStart = before.rfind(u'\n') + 1;
    return {.outcome = LoadReport::Outcome::illFormed,
            .reason = error.reason(),
            .sourceLine = String(text.substr(lineStart, text.find(u'\n', lineStart) - lineStart)),
            .line = 1 + static_cast<size_t>(std::ranges::count(before, u'\n')),
            .column = 1 + before.size() - lineStart,
            .offset = before.size()};
}

template <typename MakeText>
bool load(Document& document, MakeText makeText) {
    removeChildren(document);
    document.lastLoad = {};
    String text;
    try {
        text = makeText();
        normalizeLineEnds(text);
        // Runs after normalizing, so that the offset refers to the text that describe() gets.
        if (const size_t illegal = findIllegal(text); illegal != String::npos) {
            throw Error(u"An invalid character was found.", illegal);
        }
        Parser(document).readDocument(Scanner(text));
        return true;
    } catch (const Error& error) {
        // Drops the part of the tree already built, so a failed load leaves an empty document and
        // a report.
        removeChildren(document);
        document.lastLoad = describe(error, text);
        return false;
    }
}

}  // namespace

bool loadText(Document& document, String text) {
    return load(document, [&] { return std::move(text); });
}

bool loadBytes(Document& document, std::string bytes) {
    // The bytes go before the tree is built, which keeps the peak of memory down.
    return load(document, [&] { return decode(std::string(std::move(bytes))); });
}

}  // namespace xmldom
