/*
 * Checks edits of the markup tree on short texts in which marks show the range. Most tests go
 * through expectEdits, which parses the text, applies one edit, compares the written body and then
 * undoes the edit. The others work with pointers directly, or check that impossible edits are
 * refused.
 */
#include <gtest/gtest.h>

#include "platform/htmlengine/core/formatting.h"
#include "tests/platform/htmlengine/marked_text.h"

namespace html::test {
namespace {

struct Case {
    std::string_view before;
    std::string_view after;
};

// Every edit must also be one undo step that restores the markup.
void expectEdits(void (*edit)(const Range&), std::initializer_list<Case> cases) {
    for (const auto& [before, after] : cases) {
        const Range range = parseMarked(before);
        // The marks are already out and the history forgotten, so this is the state that the
        // single undo below has to bring back.
        const std::string original = bodyOf(range.markup());
        edit(range);
        EXPECT_EQ(bodyOf(range.markup()), after) << before;
        range.markup().undo();
        EXPECT_EQ(bodyOf(range.markup()), original) << before;
    }
}

void wrap(const Range& range) {
    range.markup().insertElement(std::make_shared<Element>(u"u"), range.start(), range.end());
}

TEST(HtmlMarkup, GravityDecidesTheSideOfAnInsertion) {
    const Range caret = parseMarked("a|b");
    Markup& markup = caret.markup();
    const Pointer left(caret.start(), Gravity::Left);
    const Pointer right(caret.start(), Gravity::Right);
    // The insertion is at the place of both pointers: the left one stays before the new text and
    // the right one moves behind it, so "xy" lies between them.
    markup.insertText(u"xy", left);
    EXPECT_EQ(narrow(write({left, right})), "xy");

    const Range all = Range::contentOf(*markup.find(u"body"));
    markup.remove(all.start(), all.end());
    // Removing everything brings the two together, but they keep their gravity, so the next
    // insertion parts them again.
    EXPECT_TRUE(left == right);
    markup.insertText(u"z", right);
    EXPECT_EQ(narrow(write({left, right})), "z");
}

TEST(HtmlMarkup, PositionsKeepTheirOrderThroughManyInsertionsAtOnePlace) {
    const Pointer place(parseMarked("a|b").start(), Gravity::Left);
    std::deque<Pointer> pointers;
    for (int i = 0; i < 20'000; ++i) {
        place.markup().insertText(u"x", place);
        // The place stays just after "a", so new text goes in front of all the earlier text and
        // pushes the earlier pointers right. The newest pointer is therefore the leftmost and
        // belongs at the front.
        pointers.emplace_front(place, Gravity::Right);
    }
    // Looks for a neighbour that is not strictly greater; finding none means that no two positions
    // are equal or swapped.
    EXPECT_TRUE(std::ranges::adjacent_find(pointers, std::greater_equal()) == pointers.end());
}

TEST(HtmlMarkup, InsertsAnElementAcrossOthers) {
    // The new element is cut where the range leaves an element it began in, as in the second case.
    // In the third, the b that begins inside and ends outside is split instead. A paragraph in
    // that position stays whole, and the u is cut.
    expectEdits(wrap, {{"a|b", "a<u></u>b"},
                       {"<b>a[b</b>c]d", "<b>a<u>b</u></b><u>c</u>d"},
                       {"a[b<b>c]d</b>", "a<u>b<b>c</b></u><b>d</b>"},
                       {"<b>a[</b>c]d", "<b>a</b><u>c</u>d"},
                       {"<p>a[b</p><p>c</p><p>d]e</p>", "<p>a<u>b</u></p><u><p>c</p></u><p><u>d</u>e</p>"}});
}

TEST(HtmlMarkup, RemovesOnlyElementsWhollyInTheRange) {
    // In the second case i lies wholly inside and goes, while b and u reach beyond the range and
    // lose just their text.
    expectEdits([](const Range& range) { range.markup().remove(range.start(), range.end()); },
                {{"a[b<b>c<br></b>]d", "ad"}, {"<b>a[b</b><i>c</i><u>d]e</u>", "<b>a</b><u>e</u>"}});
}

TEST(HtmlMarkup, CopiesPartsOfElementsAsClones) {
    // In the second case the copy has its own b, with the same id, and its own i. It lands at the
    // end of the range, inside the original i, which then holds another i.
    expectEdits(
        [](const Range& range) { range.markup().copy(range.start(), range.end(), range.end()); },
        {{"<b>a[b]c</b>", "<b>abbc</b>"},
         {"<b id=1>a[b</b><br><i>c]d</i>", R"(<b id="1">ab</b><br><i>c<b id="1">b</b><br><i>c</i>d</i>)"}});
}

TEST(HtmlMarkup, RefusesImpossibleEdits) {
    const Range range = parseMarked("a[<b>b</b>]c");
    const Range other = parseMarked("x|y");
    Markup& markup = range.markup();
    // Refused in turn: reversed ends, ends in two markups, a pointer that is nowhere, an element
    // already in place, and an element of another markup. The body must be unchanged afterwards.
    EXPECT_THROW(markup.remove(range.end(), range.start()), std::invalid_argument);
    EXPECT_THROW(markup.remove(range.start(), other.end()), std::invalid_argument);
    EXPECT_THROW(markup.insertText(u"z", Pointer()), std::invalid_argument);
    EXPECT_THROW(markup.insertElement(markup.find(u"b"), range.start(), range.end()), std::invalid_argument);
    EXPECT_THROW(other.markup().removeElement(*markup.find(u"b")), std::invalid_argument);
    EXPECT_EQ(bodyOf(markup), "a<b>b</b>c");
}

TEST(HtmlRange, ExpandsToWords) {
    // A word runs on through inline elements such as i but stops at spaces, br and paragraph ends.
    // With no word at the caret the range stays empty, hence the empty u.
    expectEdits([](const Range& range) { wrap(range.expandedToWords()); },
                {{"a b|c d", "a <u>bc</u> d"},
                 {"a |b<i>c</i>d<br>e", "a <u>b<i>c</i>d</u><br>e"},
                 {"<p>a</p><p><i>b|</i></p>c", "<p>a</p><p><i><u>b</u></i></p>c"},
                 {"a<br>|<br>b", "a<br><u></u><br>b"}});
}

TEST(HtmlFormatting, TogglesAFormat) {
    // If the whole range is bold, by b or strong, the format is taken off, as in the third case.
    // If part of it is not, all of it becomes bold, as in the last.
    expectEdits([](const Range& range) { Format::find(u"bold")->toggle(range); },
                {{"a[b]c", "a<strong>b</strong>c"},
                 {"<b>a[b]c</b>", "<b>a</b>b<b>c</b>"},
                 {"[<b>a</b><strong>b]</strong>", "ab"},
                 {"<b>a[b</b>c]", "<b>a</b><strong>bc</strong>"}});
}

TEST(HtmlFormatting, RemovesFormattingButNotLinksOrSpans) {
    // The d lies outside the range and keeps both formats, so the i is rebuilt around it inside
    // the link and the span.
    expectEdits(removeFormatting, {{"<i>a[<font>b</font><a><span><u>c]d</u></span></a></i>",
                                    "<i>a</i>b<a><span>c<i><u>d</u></i></span></a>"}});
}

}  // namespace
}  // namespace html::test
