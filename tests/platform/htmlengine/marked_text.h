#pragma once

#include <string>

#include "platform/htmlengine/core/markup.h"
#include "platform/htmlengine/core/parser.h"
#include "platform/htmlengine/core/writer.h"

// Markup in which "[" and "]" stand for the ends of a range and "|" for a collapsed one.
namespace html::test {

// Whatever is not ASCII is shown as its code unit in braces.
inline std::string narrow(TextView text) {
    std::string narrowed;
    for (const char16_t c : text) {
        narrowed += c < 128 ? std::string(1, char(c)) : '{' + std::to_string(c) + '}';
    }
    return narrowed;
}

inline std::string bodyOf(Markup& markup) { return narrow(write(Range::contentOf(*markup.find(u"body")))); }

// Takes the marks out and returns the range they stood for; without marks, the end of the body.
inline Range takeMarks(Markup& markup) {
    std::vector<Pointer> marks;
    for (Pointer scan = markup.begin(); scan.right()->kind != Cell::Kind::Edge;) {
        const Pointer before = scan;
        scan.stepRight();
        if (TextView(u"[|]").find(before.right()->character) == TextView::npos) continue;
        markup.remove(before, scan);
        marks.push_back(scan);
    }
    markup.forgetHistory();
    if (marks.empty()) marks.emplace_back(*markup.find(u"body"), Adjacency::BeforeEnd);
    return {marks.front(), marks.back()};
}

inline Range parseMarked(std::string_view text) { return takeMarks(parse(decodeUtf8(text)).markup()); }

// The body, with marks for the range. No undo unit may be open.
inline std::string markedBodyOf(const Range& range) {
    Markup& markup = range.markup();
    {
        const Markup::UndoUnit unit(markup);
        const bool collapsed = range.start() == range.end();
        if (!collapsed) markup.insertText(u"]", range.end());
        markup.insertText(collapsed ? u"|" : u"[", range.start());
    }
    std::string marked = bodyOf(markup);
    markup.undo();
    return marked;
}

}  // namespace html::test
