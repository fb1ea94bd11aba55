/*
 * Puts chosen formats on the real OLE clipboard, lets the simulated user paste into an EditorPage
 * and compares the resulting markup. The tables pin down how foreign HTML is reduced to a few
 * tags; the onPasteLink tests show the page changing, refusing or interrupting a paste through its
 * handler. Others cover the choice of format, unterminated memory blocks, very deep or random
 * markup, and refused drops.
 */
#include "tests/support/testing.h"

#include <random>
#include <regex>

#include "drevel/clipboard.h"
#include "tests/drevel/support/clipboard_offer.h"
#include "tests/drevel/support/editor_page.h"

namespace drevel::test {
namespace {

using namespace std::string_literals;
using namespace std::string_view_literals;

// The offer must outlive the paste call, since its destructor empties the clipboard. The event has
// to be cancelled every time, even if nothing is inserted, or the engine would do its own paste.
void paste(const EditorPage& page, ClipboardFormats formats) {
    const ClipboardOffer offer(std::move(formats));
    EXPECT_TRUE(page.user().paste()->isCancelled());
}

struct Case {
    std::string_view before;
    std::string_view pasted;
    std::string_view after;
};

// One page serves all rows: load replaces the content, sets the selection from the marks and
// discards the events so far.
void expectPastes(std::initializer_list<Case> cases) {
    EditorPage page;
    for (const auto& [before, pasted, after] : cases) {
        page.load(before);
        paste(page, asHtml(pasted));
        EXPECT_EQ(page.markedHtml(), after) << pasted;
    }
}

std::string repeated(std::string_view text, int count) {
    std::string result;
    while (count-- > 0) result += text;
    return result;
}

// Expected text shows a non-ASCII character as its code in braces: the UTF-8 bytes C3 A9 are
// U+00E9, hence {233}. Block elements become paragraphs, while cells of one row run together.
// Object and style lose their content, but script text survives as escaped text. With crossed
// tags, closing the outer one also closes the inner, so in "<b>a<i>b</b>c</i>" the c ends up
// plain.
TEST(Paste, KeepsOnlyTheWhitelist) {
    expectPastes({
        {"a[old]b", "x<br clear=all>\xC3\xA9", "ax<br>{233}|b"},
        {"", "<div id=a><strong onclick=b>x</strong></div><table><tr><td>a<td>b<tr><th>c</table>",
         "<p><b>x</b></p><p>ab</p><p>c</p>|"},
        {"", "<b>a</b><i>b</i><em>c</em><s>d</s><strike>e</strike><u>f</u><sub>g</sub><sup>h</sup>",
         "<b>a</b><i>b</i><i>c</i><strike>d</strike><strike>e</strike><u>f</u><sub>g</sub><sup>h</sup>|"},
        {"", "<h1>1</h1><h2>2</h2><h3>3</h3><h4>4</h4><h5>5</h5><h6>6</h6><ul><li>7</ul><p></p>",
         "<p>1</p><p>2</p><p>3</p><p>4</p><p>5</p><p>6</p><p>7</p><p></p>|"},
        {"",
         "a<object><b>no</b></object><style>no</style><img src=x><!-- no "
         "--><script>b<c</script><font>d</font><o:p>e</o:p>",
         "ab&lt;cde|"},
        {"", "<span class=note>a</span><span class='style2 \" onclick=\"x' id=y>b</span>",
         R"(a<span class="style2 &quot; onclick=&quot;x">b</span>|)"},
        {"", "<b>a<i>b</b>c</i><u>d", "<b>a<i>b</i></b>c<u>d</u>|"},
    });
}

// Plain pasted text joins the style around the caret. Once the paste brings its own style span or
// a paragraph, the surrounding span is split, and text after the pasted span, like the z, stays
// unstyled. A nested span ends the outer one, which is opened again for the c that follows.
TEST(Paste, NeverNestsStyleSpansAndKeepsTheOrderOfTheText) {
    expectPastes({
        {"<span class=style5>a|b</span>", "x", R"(<span class="style5">ax|b</span>)"},
        {"<span class=style5>a[old]b</span>", "<span class=style2>x<b>y</b></span>z",
         R"(<span class="style5">a</span><span class="style2">x<b>y</b></span>z<span class="style5">|b</span>)"},
        {"<span class=style5>a|b</span>", "<p><span class=style2>x</span></p>",
         R"(<span class="style5">a</span><p><span class="style2">x</span></p><span class="style5">|b</span>)"},
        {"", "<span class=style1>a<span class=style2>b</span>c</span>d",
         R"(<span class="style1">a</span><span class="style2">b</span><span class="style1">c</span>d|)"},
    });
}

// An empty span is kept, even if its only content was dropped. A span that directly gives way to
// another style, as style1 does to style2 in the last row, leaves nothing.
TEST(Paste, KeepsAStyleSpanThatHoldsNothing) {
    expectPastes({
        {"", "<span class=style2></span>x", R"(<span class="style2"></span>x|)"},
        {"", "<span class=style2><object>o</object></span>", R"(<span class="style2"></span>|)"},
        {"", "<span class=style2><b></b></span>", R"(<span class="style2"><b></b></span>|)"},
        {"<span class=style5>a|b</span>", "<span class=style2></span>",
         R"(<span class="style5">a</span><span class="style2"></span><span class="style5">|b</span>)"},
        {"", "<span class=style1><span class=style2>b</span></span>", R"(<span class="style2">b</span>|)"},
    });
}

TEST(Paste, OffersEachLinkToThePage) {
    EditorPage page("");
    // Null refuses the link but keeps its text. The changed address contains a quote, which must
    // come out escaped instead of starting a new attribute.
    page.on(L"onPasteLink", [](const EventObject& event) {
        const com::Bstr href = property(event, L"href").toString();
        if (href == L"http://host/refuse") setProperty(event, L"href", com::Variant::null());
        if (href == L"http://host/change") setProperty(event, L"href", L"\" onclick=\"x");
    });
    // The names in xx:args decide which x: attributes survive: k and z are listed and come out
    // sorted, x:unlisted is dropped, and so is target.
    paste(page, asHtml("<a href=http://host/keep target=t xx:args='z k' x:z=1 x:k=2 x:unlisted=3>a</a><a "
                       "href=http://host/refuse>b</a><a href=http://host/change>c</a>"));
    EXPECT_EQ(page.html(), R"(<a href="http://host/keep" x:k="2" x:z="1" xx:args="k z">a</a>b)"
                           R"(<a href="&quot; onclick=&quot;x">c</a>)");
    // Each link is offered before the content change is announced, the refused one included.
    EXPECT_EQ(page.takeEvents(), L"onPasteLink onPasteLink onPasteLink onContentChange");
}

// Relative addresses are resolved before the handler sees them, here against about:blank, and are
// stored in that form. An address with its own scheme stays as it is.
TEST(Paste, OffersLinksResolvedAgainstTheEditedDocument) {
    EditorPage page("");
    std::wstring offered;
    page.on(L"onPasteLink", [&](const EventObject& event) {
        offered += property(event, L"href").toString().view();
        offered += L' ';
    });
    paste(page, asHtml("<a href=news.html>a</a><a href=#top>b</a><a href=mailto:me@host>c</a>"));
    EXPECT_EQ(offered, L"about:news.html about:blank#top mailto:me@host ");
    EXPECT_EQ(page.html(), R"(<a href="about:news.html">a</a><a href="about:blank#top">b</a>)"
                           R"(<a href="mailto:me@host">c</a>)");
}

TEST(Paste, CarriesLongAddressesWhole) {
    EditorPage page("");
    std::vector<std::wstring> offered;
    page.on(L"onPasteLink", [&](const EventObject& event) {
        offered.emplace_back(property(event, L"href").toString().view());
    });
    // More characters than a 16-bit length can count.
    const std::string longName(70'000, 'b');
    // Escaping each sign as %25 would triple the length to 9,000; they must arrive unchanged.
    const std::string percents(3'000, '%');
    paste(page, asHtml("<a href=" + longName + ">a</a><a href=" + percents + ">b</a>"));
    ASSERT_EQ(offered.size(), 2U);
    // Compared inside EXPECT_TRUE so that a failure does not print tens of thousands of
    // characters.
    EXPECT_TRUE(offered[0] == L"about:" + std::wstring(longName.begin(), longName.end()));
    EXPECT_TRUE(offered[1] == L"about:" + std::wstring(percents.begin(), percents.end()));
    EXPECT_TRUE(page.html() ==
                R"(<a href="about:)" + longName + R"(">a</a><a href="about:)" + percents + R"(">b</a>)");
}

TEST(Paste, StopsWhenAHandlerTakesTheDocumentAway) {
    const ClipboardFormats clipboard = asHtml("a<a href=x>b</a><a href=y>c</a>");
    EditorPage page("[old]");
    // The handler replaces the document in the middle of the paste; none of the remaining
    // clipboard content may reach the new one.
    page.on(L"onPasteLink",
            [&](const EventObject&) { com::call(page.editor, &IHTMLEditor::put_DocumentHTML, L"new"); });
    paste(page, clipboard);
    EXPECT_EQ(page.html(), "new");

    page.load("[old]");
    page.on(L"onPasteLink", [&](const EventObject&) {
        // Drops the page's own pointer before detaching, while the editor is still inside its
        // paste. Only the a before the first link has been inserted by then, and the old text is
        // still there, hence "aold".
        page.editor = nullptr;
        page.element.detach();
    });
    paste(page, clipboard);
    EXPECT_EQ(page.html(), "aold");
}

TEST(Paste, TakesTheBestFormat) {
    // The literal suffix keeps the embedded zero, at which the text must end: "no" may not appear.
    ClipboardFormats formats = {{CF_TEXT, "ansi \xE9\0no"s}, {CF_RIFF, "sound"}};
    EditorPage page("a [word] b");
    paste(page, formats);
    EXPECT_EQ(page.markedHtml(), "a ansi {233}| b");

    // Merging adds a better format beside the poorer ones, so each step proves a preference.
    // Unicode text is no markup, so its tag comes out escaped, and U+20AC shows as {8364}.
    formats.merge(asUnicodeText(L"<b>\u20AC\0no"sv));
    page.load("");
    paste(page, formats);
    EXPECT_EQ(page.html(), "&lt;b&gt;{8364}");

    formats.merge(asHtml("<b>html</b>"));
    page.load("");
    paste(page, formats);
    EXPECT_EQ(page.html(), "<b>html</b>");

    page.load("[word]");
    // With no usable format the selection must survive.
    paste(page, {{CF_RIFF, "sound"}});
    EXPECT_EQ(page.html(), "word");
}

TEST(Paste, ReadsNoFurtherThanTheMemoryBlock) {
    const EditorPage page("");
    // Neither block ends in a zero, and the HTML one has no fragment marks either. The second
    // paste lands behind the first, so one comparison covers both.
    paste(page, asUnicodeText(L"unicode "));
    paste(page, {{htmlFormat(), "<b>html"}});
    EXPECT_EQ(page.html(), "unicode <b>html</b>");

    // The system clipboard offers ANSI text as Unicode too, so this path is reached only directly.
    const auto ansi = makeDataObject({{CF_TEXT, "ansi \xE9"}});
    EXPECT_EQ(ClipboardData::chooseFormat(*ansi), CF_TEXT);
    EXPECT_EQ(ClipboardData(*ansi, CF_TEXT).text(), L"ansi \u00E9");
}

TEST(Paste, IsCancelledWhileTheEditorIsDisabled) {
    const EditorPage page("[old]");
    com::call(page.editor, &IHTMLEditor::put_disabled, true);
    // The helper still expects cancellation here, so the engine does not paste in the editor's
    // place.
    paste(page, asHtml("new"));
    EXPECT_EQ(page.html(), "old");
}

TEST(Paste, NeedsNoStackForDeepNesting) {
    // Gives 40,000 nested elements, too many for code that recurses once per level. Each style
    // span but the innermost holds no text of its own, so a single one remains.
    constexpr int depth = 20'000;
    const EditorPage page("");
    paste(page, asHtml(repeated("<b><span class=style1>", depth) + "x"));
    EXPECT_TRUE(page.html() ==
                repeated("<b>", depth) + R"(<span class="style1">x</span>)" + repeated("</b>", depth))
        << page.html().substr(0, 200);
}

TEST(Paste, LetsNothingButTheWhitelistOutOfRandomMarkup) {
    // Fragments of tags, quotes, entities and comments that join into broken markup. The second
    // ">" doubles its chance, so that more tags get closed.
    constexpr std::string_view pieces[] = {"<a ",
                                           "<span ",
                                           "<img ",
                                           "<b ",
                                           "<script>",
                                           "<div ",
                                           "<object>",
                                           "</a>",
                                           "</span>",
                                           "</b>",
                                           "</script>",
                                           "</object>",
                                           ">",
                                           ">",
                                           "<",
                                           "\"",
                                           "'",
                                           " ",
                                           "text",
                                           "&quot;",
                                           "&lt;",
                                           "<!--",
                                           "-->",
                                           " href=",
                                           " class=style1",
                                           " class='style2",
                                           " onclick=x",
                                           " xx:args='k onclick' x:k="};
    // Once these tags are taken out, a remaining angle bracket means that something else got
    // through, since brackets in text are written as entities. Of the names in xx:args only k may
    // survive.
    const std::regex allowed(
        R"(</?(a|b|p|span)>|<span class="[^"]*">|<a href="[^"]*"( x:k="[^"]*" xx:args="k")?>)");
    // A fixed seed, with the remainder taken directly from the generator, gives the same soups on
    // every run.
    std::mt19937 random(1);
    EditorPage page;
    for (int run = 0; run < 200; ++run) {
        std::string soup;
        for (int count = 0; count < 40; ++count) soup += pieces[random() % std::size(pieces)];
        // The selection lies inside a style span, so the soup is also tried against splitting that
        // span.
        page.load("<span class=style9>a[b]c</span>");
        paste(page, asHtml(soup));
        ASSERT_EQ(std::regex_replace(page.html(), allowed, "").find_first_of("<>"), std::string::npos)
            << soup << '\n'
            << page.html();
    }
}

TEST(Drop, IsRefused) {
    // The temporary page is gone after this statement; the checks below read only the event.
    const auto event = EditorPage("").user().dragOver();
    EXPECT_EQ(
        com::get(com::get(event, &IHTMLEventObj2::get_dataTransfer), &IHTMLDataTransfer::get_dropEffect),
        L"none");
    EXPECT_TRUE(event->isCancelled());
    EXPECT_TRUE(com::get(event, &IHTMLEventObj::get_cancelBubble));
}

}  // namespace
}  // namespace drevel::test
