/*
 * Builds a markup from a stream of tokens, writing at one cursor that starts in the head and moves
 * to the body once, at the first thing that belongs there. Start tags go onto the open elements
 * and reach the markup when they end, by their end tag, by another start tag that implies it, or
 * at the end of the source. White space is held back until what follows shows whether it is
 * needed. The clipboard variant strips the header, adds marker comments from the offsets where
 * necessary and then parses the same way.
 */
#include "platform/htmlengine/core/parser.h"

#include <charconv>

#include "platform/htmlengine/core/open_elements.h"
#include "platform/htmlengine/core/tokenizer.h"

namespace html {
namespace {

constexpr TextView table[] = {u"table"};
constexpr TextView paragraph[] = {u"p"};

// Elements whose end tag may be left out: one of `names` ends the previous one, within the nearest of
// `barriers`.
struct ImpliedEnd {
    std::vector<TextView> names;
    std::vector<TextView> barriers;
};

const std::vector<ImpliedEnd>& impliedEnds() {
    static const std::vector<ImpliedEnd> rules = {
        {{u"a"}, {u"table"}},
        {{u"li"}, {u"ul", u"ol", u"dir", u"menu", u"table"}},
        {{u"dt", u"dd"}, {u"dl", u"table"}},
        {{u"td", u"th"}, {u"table"}},
        {{u"tr"}, {u"table"}},
        {{u"thead", u"tbody", u"tfoot"}, {u"table"}},
        {{u"option"}, {u"select"}},
    };
    return rules;
}

bool isMarker(TextView comment, TextView name) {
    // For nothing but white space the search gives npos; the minimum turns that into an empty view
    // instead of an invalid prefix.
    comment.remove_prefix(std::min(comment.find_first_not_of(whiteSpace), comment.size()));
    return equalIgnoringCase(comment.substr(0, comment.find_last_not_of(whiteSpace) + 1), name);
}

class Parser {
public:
    explicit Parser(TextView source) : tokenizer_(source) {}

    // build() is a call of its own so that its undo unit has closed by the time forgetHistory()
    // runs, which throws while one is open.
    Range run() {
        build();
        Range found = fragment();
        markup_->forgetHistory();
        return found;
    }

private:
    // Where a line stands, for collapsing white space.
    enum class Spacing { NotNeeded, AfterContent, Pending };

    void build() {
        const Markup::UndoUnit unit(*markup_);
        markup_->insertElement(root_, markup_->end(), markup_->end());
        for (const ElementPtr& part : {head_, body_}) {
            // Made anew for each part, so the body lands behind the head.
            const Pointer end(*root_, Adjacency::BeforeEnd);
            markup_->insertElement(part, end, end);
        }
        cursor_.moveTo(Pointer(*head_, Adjacency::BeforeEnd));
        while (std::optional<Token> token = tokenizer_.next()) handle(*token);
        // What the source left open ends at the cursor.
        open_.closeAll();
    }

    void handle(Token& token) {
        switch (token.kind) {
            case Token::Kind::Characters:
                return characters(token.text);
            case Token::Kind::StartTag:
                return startTag(std::make_shared<Element>(token.text, std::move(token.attributes)));
            case Token::Kind::EndTag:
                return endTag(Element(token.text));
            case Token::Kind::Comment:
                return comment(token.text);
        }
    }

    void characters(TextView text) {
        const bool preformatted = open_.contains(u"pre");
        for (const char16_t character : text) {
            if (isSpace(character) && !preformatted) {
                // Leading white space is dropped, and a run after content counts once: "a", two
                // spaces and "b" give "a b". Space still pending at the end of the source is not
                // written.
                if (spacing_ == Spacing::AfterContent) spacing_ = Spacing::Pending;
            } else if (character != 0) {
                enterBody();
                writePendingSpace();
                markup_->insertText({&character, 1}, cursor_);
                spacing_ = Spacing::AfterContent;
            }
        }
    }

    void startTag(const ElementPtr& element) {
        if (element->name() == root_->name() || element->name() == head_->name()) return;
        if (element->name() == body_->name()) return bodyTag(*element);
        if (!element->belongsInHead()) enterBody();
        // Before the implied ends, so that in <a>x <a>y the space stays inside the first link.
        settleSpaceBefore(*element);
        // Before open(), or the new element would match its own rule and be closed at once.
        closeImpliedBy(*element);
        if (!element->hasScope()) return markup_->insertElement(element, cursor_, cursor_);
        open_.open(element);
        // Inserted as it stands, past characters(), so its white space is not collapsed.
        if (element->holdsRawText()) markup_->insertText(tokenizer_.rawText(element->name()), cursor_);
    }

    void bodyTag(const Element& tag) {
        // Attributes count only while the cursor is in the head; a body tag after body content
        // changes nothing.
        if (!inBody_) body_->setAttributes(tag.attributes());
        enterBody();
    }

    void endTag(const Element& tag) {
        const TextView name = tag.name();
        // A stray end tag must not touch the spacing either, so this comes first.
        if (!open_.contains(name)) return;
        settleSpaceBefore(tag);
        // The table barrier keeps an end tag inside a table from ending an element around it. For
        // the table's own end tag both depths are equal, which lets it through.
        open_.close({&name, 1}, table);
    }

    void comment(TextView text) {
        const auto element = std::make_shared<Element>(Element::commentName);
        const bool starts = !fragmentStart_ && isMarker(text, u"StartFragment");
        // An end marker counts only after a start marker, and for each the first one wins.
        const bool ends = fragmentStart_ && !fragmentEnd_ && isMarker(text, u"EndFragment");
        if (starts || ends) {
            (starts ? fragmentStart_ : fragmentEnd_) = element;
            enterBody();
            // The space goes in front of the marker: outside the fragment at its start, inside it
            // at its end.
            writePendingSpace();
        }
        markup_->insertElement(element, cursor_, cursor_);
    }

    void closeImpliedBy(const Element& element) {
        if (element.isBlock()) open_.close(paragraph, table);
        for (const ImpliedEnd& rule : impliedEnds()) {
            // In <ul><li>a<li>b the second item ends the first. In <ul><li>a<ul><li>b the inner
            // list, at depth 3, is a barrier above the outer item at depth 2, which stays open.
            if (std::ranges::count(rule.names, element.name()) != 0) open_.close(rule.names, rule.barriers);
        }
    }

    void enterBody() {
        if (inBody_) return;
        inBody_ = true;
        cursor_.moveTo(Pointer(*body_, Adjacency::BeforeEnd));
    }

    void settleSpaceBefore(const Element& tag) {
        if (tag.isBlock() || tag.name() == u"br") {
            // Space beside a block or line break is dropped on both sides: "a <br> b" gives "a",
            // the break and "b".
            spacing_ = Spacing::NotNeeded;
            return;
        }
        writePendingSpace();
        // Such an element counts as content, so white space behind it is kept.
        if (!tag.hasScope() && !tag.belongsInHead()) spacing_ = Spacing::AfterContent;
    }

    void writePendingSpace() {
        if (spacing_ != Spacing::Pending) return;
        markup_->insertText(u" ", cursor_);
        // Further white space falls into the one just written: "a <b> b</b>" keeps the space
        // before the tag and drops the one inside.
        spacing_ = Spacing::NotNeeded;
    }

    Range fragment() const {
        if (!fragmentStart_) return Range::contentOf(*body_);
        return {Pointer(*fragmentStart_, Adjacency::AfterEnd),
                fragmentEnd_ ? Pointer(*fragmentEnd_, Adjacency::BeforeStart)
                             : Pointer(*body_, Adjacency::BeforeEnd)};
    }

    Tokenizer tokenizer_;
    std::shared_ptr<Markup> markup_ = std::make_shared<Markup>();
    ElementPtr root_ = std::make_shared<Element>(u"html");
    ElementPtr head_ = std::make_shared<Element>(u"head");
    ElementPtr body_ = std::make_shared<Element>(u"body");
    ElementPtr fragmentStart_;
    ElementPtr fragmentEnd_;
    Pointer cursor_{Gravity::Right};
    // Keeps a reference to the cursor, which must therefore be declared before it.
    OpenElements open_{cursor_};
    Spacing spacing_ = Spacing::NotNeeded;
    bool inBody_ = false;
};

// The length of the "Name:value" lines at the beginning.
std::size_t headerLength(std::string_view data) {
    if (!data.starts_with("Version:")) return 0;
    std::size_t length = 0;
    while (length < data.size()) {
        // A line belongs to the header if a colon comes before any "<" or line break. Further
        // colons in its value, as in a URL, are skipped with the rest of the line. "Version:1.0",
        // CR, LF and "<p>" give 13.
        const std::size_t stop = data.find_first_of(":<\r\n", length);
        if (stop == std::string_view::npos || data[stop] != ':') break;
        length = data.find_first_not_of("\r\n", data.find_first_of("<\r\n", stop));
    }
    // The length is npos when the data ends within the header.
    return std::min(length, data.size());
}

// A byte offset that the header names, if it points behind the header and into the data.
std::optional<std::size_t> headerOffset(std::string_view data, std::string_view header,
                                        std::string_view label) {
    const std::size_t line = header.find(label);
    if (line == std::string_view::npos) return std::nullopt;
    std::size_t offset = 0;
    // Without digits, or on overflow, the offset stays 0, which lies inside the header and is
    // refused below.
    std::from_chars(header.data() + line + label.size(), header.data() + header.size(), offset);
    return offset >= header.size() && offset <= data.size() ? std::optional(offset) : std::nullopt;
}

}  // namespace

Range parse(TextView source) { return Parser(source).run(); }

Range parseClipboardFormat(std::string_view data) {
    data = data.substr(0, data.find('\0'));
    const std::string_view header = data.substr(0, headerLength(data));
    std::string source(data.substr(header.size()));

    // Programs get the offsets wrong more often than the comments, so the offsets only stand in for missing
    // comments.
    constexpr std::string_view startMarker = "<!--StartFragment";
    const auto start = headerOffset(data, header, "StartFragment:");
    const auto end = headerOffset(data, header, "EndFragment:");
    if (start && end && *start <= *end && source.find(startMarker) == std::string::npos) {
        // The end goes in first, since inserting at the start would shift it. With a header of 100
        // bytes, offsets 120 and 150 become positions 20 and 50.
        source.insert(*end - header.size(), "<!--EndFragment-->");
        source.insert(*start - header.size(), std::string(startMarker) + "-->");
    }
    // Decoded last, because the offsets count UTF-8 bytes.
    return parse(decodeUtf8(source));
}

}  // namespace html
