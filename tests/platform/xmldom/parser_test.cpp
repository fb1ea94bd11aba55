/*
 * Checks what the parser accepts, what it refuses and what it reports. Good input is parsed and
 * compared as written XML, as expanded names or as text, so the writer takes part in many of these
 * checks. Bad input goes through reportFor, which loads it over an existing tree and checks that
 * the result, the content and the reason agree. Further tests cover very deep trees, entities that
 * multiply, white space and encodings. The code pages in use are shared by the whole process, so
 * the test that offers bad ones also checks that the earlier ones remain.
 */
#include "tests/platform/xmldom/code_page_bytes.h"
#include "tests/platform/xmldom/core_support.h"

namespace xmldom {
namespace {

using namespace std::string_literals;

LoadReport reportFor(std::string bytes) {
    // The old content must not survive a failed load: the document has a child exactly when the
    // load succeeded, and a reason exactly when it did not.
    const NodeRef root = parse("<old/>");
    Document& document = root->document();
    const bool loaded = loadBytes(document, std::move(bytes));
    EXPECT_EQ(loaded, document.firstChild() != nullptr);
    EXPECT_EQ(loaded, document.lastLoad.reason.empty());
    return document.lastLoad;
}

// Only the outcome for ill-formed input counts as a refusal, so a load that fails in another way
// does not pass.
bool isRefused(std::string bytes) {
    return reportFor(std::move(bytes)).outcome == LoadReport::Outcome::illFormed;
}

TEST(Parser, ExpandsAndNormalizes) {
    // Some results take several steps. In the entity case the first declaration of i wins, and
    // &#38;#60; becomes &#60; when e is declared and a literal < as character data when e is used,
    // written as &lt;. In the attribute case y is a list of tokens, so ' 1  2 ' shrinks to "1 2",
    // while x is CDATA and keeps its space, and z comes from its fixed value.
    const std::pair<const char*, const char*> cases[] = {
        {"<a\n x = '1'\t></a >", R"(<a x="1"/>)"},
        {"<a>&lt;&amp;&gt;&apos;&quot;&#65;&#x1F600;]]&gt;]></a>", "<a>&lt;&amp;&gt;'\"A😀]]&gt;]&gt;</a>"},
        {"<a x='1\r\n2\t3&#10;'>1\r2\r\n3&#13;</a>", "<a x=\"1 2 3&#10;\">1\r\n2\r\n3&#13;</a>"},
        {"<é·-.1 名='1'/>", R"(<é·-.1 名="1"/>)"},
        {"<!DOCTYPE a [<!ENTITY i 'I'><!ENTITY i 'ignored'><!ENTITY e '&i;<b "
         "y=\"&i;\"/>&#38;#60;'>]><a>(&e;)</a>",
         R"(<a>(I<b y="I"/>&lt;)</a>)"},
        {"<!DOCTYPE a [<!ENTITY % p '<!ENTITY e \"E\">'>%p;<!ENTITY % x SYSTEM 'x'>%x;]><a>&e;</a>",
         "<a>E</a>"},
        {"<!DOCTYPE a [<!ATTLIST a x CDATA 'd' y NMTOKENS #IMPLIED z (p|q) #FIXED 'p'>]><a y=' 1  2 ' x=' "
         "'/>",
         R"(<a y="1 2" x=" " z="p"/>)"},
        {"<!DOCTYPE a PUBLIC '-//x' 'missing.dtd' [<!ELEMENT a (#PCDATA|b)*><!ELEMENT b (c,(d|e)+)?>"
         "<!NOTATION n PUBLIC 'n'><!ENTITY u SYSTEM 'u' NDATA n><!--]>--><?p ]>?>]><a/>",
         "<a/>"},
    };
    for (const auto& [input, expected] : cases) EXPECT_EQ(xml(*parse(input)), expected);
}

TEST(Parser, BindsNamespacesByScope) {
    // A declaration covers its whole element, even the p:x written before it. The default
    // namespace does not reach the attribute y, xmlns='' takes it away from c, and p means 1 again
    // once p:b has ended.
    EXPECT_EQ(expandedNames(*parse("<a p:x='' y='' xmlns='d' xmlns:p='1' xml:lang=''>"
                                   "<p:b xmlns:p='2' xmlns=''><c/></p:b><p:e/><f/></a>")),
              "{d}a {1}x {}y {http://www.w3.org/XML/1998/namespace}lang {2}b {}c {1}e {d}f");
}

TEST(Parser, RefusesWhatIsIllFormed) {
    // Grouped by what is at fault, from the document's structure to its document type. The
    // reference 4294967361 is 2^32 + 65 and would pass for the letter A if it wrapped at 32 bits.
    // The bytes C0 BC are an overlong form of <, and ED A0 80 encodes a surrogate. Literals with a
    // zero byte need the s suffix, without which they would end there.
    const std::vector<std::vector<std::string>> groups = {
        {"", " ", "text", "<a>", "<a></b>", "<a/><b/>", "<a/>x", "</a>", "<1/>", "< a/>", "<a/ >",
         "<a><!x></a>"},
        {"<a x/>", "<a x=1/>", "<a x='1'y='2'/>", "<a x='1' x='2'/>", "<a x='<'/>", "<a x='&'/>", "<a x='/>"},
        {"<a>&</a>", "<a>&e;</a>", "<a>&#0;</a>", "<a>&#xD800;</a>", "<a>&#4294967361;</a>", "<a>&#X41;</a>"},
        {"<a>]]></a>", "<a>\x01</a>", "<a>\0</a>"s, "<a><![CDATA[</a>", "<![CDATA[]]><a/>"},
        {"<!-- -- --><a/>", "<!-- ---><a/>", "<?XML x?><a/>", "<?p:q?><a/>", "<?p!?><a/>"},
        {" <?xml version='1.0'?><a/>", "<?xml?><a/>", "<?xml version='2.0'?><a/>",
         "<?xml encoding='UTF-8'?><a/>", "<?xml version='1.0'encoding='UTF-8'?><a/>",
         "<?xml version='1.0' standalone='maybe'?><a/>"},
        {"<p:a/>", "<a p:x=''/>", "<a:/>", "<a:b:c xmlns:a='u'/>", "<a xmlns:p=''/>", "<a xmlns:xml='u'/>",
         "<xmlns:a/>", "<a xmlns:xmlns='u'/>", "<a xmlns:p='u' xmlns:q='u' p:x='' q:x=''/>",
         "<a><b xmlns:p='u'/><p:c/></a>"},
        {"<a>\xC0\xBC</a>", "<a>\xE9</a>", "<a>\xED\xA0\x80</a>", "<a/>\xE2\x82", "\xFF\xFE<\0a\0/\0>\0 "s,
         "<?xml version='1.0' encoding='UTF-16'?><a/>", "<?xml version='1.0' encoding='EBCDIC'?><a/>",
         "\xEF\xBB\xBF<?xml version='1.0' encoding='ISO-8859-1'?><a/>"},
        {"<a/><!DOCTYPE a>", "<!DOCTYPE a><!DOCTYPE a><a/>", "<!DOCTYPE a [x]><a/>", "<!DOCTYPE a [%p;]><a/>",
         "<!DOCTYPE a [<!ELEMENT a (b,c|d)>]><a/>", "<!DOCTYPE a [<!ATTLIST a x TEXT ''>]><a/>",
         "<!DOCTYPE a [<!ENTITY e '<b>'>]><a>&e;</b></a>", "<!DOCTYPE a [<!ENTITY e '</a>'>]><a>&e;",
         "<!DOCTYPE a [<!ENTITY e '<'>]><a x='&e;'/>", "<!DOCTYPE a [<!ENTITY e '&e;'>]><a>&e;</a>",
         "<!DOCTYPE a [<!ENTITY e SYSTEM 'secret.txt'>]><a>&e;</a>"},
    };
    for (const auto& group : groups) {
        for (const std::string& input : group) EXPECT_TRUE(isRefused(input)) << input;
    }
}

TEST(Parser, ReportsTheLineOfAFault) {
    const LoadReport report = reportFor("<!DOCTYPE a [<!ENTITY e '&f;'>]>\r\n<a>\r ab&e;\n</a>");
    EXPECT_EQ(report.line, 3u);
    EXPECT_EQ(utf8(report.sourceLine), " ab&e;");
    EXPECT_EQ(utf8(report.reason), "The entity 'f' is undefined.");
    // A byte that cannot be decoded is also given its line: three line feeds come before it.
    EXPECT_EQ(reportFor("<a>\n\n\n\xFF</a>").line, 4u);
}

// Any depth that a tree built by hand can have, which the writer writes, with no stack for it.
TEST(Parser, ReadsAnyDepth) {
    constexpr int depth = 200'000;
    // The entity holds an element, so its content is parsed where the reference stands, under a
    // default namespace that the document type knows nothing of.
    const std::string inner = "<b xmlns='urn:b'>&e;</b>";
    const std::string deep =
        "<!DOCTYPE a [<!ENTITY e '<c>x</c>'>]>" + repeated("<a>", depth) + inner + repeated("</a>", depth);
    const NodeRef root = parse(deep);
    EXPECT_EQ(xml(*root),
              repeated("<a>", depth) + "<b xmlns=\"urn:b\"><c>x</c></b>" + repeated("</a>", depth));
    const Node* innermost = root.get();
    while (innermost->firstChild()->is(NodeType::element)) innermost = innermost->firstChild();
    // The c from the entity takes urn:b from the element around the reference.
    EXPECT_EQ(expandedNames(*innermost), "{urn:b}c");

    // The innermost open element is b when the first </a> arrives, below 200,000 others.
    EXPECT_EQ(utf8(reportFor(repeated("<a>", depth) + "<b>" + repeated("</a>", depth)).reason),
              "End tag 'a' does not match the start tag 'b'.");
    EXPECT_EQ(utf8(reportFor(repeated("<a>\n", depth)).reason), "The tag 'a' was not closed.");
}

TEST(Parser, BoundsExpansion) {
    // Groups in a content model nest too, and 100,000 open ones have to end in a refusal instead
    // of an exhausted stack.
    EXPECT_TRUE(isRefused("<!DOCTYPE a [<!ELEMENT a " + repeated("(", 100'000)));

    std::string bomb = "<!DOCTYPE a [<!ENTITY a ''>";
    // Each entity refers ten times to the one before it, so m leads to 10^12 references to a. As a
    // is empty the result has no text at all, and a limit on the length of the result alone would
    // not stop it.
    for (char name = 'b'; name <= 'm'; ++name) {
        bomb += "<!ENTITY "s + name + " '" + repeated("&"s + static_cast<char>(name - 1) + ";", 10) + "'>";
    }
    EXPECT_TRUE(isRefused(bomb + "]><a>&m;</a>"));
    // Defaults multiply as well: 10,000 elements with a default of 10,000 characters make 100
    // million characters out of about 50,000 bytes.
    EXPECT_TRUE(isRefused("<!DOCTYPE a [<!ATTLIST b x CDATA '" + repeated("x", 10'000) + "'>]><a>" +
                          repeated("<b/>", 10'000) + "</a>"));
}

TEST(Parser, DropsWhiteSpaceUnlessAskedToKeepIt) {
    const std::string input = "<a>\n <b> x </b> <c xml:space='preserve'> <d> </d></c> <e>&#32;</e></a>";
    // The line breaks and tabs expected here are added in writing, as the input has no such
    // indentation. The space in d stays because xml:space is inherited from c, and the one in e
    // because it was written as a reference.
    EXPECT_EQ(xml(*parse(input, false)),
              "<a>\r\n\t<b> x </b>\r\n\t<c xml:space=\"preserve\"> <d> </d></c>\r\n\t<e> </e></a>");

    const std::string words = "<a> <b> one</b>\n <b>two</b><b>three </b><![CDATA[ ]]> </a>";
    // The space before one goes, and the gap between the first two b elements reads as a single
    // space. The space after three and the one in the CDATA section both stay.
    EXPECT_EQ(utf8(textOf(*parse(words, false))), "one twothree  ");
    EXPECT_EQ(utf8(textOf(*parse(words, true))), "  one\n twothree   ");
}

TEST(Parser, DecodesEachEncoding) {
    // The bytes 3D D8 00 DE are the surrogate pair for U+1F600 in little-endian order. Byte 80 is
    // the control character U+0080 in ISO-8859-1 but the euro sign in Windows-1252.
    const std::pair<std::string, const char*> cases[] = {
        {"\xEF\xBB\xBF<a>é€😀</a>", "é€😀"},
        {"\xFF\xFE<\0a\0>\0\x3D\xD8\x00\xDE<\0/\0a\0>\0"s, "😀"},
        {"\xFE\xFF\0<\0a\0>\x20\xAC\0<\0/\0a\0>"s, "€"},
        {"<?xml version='1.0' encoding='iso-8859-1'?><a>\xE9\x80</a>", "é\xC2\x80"},
        {"<?xml version='1.0' encoding='Windows-1252'?><a>\xE9\x80\x9F</a>", "é€Ÿ"},
    };
    for (const auto& [bytes, text] : cases) EXPECT_EQ(utf8(textOf(*parse(bytes))), text);
}

// As the C library's Shift_JIS does.
class YenForBackslash final : public CodePages {
public:
    bool supports(const Encoding&) const override { return true; }
    String decode(const Encoding&, std::string_view bytes) const override {
        String text;
        for (const char byte : bytes) text += byte == '\\' ? u'\xA5' : char16_t(byte);
        return text;
    }
    bool canEncode(const Encoding&, char32_t) const override { return true; }
    std::string encode(const Encoding&, StringView text) const override {
        std::string bytes;
        // Encoding turns the yen sign back into the backslash, so a round trip would hide the
        // fault. It shows in the decoded text alone.
        for (const char16_t c : text) bytes += c == u'\xA5' ? '\\' : static_cast<char>(c);
        return bytes;
    }
};

TEST(Parser, TakesOnlyCodePagesThatAreAsciiCompatible) {
    // Installs the usual code pages first, so that the refused ones have something to replace.
    newDocument();
    const YenForBackslash yenForBackslash;
    try {
        useCodePages(yenForBackslash);
        ADD_FAILURE() << "taken";
    } catch (const Error& error) {
        EXPECT_EQ(utf8(error.reason()), "The encoding 'US-ASCII' is not ASCII-compatible.");
    }
    // The refused conversions must not have been kept: a backslash still reads as a backslash.
    EXPECT_EQ(utf8(textOf(*parse("<?xml version='1.0' encoding='US-ASCII'?><a>\\</a>"))), "\\");
}

TEST(Parser, ReadsEachByteOfACodePageAsItselfOrRefusesIt) {
    // The callback loads the bytes it is given and returns either what saving gives back or the
    // line of the fault and whether the encoding itself was refused. An empty result means that
    // nothing was misread.
    EXPECT_EQ(misreadBytes([](const std::string& bytes) {
                  const NodeRef holder = newDocument();
                  Document& document = holder->document();
                  if (loadBytes(document, bytes)) return RoundTrip{.saved = toBytes(document)};
                  return RoundTrip{.line = document.lastLoad.line,
                                   .unsupported = document.lastLoad.reason.ends_with(u"is not supported.")};
              }),
              "");
}

}  // namespace
}  // namespace xmldom
