/*
 * Turns a node and what lies below it into markup. Writer walks the tree once: enter writes what
 * stands before the children, leave what follows them, and both keep the depth and the namespace
 * scope in step. Output appends the pieces, escapes them where needed and, in text and values,
 * falls back to character references. Namespaces are settled per start tag: its declarations are
 * bound first, then each name gets a prefix with the right meaning. The scope holds views into the
 * nodes, so the tree must not change during the walk.
 */
#include "platform/xmldom/core/writer.h"

#include <deque>
#include <unordered_map>

#include "platform/xmldom/core/declaration.h"
#include "platform/xmldom/core/encoding.h"
#include "platform/xmldom/core/namespace_scope.h"

namespace xmldom {
namespace {

constexpr StringView lineEnd = u"\r\n";

// Appends text in the way each place of a document needs it.
class Output {
public:
    explicit Output(Encoding encoding) : encoding_(encoding) {}

    String take() { return std::move(text_); }

    // For the places where references mean nothing.
    template <typename... Parts>
    void markup(const Parts&... parts) {
        (append(parts, noEscape,
                [](char32_t) { throw Error(u"The encoding cannot hold a character of the markup."); }),
         ...);
    }

    void text(StringView value) {
        append(value, textEscape, [this](char32_t c) { reference(c); });
    }

    void attributeValue(StringView value) {
        text_ += u"=\"";
        append(value, attributeEscape, [this](char32_t c) { reference(c); });
        text_ += u'"';
    }

    void cdata(StringView value) {
        text_ += u"<![CDATA[";
        // References mean nothing inside a section, so it is closed for the reference and opened
        // again after it.
        append(value, noEscape, [this](char32_t c) {
            text_ += u"]]>";
            reference(c);
            text_ += u"<![CDATA[";
        });
        text_ += u"]]>";
    }

private:
    static StringView noEscape(char32_t) { return {}; }

    // A bare carriage return would be read back as a line feed, hence the reference. Escaping ">"
    // keeps "]]>" from appearing in text, where XML forbids it.
    static StringView textEscape(char32_t c) {
        return c == u'&'    ? u"&amp;"
               : c == u'<'  ? u"&lt;"
               : c == u'>'  ? u"&gt;"
               : c == u'\r' ? u"&#13;"
                            : StringView();
    }

    // Parsers turn a bare line feed or tab in an attribute value into a space; references survive.
    // The apostrophe needs none, as the quotes are double.
    static StringView attributeEscape(char32_t c) {
        return c == u'"' ? u"&quot;" : c == u'\n' ? u"&#10;" : c == u'\t' ? u"&#9;" : textEscape(c);
    }

    // Escapes come first, then line feeds, then the encoding check, for which ASCII counts as
    // present everywhere. A line feed behind a carriage return already in the output is copied as
    // it is, so CR LF in a comment is not turned into CR CR LF.
    template <typename Unencodable>
    void append(StringView value, StringView (*escape)(char32_t), Unencodable unencodable) {
        for (size_t index = 0; index < value.size();) {
            const char32_t c = nextCodePoint(value, index);
            if (const StringView escaped = escape(c); !escaped.empty()) {
                text_ += escaped;
            } else if (c == u'\n' && !text_.ends_with(u'\r')) {
                text_ += lineEnd;
            } else if (c < 0x80 || canEncode(c)) {
                appendCodePoint(text_, c);
            } else {
                unencodable(c);
            }
        }
    }

    void reference(char32_t c) { text_ += u"&#" + decimal(c) + u';'; }

    // Asking the platform about each character would cost more than the writing.
    bool canEncode(char32_t c) {
        if (encoding_.isUnicode()) return true;
        const auto [known, added] = encodable_.try_emplace(c);
        if (added) known->second = xmldom::canEncode(encoding_, c);
        return known->second;
    }

    Encoding encoding_;
    std::unordered_map<char32_t, bool> encodable_;
    String text_;
};

// A prefixed name that was made without a namespace takes the one that its prefix has where it is written.
bool isUnbound(const Name& name) { return name.uri.empty() && !name.prefix.empty(); }

bool hasEndTag(const Node& element) { return element.firstChild() || element.endsWithSpace(); }

class Writer {
public:
    // Without an encoding the result is meant to stay a string.
    explicit Writer(std::optional<Encoding> encoding)
        : out_(encoding.value_or(Encoding::utf16)), keepsEncoding_(encoding.has_value()) {
        // With these in place, an element without prefix and namespace needs no declaration, and
        // neither does the prefix xml.
        scope_.bind(u"", u"");
        scope_.bind(u"xml", xmlNamespace);
    }

    String write(const Node& root) && {
        root_ = &root;
        walk(
            root, [this](const Node& node) { enter(node); }, [this](const Node& node) { leave(node); });
        return out_.take();
    }

private:
    void enter(const Node& node) {
        if (node.followsSpace() && &node != root_) restoreSpace(node.previous());
        switch (node.type()) {
            case NodeType::element:
                return startTag(node);
            case NodeType::attribute:
                out_.markup(node.name().qualified);
                return out_.attributeValue(node.value());
            case NodeType::text:
                return out_.text(node.value());
            case NodeType::cdata:
                return out_.cdata(node.value());
            case NodeType::comment:
                return out_.markup(u"<!--", node.value(), u"-->");
            case NodeType::instruction:
                return instruction(node);
            case NodeType::documentType:
                return out_.markup(node.value());
            case NodeType::document:
            case NodeType::fragment:
                return;
        }
    }

    void leave(const Node& node) {
        if (node.is(NodeType::element)) {
            // The depth drops before the space is restored, so the end tag lines up with its start
            // tag. The scope is left for each element, with or without an end tag, to match
            // enterElement.
            --depth_;
            if (node.endsWithSpace()) restoreSpace(node.lastChild());
            if (hasEndTag(node)) out_.markup(u"</", node.name().qualified, u">");
            scope_.leaveElement();
        }
        if (node.parent() == root_ && root_->is(NodeType::document)) out_.markup(lineEnd);
    }

    // White space that the parser dropped comes back as indentation, except where it would change a text.
    void restoreSpace(const Node* after) {
        // At depth 2 this gives a line end and two tabs. Without a preceding sibling there is no
        // text to spoil.
        if (!after || !after->is(NodeType::text)) out_.markup(lineEnd, String(depth_, u'\t'));
    }

    void instruction(const Node& node) {
        if (node.isXmlDeclaration() && !keepsEncoding_) {
            const auto parts = XmlDeclaration::read(Scanner(node.value()));
            out_.markup(u"<?xml version=\"", parts.version, u"\"");
            if (!parts.standalone.empty()) out_.markup(u" standalone=\"", parts.standalone, u"\"");
        } else {
            out_.markup(u"<?", node.name().qualified, node.value().empty() ? u"" : u" ", node.value());
        }
        out_.markup(u"?>");
    }

    void startTag(const Node& element) {
        scope_.enterElement();
        // The declarations are bound before any name is written, since a prefix may be declared by
        // a later attribute of the same tag.
        bindDeclared(element);
        const Name& name = element.name();
        out_.markup(u"<", name.qualified);
        use(name.prefix, namespaceOf(element));
        for (const Node& attribute : attributesOf(element)) writeAttribute(attribute);
        requireDistinctAttributes(element);
        out_.markup(hasEndTag(element) ? u">" : u"/>");
        ++depth_;
    }

    void bindDeclared(const Node& element) {
        const Name& name = element.name();
        for (const Node& attribute : attributesOf(element)) {
            if (!attribute.isNamespaceDeclaration()) continue;
            const StringView prefix = declaredPrefix(attribute.name().qualified);
            // The element's own namespace is fixed, so a declaration that says otherwise gives way.
            const StringView uri = prefix == name.prefix && !isUnbound(name) ? name.uri : attribute.value();
            require(isLegalBinding(prefix, uri), u"A namespace declaration has no value.");
            scope_.bind(prefix, uri);
        }
    }

    void writeAttribute(const Node& attribute) {
        const Name& name = attribute.name();
        if (attribute.isNamespaceDeclaration()) {
            const StringView prefix = declaredPrefix(name.qualified);
            // Taken from the scope and not from the attribute, as bindDeclared may have put the
            // element's namespace in place of the value.
            return declaration(prefix, *scope_.find(prefix));
        }
        // An attribute without a prefix has no namespace, whatever the default is, so nothing is
        // declared for it.
        if (const StringView uri = namespaceOf(attribute); uri.empty()) {
            out_.markup(u" ", name.local);
        } else {
            // A meaning given further out may be overridden here, but one given on this element
            // may not. If p:a in namespace u and p:b in v share a tag, p is declared for u and the
            // second becomes ns1:b, provided ns1 is free.
            const bool usable =
                !name.prefix.empty() && (!scope_.isBoundHere(name.prefix) || scope_.find(name.prefix) == uri);
            const StringView prefix = usable ? name.prefix : inventPrefix();
            use(prefix, uri);
            out_.markup(u" ", prefix, u":", name.local);
        }
        out_.attributeValue(attribute.value());
    }

    // Declares the prefix unless it has that meaning already, and keeps the rest of the tag from changing it.
    void use(StringView prefix, StringView uri) {
        if (scope_.find(prefix) != uri) declaration(prefix, uri);
        // Bound again even when nothing was declared, so that isBoundHere holds for the attributes
        // that follow.
        scope_.bind(prefix, uri);
    }

    void declaration(StringView prefix, StringView uri) {
        out_.markup(prefix.empty() ? u" xmlns" : u" xmlns:", prefix);
        out_.attributeValue(uri);
    }

    StringView inventPrefix() {
        for (size_t index = 0;; ++index) {
            if (index == invented_.size()) invented_.push_back(u"ns" + decimal(index + 1));
            // A name already bound in the scope is passed over, so no outer prefix is hidden from
            // the children.
            if (!scope_.find(invented_[index])) return invented_[index];
        }
    }

    // An unbound prefix is looked up in what has been written and then in the ancestors above the
    // root, nearest first. The scope does not know those ancestors, so a namespace found there
    // gets declared by use.
    StringView namespaceOf(const Node& node) const {
        const Name& name = node.name();
        if (!isUnbound(name)) return name.uri;
        if (const auto uri = scope_.find(name.prefix)) return *uri;
        for (const Node* outer = root_->parent(); outer; outer = outer->parent()) {
            const Node* declared = outer->attribute(name.prefix, xmlnsNamespace);
            if (declared && !declared->value().empty()) return declared->value();
        }
        throw Error(u"Reference to undeclared namespace prefix: " + quoted(name.prefix) + u".");
    }

    // Editing keeps attributes apart, except those whose namespace is only known now.
    void requireDistinctAttributes(const Node& element) const {
        for (const Node& late : attributesOf(element)) {
            // Only these need comparing, for instance p:a whose p turns out to mean the namespace
            // that q:a already has.
            if (!isUnbound(late.name())) continue;
            for (const Node& other : attributesOf(element)) {
                require(&other == &late || other.name().local != late.name().local ||
                            namespaceOf(other) != namespaceOf(late),
                        u"Two attributes have the same name in the same namespace.");
            }
        }
    }

    Output out_;
    bool keepsEncoding_;
    const Node* root_ = nullptr;
    size_t depth_ = 0;
    // A deque, because the scope keeps views of these strings and appending must not move them.
    std::deque<String> invented_;
    NamespaceScope<StringView> scope_;
};

}  // namespace

String toXml(const Node& node) { return Writer(std::nullopt).write(node); }

String toXmlWithEncoding(const Node& node) { return Writer(Encoding::utf16).write(node); }

std::string toBytes(const Document& document) {
    const Node* first = document.firstChild();
    const bool declares = first && first->isXmlDeclaration();
    const Encoding encoding =
        declares ? encodingNamed(XmlDeclaration::read(Scanner(first->value())).encoding) : Encoding::utf8;
    // Writer and encode get the same encoding, so characters that it lacks have become references,
    // or have thrown, by then.
    return encode(Writer(encoding).write(document), encoding);
}

}  // namespace xmldom
