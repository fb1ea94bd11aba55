/*
 * Checks the editor's Style, RemoveStyle, Link and formatting commands against a real page. In the
 * markup, square brackets mark the selection and a bar marks the caret. expectCommands() runs
 * tables of cases through load, command, events, result and undo. The tests of Link without a
 * value play the part of the page by handling onNeedNewLinkValue, and the last group covers which
 * commands are enabled and what a disabled editor or a failing handler leads to.
 */
#include "tests/support/testing.h"

#include "tests/drevel/support/editor_page.h"

namespace drevel::test {
namespace {

using ::test::describe;

// Both before and after carry the selection marks, so a case also fixes where the selection ends
// up.
struct Case {
    std::string_view before;
    std::wstring_view command;
    com::Variant value;
    std::string_view after;
};

// Every command must also report itself once, and be undone in one step.
void expectCommands(std::string_view undoTitle, std::initializer_list<Case> cases) {
    // One page serves the whole table, so each case also runs after the edits and undos of those
    // before it.
    EditorPage page;
    for (const auto& [before, command, value, after] : cases) {
        SCOPED_TRACE(before);
        page.load(before);
        // Read without the marks, so the comparison after Undo covers the content but not the
        // selection.
        const std::string original = page.html();
        EXPECT_TRUE(page.execute(command, value));
        // Comparing the whole string catches a missing event, a repeated one and a wrong order
        // alike.
        EXPECT_EQ(page.takeEvents(), L"onStatusChange onContentChange");
        EXPECT_EQ(page.markedHtml(), after);
        EXPECT_EQ(page.undoTitle(), undoTitle);
        // Undo is run once only: a command that recorded two steps would leave half its work and
        // fail the comparison.
        com::get(page.document(), &IHTMLDocument2::execCommand, L"Undo", false, com::Variant());
        EXPECT_EQ(page.html(), original);
    }
}

bool isEnabled(const EditorPage& page, std::wstring_view command) {
    return com::get(page.editor, &IHTMLEditor::queryCommandEnabled, command) == VARIANT_TRUE;
}

com::Variant valueOf(const EditorPage& page, std::wstring_view command) {
    return com::get(page.editor, &IHTMLEditor::queryCommandValue, command);
}

// A caret stands for the word around it. The number may come as 3 or as the string "4". An old
// style span is split at the edges of the selection, even where that leaves an empty span behind.
// Spans of other classes, such as note, are kept, and a selection over two paragraphs gets a span
// in each.
TEST(Style, ReplacesTheStylesOfTheSelectionOrWord) {
    expectCommands(
        "Style",
        {
            {"a wo|rd b", L"Style", 3, R"(a <span class="style3">wo|rd</span> b)"},
            {"<span class=style3>a[b]c</span>", L"Style", L"4",
             R"(<span class="style3">a</span><span class="style4">[b]</span><span class="style3">c</span>)"},
            {"<span class=style3>a[b]</span>c", L"Style", 4,
             R"(<span class="style3">a</span><span class="style4">[b]</span><span class="style3"></span>c)"},
            {"[a<span class=style-2>b</span><span class=note>c</span>]", L"Style", 1,
             R"(<span class="style1">[ab<span class="note">c</span>]</span>)"},
            {"<p>a[b</p><p>c]d</p>", L"Style", 1,
             R"(<p>a<span class="style1">[b</span></p><p><span class="style1">c]</span>d</p>)"},
        });
}

// RemoveStyle ignores its value, here 4. Style removes as well when the value is 0, -1, 3e9 (above
// 2,147,483,647), a word or missing. In the nested cases the enclosing spans are closed before the
// selection and opened again after it, so both halves carry the same attributes, the id included.
TEST(Style, IsRemovedByRemoveStyleAndByWhatIsNoStyleNumber) {
    constexpr std::string_view before = "[a<span class=style3>b]c</span>";
    constexpr std::string_view after = R"([ab]<span class="style3">c</span>)";
    expectCommands(
        "Style",
        {
            {before, L"RemoveStyle", 4, after},
            {before, L"Style", 0, after},
            {before, L"Style", -1, after},
            {before, L"Style", 3e9, after},
            {before, L"Style", L"bold", after},
            {before, L"Style", com::Variant::missing(), after},
            {"<span class=style1 id=x>a<span class=style2>b[c]d</span>e</span>",
             L"RemoveStyle",
             {},
             R"(<span class="style1" id="x">a<span class="style2">b</span></span>[c])"
             R"(<span class="style1" id="x"><span class="style2">d</span>e</span>)"},
            {"<span class=style1>a<b>b[c]d</b>e</span>",
             L"RemoveStyle",
             {},
             R"(<span class="style1">a<b>b</b></span><b>[c]<span class="style1">d</span></b><span class="style1">e</span>)"},
        });
}

// The number is read from what follows "style", up to the first character that does not belong to
// it: "style5x" and "style +5" give 5. "style-2" comes out as 4,294,967,294, which is -2 in an
// unsigned 32-bit value. "style4294967301" is 5 more than 2 to the power of 32 and must not wrap
// round to 5. The prefix is matched by case, so "Style5" is no style.
TEST(Style, ValueIsTheNumberOfTheNearestStyleSpan) {
    const std::pair<std::string, ULONG> classes[] = {{"style5", 5},
                                                     {"style5x", 5},
                                                     {"style +5", 5},
                                                     {"style-2", 0xFFFFFFFE},
                                                     {"style2147483647", 2147483647},
                                                     // No styles, so the outer span counts.
                                                     {"style", 9},
                                                     {"style0", 9},
                                                     {"styles", 9},
                                                     {"Style5", 9},
                                                     {"", 9},
                                                     {"style4294967301", 9}};
    EditorPage page("<b class=style5>a|b</b>");
    EXPECT_EQ(valueOf(page, L"Style").vt, VT_UI4);
    // The class sits on a b element, and only spans count, so the answer is 0.
    EXPECT_EQ(valueOf(page, L"Style").ulVal, 0U);
    for (const auto& [name, number] : classes) {
        // The selection starts inside both spans and ends outside them, so the answer comes from
        // where it starts.
        page.load("<span class=style9><span class='" + name + "'><i>a[b</i></span></span>c]");
        EXPECT_EQ(valueOf(page, L"Style").ulVal, number) << name;
    }

    page.load("<span class=style9>a<i>b</span>c|d</i>");
    EXPECT_EQ(valueOf(page, L"Style").ulVal, 0U) << "the span only overlaps the element around the caret";
}

// Ampersands and quotes in the address are escaped, so they stay inside href. A new link goes
// around the style span, which is split for it. When the selection touches existing links, those
// are given the new address as a whole, lose their old arguments, and the text between them is not
// linked. An empty address removes the link.
TEST(Link, TakesItsAddressFromTheValue) {
    expectCommands(
        "Link",
        {
            {"a[b]c", L"Link", L"x", R"(a<a href="x" xx:args="">[b]</a>c)"},
            {"[a]", L"Link", LR"(&amp;" onclick="y)",
             R"(<a href="&amp;amp;&quot; onclick=&quot;y" xx:args="">[a]</a>)"},
            {"<span class=style1>a[b]c</span>", L"Link", L"x",
             R"(<span class="style1">a</span><a href="x" xx:args=""><span class="style1">[b]</span></a><span class="style1">c</span>)"},
            {"<a href=old xx:args=k x:k=v>a[b</a>c<a href=old>d]e</a><a href=far>f</a>", L"Link", L"x",
             R"(<a href="x" xx:args="">a[b</a>c<a href="x" xx:args="">d]e</a><a href="far">f</a>)"},
            {"<a href=old><b>a|b</b></a>", L"Link", L"", "<b>a|b</b>"},
        });
}

TEST(Link, AsksThePageWhenThereIsNoValue) {
    // Splitting xx:args at single spaces gives z, an empty name, gone and k. Of these, gone has no
    // x: attribute, while the empty name has one in x:=3.
    EditorPage page("<a href=old xx:args='z  gone k' x:z=1 x:k=2 x:=3>a|b</a>");
    page.on(L"onNeedNewLinkValue", [&](const EventObject& event) {
        const auto selection = com::get(page.document(), &IHTMLDocument2::get_selection);
        // By the time the page is asked, the caret has grown into a selection of the whole link.
        EXPECT_EQ(
            com::get(com::get(selection, &IHTMLSelectionObject::createRange), &IHTMLTxtRange::get_htmlText),
            LR"(<a href="old" xx:args="z  gone k" x:z="1" x:k="2" x:="3">ab</a>)");
        EXPECT_EQ(describe(property(event, L"linkValue")), L"\"old\"");
        // Sorted, and without gone. The space in front comes from the empty name, which sorts
        // first.
        EXPECT_EQ(describe(property(event, L"linkArgs")), L"\" k z\"");
        EXPECT_EQ(describe(property(event, L"k")), L"\"2\"");
        setProperty(event, L"linkValue", L"new");
        // Names three arguments, but the event has no property called unset, so that one is
        // dropped. z is no longer named and its attribute goes too.
        setProperty(event, L"linkArgs", L"k unset b");
        setProperty(event, L"b", 5);
    });
    EXPECT_TRUE(page.execute(L"Link"));
    EXPECT_EQ(page.html(), R"(<a href="new" x:b="5" x:k="2" xx:args="b k">ab</a>)");
}

// An empty variant counts as no value and makes the editor ask. With no answer nothing is linked:
// the status change is still reported, but no content change. An answer of null for both
// properties leaves the old address and arguments as they were.
TEST(Link, KeepsWhatThePageDoesNotAnswer) {
    EditorPage page("a[b]c");
    EXPECT_TRUE(page.execute(L"Link", com::Variant()));
    EXPECT_EQ(page.takeEvents(), L"onNeedNewLinkValue onStatusChange");
    EXPECT_EQ(page.html(), "abc");

    page.load("<a href=old x:k=v xx:args=k>a|b</a>");
    page.on(L"onNeedNewLinkValue", [](const EventObject& event) {
        setProperty(event, L"linkValue", com::Variant::null());
        setProperty(event, L"linkArgs", com::Variant::null());
    });
    EXPECT_TRUE(page.execute(L"Link", com::Variant::null()));
    EXPECT_EQ(page.html(), R"(<a href="old" x:k="v" xx:args="k">ab</a>)");
}

// The handler gives a usable address first, so only the loss of the document can stop the command.
// Replaced content must not receive the link, and no status or content event may follow.
TEST(Link, IsAbandonedWhenTheHandlerTakesTheDocumentAway) {
    EditorPage page("[old]");
    page.on(L"onNeedNewLinkValue", [&](const EventObject& event) {
        setProperty(event, L"linkValue", L"x");
        com::call(page.editor, &IHTMLEditor::put_DocumentHTML, L"new");
    });
    EXPECT_FAILS(page.execute(L"Link"), E_ABORT);
    EXPECT_EQ(page.html(), "new");
    EXPECT_EQ(page.takeEvents(), L"onNeedNewLinkValue");

    page.load("[old]");
    page.on(L"onNeedNewLinkValue", [&](const EventObject& event) {
        setProperty(event, L"linkValue", L"x");
        page.element.detach();
    });
    EXPECT_FAILS(page.execute(L"Link"), E_ABORT);
    EXPECT_EQ(page.html(), "old");
    // Ending a unit fails only when none is open, which shows that the abandoned command closed
    // its own.
    EXPECT_HR(page.document()->EndUndoUnit(), E_UNEXPECTED) << "an undo unit was left open";
}

// With two links in the selection the first one answers. A link that merely follows the selection
// does not count, and the value is then false.
TEST(Link, ValueIsTheAddressOfTheFirstLink) {
    EditorPage page("[a<a href=one>b</a><a href=two>c]</a>");
    EXPECT_EQ(describe(valueOf(page, L"Link")), L"\"one\"");
    page.load("[a]<a href=one>b</a>");
    EXPECT_EQ(describe(valueOf(page, L"Link")), L"false");
}

// Bold and Italic give strong and em, not b and i. The state is read before and after the command,
// so a query that gave one fixed answer would fail.
TEST(Commands, SixFormatsPassThroughToTheEngine) {
    const std::pair<std::wstring_view, std::string> formats[] = {
        {L"Bold", "strong"},          {L"Italic", "em"},     {L"Underline", "u"},
        {L"StrikeThrough", "strike"}, {L"Subscript", "sub"}, {L"Superscript", "sup"}};
    EditorPage page;
    for (const auto& [command, tag] : formats) {
        page.load("a[b]c");
        EXPECT_FALSE(com::get(page.editor, &IHTMLEditor::queryCommandState, command));
        EXPECT_TRUE(page.execute(command));
        EXPECT_EQ(page.html(), "a<" + tag + ">b</" + tag + ">c");
        EXPECT_EQ(page.takeEvents(), L"onStatusChange onContentChange");
        EXPECT_TRUE(com::get(page.editor, &IHTMLEditor::queryCommandState, command));
        EXPECT_EQ(describe(valueOf(page, command)), L"true");
    }
}

// Link needs selected text or a caret inside a link, and the style commands need selected text or
// a word at the caret. Between two line breaks there is no word, so Bold alone is left. Text in
// the title enables nothing.
TEST(Commands, AreEnabledByTheSelection) {
    const std::pair<std::string_view, std::wstring_view> cases[] = {
        {"a[b]c", L"Style RemoveStyle Link Bold "},
        {"a|b", L"Style RemoveStyle Bold "},
        {"<a href=x>a|b</a>", L"Style RemoveStyle Link Bold "},
        {"a<br>|<br>b", L"Bold "},
        {"<title>a[b]c</title>", L""},
    };
    EditorPage page;
    for (const auto& [marked, expected] : cases) {
        page.load(marked);
        std::wstring enabled;
        // The list also holds names that appear in no expected string: "bold" shows that case
        // counts, and the others that commands outside the editor's own set are refused.
        for (const wchar_t* command : {L"Style", L"RemoveStyle", L"Link", L"Bold", L"bold", L"RemoveFormat",
                                       L"Return", L"Undo", L""}) {
            // The space after each name is why the expected strings end in one.
            if (isEnabled(page, command)) enabled += com::concat(command, L" ");
        }
        EXPECT_EQ(enabled, expected) << marked;
    }

    page.load("[<img>]");
    // Selects the image as a control and not as a range of text, which is enough to rule Link out.
    page.user().select({.range = page.document()->selection().range, .isControl = true});
    EXPECT_FALSE(isEnabled(page, L"Link"));
}

// While the editor is disabled, a command returns false, changes nothing and fires no event,
// whereas state and value are still read from the selection.
TEST(Commands, OnlyAnswerQueriesWhileTheEditorIsDisabled) {
    EditorPage page("<span class=style3><b>[text]</b></span>");
    const std::string original = page.html();
    com::call(page.editor, &IHTMLEditor::put_disabled, true);
    for (const wchar_t* command : {L"Style", L"RemoveStyle", L"Link", L"Bold"}) {
        EXPECT_FALSE(page.execute(command, 1));
    }
    EXPECT_EQ(page.html(), original);
    EXPECT_EQ(page.takeEvents(), L"");
    EXPECT_TRUE(com::get(page.editor, &IHTMLEditor::queryCommandState, L"Bold"));
    EXPECT_EQ(valueOf(page, L"Style").ulVal, 3U);
}

// The command itself has worked by the time the handler fails. The caller therefore gets the
// handler's error as the result and VARIANT_TRUE in the output at once.
TEST(Commands, ReturnTheResultOfFiringTheStatusChange) {
    EditorPage page("[text]");
    page.on(L"onStatusChange", [](const EventObject&) { com::fail(E_ACCESSDENIED); });
    VARIANT_BOOL done = VARIANT_FALSE;
    EXPECT_HR(page.editor->execCommand(com::Bstr(L"Style").get(), VARIANT_FALSE, com::Variant(1), &done),
              E_ACCESSDENIED);
    EXPECT_EQ(done, VARIANT_TRUE);
}

}  // namespace
}  // namespace drevel::test
