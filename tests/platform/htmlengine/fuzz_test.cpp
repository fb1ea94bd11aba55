// Random input and random edits, meant above all for the AddressSanitizer build. The runs are repeatable;
// --gtest_shuffle --gtest_repeat=N tries other ones.

#include <gtest/gtest.h>

#include <random>

#include "platform/htmlengine/core/formatting.h"
#include "tests/platform/htmlengine/marked_text.h"

namespace html::test {
namespace {

// Source of random input, positions and edits. They all draw from one generator, so adding,
// dropping or reordering a draw changes everything that follows it in the run.
class HtmlFuzz : public testing::Test {
protected:
    // Gives 0 to limit - 1. The limit must not be 0, which would divide by zero.
    std::size_t below(std::size_t limit) { return random_() % limit; }

    // Strings together up to 59 pieces. About one in twenty is a single arbitrary byte, which may
    // be zero or invalid UTF-8.
    std::string soup() {
        // Many pieces break off inside a construct, so that neighbours can complete or spoil it:
        // "&#" and "77" make a character reference, and \xE2\x82 lacks the last byte of its UTF-8
        // sequence.
        constexpr std::string_view pieces[] = {"<",
                                               ">",
                                               "</",
                                               "/",
                                               "=",
                                               "\"",
                                               "'",
                                               " ",
                                               "\n",
                                               "&",
                                               "&#",
                                               "&#x",
                                               "amp;",
                                               "77",
                                               "word",
                                               "<!--",
                                               "-->",
                                               "<b>",
                                               "</b>",
                                               "<i>",
                                               "</i>",
                                               "<p>",
                                               "</p>",
                                               "<a href=",
                                               "</a>",
                                               "<br>",
                                               "<li>",
                                               "<ul>",
                                               "</ul>",
                                               "<table>",
                                               "<tr>",
                                               "<td>",
                                               "</table>",
                                               "<pre>",
                                               "<script>",
                                               "</script>",
                                               "<title>",
                                               "<body ",
                                               "\xE2\x82",
                                               "<!--StartFragment-->",
                                               "<!--EndFragment-->",
                                               "StartFragment:",
                                               "EndFragment:"};
        // One text in four starts with a clipboard header. Its offsets are drawn independently, so
        // they can point into the header, lie past the end or be the wrong way round.
        std::string text = below(4) == 0 ? "Version:1\nStartFragment:" + std::to_string(below(99)) +
                                               "\nEndFragment:" + std::to_string(below(199)) + '\n'
                                         : "";
        for (std::size_t count = below(60); count > 0; --count) {
            text += below(20) == 0 ? std::string(1, static_cast<char>(below(256)))
                                   : pieces[below(std::size(pieces))];
        }
        return text;
    }

    // Walks up to 59 steps from the beginning, so later positions are not chosen. The walk does
    // not look for the end and relies on stepRight being harmless there.
    Pointer anywhere(Markup& markup) {
        Pointer pointer(markup.begin(), below(2) == 0 ? Gravity::Left : Gravity::Right);
        for (std::size_t steps = below(60); steps > 0; --steps) pointer.stepRight();
        return pointer;
    }

    // Makes one random edit. The choices cover plain changes of the markup as well as the
    // formatting commands built on them.
    void edit(Markup& markup) {
        // The two ends are drawn independently and may come in either order, while the edits below
        // need start before end: remove throws for a reversed pair.
        const Range range(anywhere(markup), anywhere(markup));
        switch (below(7)) {
            case 0:
                return markup.insertText(u"x y", range.start());
            case 1:
                return markup.insertElement(std::make_shared<Element>(below(2) ? u"p" : u"b"), range.start(),
                                            range.end());
            case 2:
                return markup.remove(range.start(), range.end());
            case 3:
                // The target is drawn anew, so it can lie inside the range being copied.
                return markup.copy(range.start(), range.end(), anywhere(markup));
            case 4:
                return Format::find(u"Bold")->toggle(range.expandedToWords());
            case 5:
                return removeFormatting(range);
            default:
                // A range may have no element around it, and then this step changes nothing.
                if (const ElementPtr parent = range.parentElement()) markup.removeElement(*parent);
        }
    }

    // Walks the cells from the first to the last and checks that links, order and elements agree.
    // ASSERT leaves this function at the first fault, before a broken link is followed, but the
    // calling test goes on.
    static void expectSound(Markup& markup) {
        for (const Cell* cell = markup.begin().right(); cell->next; cell = cell->next) {
            // The links must agree in both directions, and precedes must give the same order as
            // the list.
            ASSERT_TRUE(cell->next->previous == cell && cell->precedes(cell->next));
            if (const ElementPtr& element = cell->element) {
                ASSERT_EQ(element->markup(), &markup);
                // An element and its cells point at each other: an End cell is the element's end,
                // and another cell that names an element is its start.
                ASSERT_EQ(cell, cell->kind == Cell::Kind::End ? element->end() : element->start());
                // The start lies before the end exactly when the element has a scope.
                ASSERT_EQ(element->start()->precedes(element->end()), element->hasScope());
            }
        }
    }

private:
    // A fixed seed of 1 makes ordinary runs alike; with shuffling the seed of the test program is
    // used. GoogleTest makes a new fixture for each test, so the sequence starts afresh there.
    std::mt19937 random_{
        GTEST_FLAG_GET(shuffle) ? static_cast<unsigned>(testing::UnitTest::GetInstance()->random_seed()) : 1};
};

TEST_F(HtmlFuzz, EditsKeepTheMarkupSoundAndUndoRestoresIt) {
    // Stops after the first run with a failure, whose source the trace prints.
    for (int run = 0; run < 2000 && !HasFailure(); ++run) {
        const std::string source = soup();
        SCOPED_TRACE(source);
        const Range fragment = parseClipboardFormat(source);
        Markup& markup = fragment.markup();
        // Writes the whole markup and not just the fragment, so that a change left outside the
        // fragment shows as well.
        const auto written = [&] { return narrow(write({markup.begin(), markup.end()})); };
        const std::string original = written();

        // Pointers of the same gravity never overtake each other.
        const Range watched(anywhere(markup), anywhere(markup));
        // If the start had right gravity and the end left gravity, text inserted where they meet
        // would carry the start past the end. A follower of right gravity cannot be overtaken,
        // whatever gravity was drawn for the start.
        const Pointer follower(watched.end(), Gravity::Right);
        for (int step = 0; step < 8; ++step) {
            edit(markup);
            expectSound(markup);
            EXPECT_TRUE(watched.start() <= follower);
            // The text is dropped. What matters is that the range can still be walked and read
            // after the edit.
            write(watched);
        }
        while (markup.undo()) expectSound(markup);
        // Undoing until nothing is left must lead back to the parsed state, however many of the
        // eight steps changed something.
        EXPECT_EQ(written(), original);
    }
}

}  // namespace
}  // namespace html::test
