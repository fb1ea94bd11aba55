/*
 * Sends key strokes to an editor page and checks who handles them. A true answer from the
 * simulated user means the editor swallowed the key, a false one that the engine gets it. The
 * table test follows each key through events, marked markup, undo title and a single undo; the
 * other two cover keys that pass through and a swallowed key that changes nothing.
 */
#include "tests/support/testing.h"

#include "tests/drevel/support/editor_page.h"

namespace drevel::test {
namespace {

using htmlengine::Key;

constexpr Key enter{VK_RETURN};
constexpr Key ctrl(LONG code) { return {.code = code, .ctrl = true}; }

TEST(Keys, ShortcutsEditInOneUndoStep) {
    // In the marked text, brackets enclose the selection and a bar is the caret. Return on "a
    // [word] b" gives "a <br>| b": the word is replaced and the caret follows the break. The title
    // "(none)" means that nothing was put on the undo stack.
    const struct {
        std::string_view before;
        Key key;
        std::string_view after;
        std::string_view undoTitle;
        std::wstring_view events;
    } cases[] = {
        {"[a]", ctrl('B'), "<strong>[a]</strong>", "Bold", L"onStatusChange onContentChange"},
        {"<b>[a]</b>",
         {.code = 'B', .ctrl = true, .shift = true},
         "[a]",
         "Bold",
         L"onStatusChange onContentChange"},
        {"[a]", ctrl('I'), "<em>[a]</em>", "Italic", L"onStatusChange onContentChange"},
        {"[a]", ctrl('U'), "<u>[a]</u>", "Underline", L"onStatusChange onContentChange"},
        {"[a]", ctrl('L'), "[a]", "(none)", L"onNeedNewLinkValue onStatusChange"},
        {"a|b", ctrl('L'), "a|b", "(none)", L""},
        {"[a]", ctrl('F'), "[a]", "(none)", L""},
        {"[a]", ctrl('K'), "[a]", "(none)", L""},
        {"<span class=style1>a <i>b|c</i> d</span>", ctrl(VK_SPACE),
         R"(<span class="style1">a </span>b|c<span class="style1"> d</span>)", "RemoveFormat",
         L"onStatusChange onContentChange"},
        {"a [word] b", enter, "a <br>| b", "Return", L"onContentChange"},
        {"<p>a[b</p><p>c]d</p>",
         {.code = VK_RETURN, .shift = true},
         "<p>a<br>|</p><p>d</p>",
         "Return",
         L"onContentChange"},
    };
    EditorPage page;
    for (const auto& [before, key, after, undoTitle, events] : cases) {
        SCOPED_TRACE(testing::Message() << before << " with key " << key.code);
        page.load(before);
        const std::string original = page.html();
        // Expected even for rows that change nothing, such as Ctrl+F and Ctrl+K.
        EXPECT_TRUE(page.user().keyDown(key));
        EXPECT_EQ(page.takeEvents(), events);
        page.user().keyUp(key);
        EXPECT_EQ(page.markedHtml(), after);
        EXPECT_EQ(page.undoTitle(), undoTitle);
        // One undo must bring back the loaded markup, which fails if a shortcut splits its work
        // into several steps.
        page.document()->markup().undo();
        EXPECT_EQ(page.html(), original);
    }
}

TEST(Keys, EverythingElseIsLeftToTheEngine) {
    EditorPage page("[a]");
    for (const Key key : {Key{'B'}, Key{VK_SPACE}, ctrl('C'), ctrl(VK_RETURN),
                          Key{.code = 'B', .ctrl = true, .alt = true}, Key{.code = VK_RETURN, .alt = true}}) {
        EXPECT_FALSE(page.user().press(key)) << key.code;
    }
    // A disabled editor gives up Return too, although it swallows that key otherwise.
    com::call(page.editor, &IHTMLEditor::put_disabled, true);
    EXPECT_FALSE(page.user().press(enter));
    EXPECT_EQ(page.html(), "a");

    com::call(page.editor, &IHTMLEditor::put_disabled, false);
    page.load("<title>a|b</title>");
    EXPECT_FALSE(page.user().press(enter)) << "outside the body";
}

TEST(Keys, AShortcutIsSwallowedEvenWhenItCannotAct) {
    const EditorPage page("[<img>]");
    // Selects the range again as a control selection, in which Return has no text to replace.
    page.user().select({.range = page.document()->selection().range, .isControl = true});
    EXPECT_TRUE(page.user().press(enter));
    EXPECT_EQ(page.html(), "<img>");
}

}  // namespace
}  // namespace drevel::test
