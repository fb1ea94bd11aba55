/*
 * Checks the parser by writing its result back as text: arbitrary markup becomes well-formed, the
 * clipboard format yields its fragment, and very deep nesting is handled. Characters beyond ASCII
 * appear as code units in braces, so one above 0xFFFF shows as two.
 */
#include <gtest/gtest.h>

#include "tests/platform/htmlengine/marked_text.h"

namespace html::test {
namespace {

using namespace std::string_view_literals;

struct Case {
    std::string_view source;
    std::string_view written;
};

TEST(HtmlParser, MakesSenseOfAnything) {
    // Among the rules shown: the first of two equal attributes wins, white space collapses except
    // in pre, script text is left unescaped, missing end tags are supplied and wrongly nested
    // elements are split.
    const Case cases[] = {
        {"<P Class=a id='b \"c\"' CLASS=d hidden>x</p>",
         R"(<p Class="a" id="b &quot;c&quot;" hidden="">x</p>)"},
        {"<!DOCTYPE html><html><head><title>t</title></head><body>x<!-- <b> --></body></html>", "x"},
        {"a < b <3 &amp; &lt;&eacute;&#65;&#x1F600;&#0;&#99999999999;&bogus; &",
         "a &lt; b &lt;3 &amp; &lt;{233}A{55357}{56832}{65533}{65533}&amp;bogus; &amp;"},
        {"<a href=?a=1&copy=2&amp;b>x", R"(<a href="?a=1&amp;copy=2&amp;b">x</a>)"},
        {" a \n b <b> c </b> d <br> e <p> f </p> <pre> g  h</pre>",
         "a b <b>c </b>d<br>e<p>f</p><pre> g  h</pre>"},
        {"x<script>a<b && '</p>'</SCRIPT >y", "x<script>a<b && '</p>'</script>y"},
        {"<p>a<p>b<div>c</div>", "<p>a</p><p>b</p><div>c</div>"},
        {"<ul><li>a<ul><li>b<li>c</ul><li>d</ul>",
         "<ul><li>a<ul><li>b</li><li>c</li></ul></li><li>d</li></ul>"},
        {"<b><table><tr><td>a</b><td>b<tr><td>c</table>",
         "<b><table><tr><td>a</td><td>b</td></tr><tr><td>c</td></tr></table></b>"},
        {"<b>a<i>b</b>c</i></u>", "<b>a<i>b</i></b><i>c</i>"},
        {"<a>a<a>b", "<a>a</a><a>b</a>"},
        {"a<b title='never closed>x", R"(a<b title="never closed>x"></b>)"},
    };
    for (const auto& [source, written] : cases) {
        EXPECT_EQ(narrow(write(parse(decodeUtf8(source)))), written) << source;
    }
}

TEST(HtmlParser, FindsTheClipboardFragment) {
    // The offsets count bytes from the start of the text. In the second case the header takes 44
    // bytes and "a" is byte 44, so 45 to 47 is the two-byte character. In the first, the comments
    // win over the offsets. The sv suffix keeps the part behind the zero byte in the source, and
    // the result must not show it.
    const Case cases[] = {
        {"Version:0.9\r\nStartFragment:1\r\nEndFragment:2\r\nSourceURL:http://a/\r\n"
         "<html><body>no<i><!--StartFragment -->a<b>\xC3\xA9</b><!--EndFragment--></i>no</body></html>",
         "a<b>{233}</b>"},
        {"Version:0.9\nStartFragment:45\nEndFragment:47\n\x61\xC3\xA9z", "{233}"},
        {"Version:0.9\nStartFragment:45\nEndFragment:9999\n<p>all</p>", "<p>all</p>"},
        {"<!--EndFragment-->no<!--StartFragment-->rest", "rest"},
        {"no header: \xFF\xC0\x80\xE2\x82\0behind the end"sv, "no header: {65533}{65533}{65533}"},
        {"Version:", ""},
    };
    for (const auto& [source, written] : cases) {
        EXPECT_EQ(narrow(write(parseClipboardFormat(source))), written) << source;
    }
}

// The source nests 100,000 elements and closes none of them, so a parser or writer that called
// itself for each level would run out of stack.
TEST(HtmlParser, NeedsNoStackForDeepNesting) {
    Text opening;
    Text closing;
    for (int i = 0; i < 50'000; ++i) {
        opening += u"<div><b>";
        closing += u"</b></div>";
    }
    EXPECT_TRUE(write(parse(opening + u"x")) == opening + u"x" + closing);
}

}  // namespace
}  // namespace html::test
