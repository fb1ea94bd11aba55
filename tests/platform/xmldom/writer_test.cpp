#include "tests/platform/xmldom/core_support.h"

namespace xmldom {
namespace {

NodeRef addElement(Node& parent, StringView name, StringView uri) {
    NodeRef element = createNamed(parent.document(), NodeType::element, name, uri);
    insertChild(parent, *element, nullptr);
    return element;
}

void addAttribute(Node& element, StringView name, StringView uri) {
    setAttributeNode(element, *createNamed(element.document(), NodeType::attribute, name, uri));
}

NodeRef declaring(const std::string& encoding, const std::string& root) {
    return parse("<?xml version='1.0' encoding='" + encoding + "'?>" + root);
}

TEST(Writer, SavesWhatWasLoaded) {
    const std::string file =
        "<?xml version='1.0' encoding='windows-1252' standalone='yes'?>\r\n"
        "<!--first-->\r\n"
        "<!DOCTYPE a [\r\n <!ENTITY e 'x'>\r\n]>\r\n"
        "<?pi some  data ?>\r\n"
        "<a z=\"&quot;&#9;\" xmlns:p=\"u\" p:y=\"\x80\" xmlns=\"d\">\r\n"
        "\t<p:b/> \xE9&#21517;<![CDATA[<&\r\n]]><?empty?>\r\n"
        "</a>\r\n"
        "<!--last-->\r\n";
    EXPECT_EQ(toBytes(parse(file)->document()), file);
}

TEST(Writer, IndentsWhereWhiteSpaceWasDropped) {
    const NodeRef root = parse("<a> <p><b>one</b> <i>two</i></p><c> </c><d/>\n\n</a>", false);
    const std::string indented = "<a>\r\n\t<p><b>one</b>\r\n\t\t<i>two</i></p><c>\r\n\t</c><d/>\r\n</a>";
    EXPECT_EQ(xml(*root), indented);
    EXPECT_EQ(xml(*clone(*root, true)), indented);
    EXPECT_EQ(xml(*root->firstChild()), "<p><b>one</b>\r\n\t<i>two</i></p>");
    EXPECT_EQ(utf8(textOf(*parse(indented, false))), "one two");

    Node& blank = *root->firstChild()->next();
    insertChild(blank, *createAnonymous(root->document(), NodeType::text, u"text"), nullptr);
    EXPECT_EQ(xml(blank), "<c>text</c>");
    setText(*root, u"");
    EXPECT_EQ(xml(*root), "<a/>");
}

TEST(Writer, KeepsTheDeclaredEncoding) {
    const NodeRef root = declaring("ISO-8859-1", "<a x='&#x1F600;'/>");
    Document& document = root->document();
    insertChild(*root, *createAnonymous(document, NodeType::cdata, u"é€"), nullptr);
    EXPECT_EQ(toBytes(document),
              "<?xml version='1.0' encoding='ISO-8859-1'?>\r\n"
              "<a x=\"&#128512;\"><![CDATA[\xE9]]>&#8364;<![CDATA[]]></a>\r\n");
    EXPECT_EQ(xml(document), "<?xml version=\"1.0\"?>\r\n<a x=\"😀\"><![CDATA[é€]]></a>\r\n");

    insertChild(*root, *createAnonymous(document, NodeType::comment, u"€"), nullptr);
    EXPECT_THROW(toBytes(document), Error);

    setValue(*document.firstChild(), u"version='1.0' encoding='UTF-16'");
    EXPECT_TRUE(toBytes(document).starts_with("\xFF\xFE<"));
    EXPECT_EQ(xml(*parse(toBytes(document))), xml(*root));
}

TEST(Writer, DeclaresWhatIsMissing) {
    const NodeRef root = parse("<a xmlns='d' xmlns:p='1'><p:b p:x=''/></a>");
    EXPECT_EQ(xml(*root->firstChild()), R"(<p:b xmlns:p="1" p:x=""/>)");

    removeChildren(*root);
    addElement(*addElement(*root, u"none", u""), u"again", u"d");
    addAttribute(*addElement(*root, u"p:other", u"2"), u"q:x", u"3");
    addElement(*root, u"p:same", u"1");
    EXPECT_EQ(xml(*root), R"(<a xmlns="d" xmlns:p="1"><none xmlns=""><again xmlns="d"/></none>)"
                          R"(<p:other xmlns:p="2" xmlns:q="3" q:x=""/><p:same/></a>)");
}

TEST(Writer, KeepsNamesWhenPrefixesClash) {
    const NodeRef root = parse("<p:a xmlns:p='1' xmlns:q='2' q:x='' xmlns:ns1='taken'><p:b/><q:c/></p:a>");
    setAttribute(*root, u"xmlns:p", u"rebound");
    setAttribute(*root, u"xmlns:q", u"rebound");
    addAttribute(*root->firstChild(), u"p:y", u"3");
    addAttribute(*root->firstChild(), u"bare", u"4");
    EXPECT_EQ(expandedNames(*parse(xml(*root))), "{1}a {2}x {1}b {3}y {4}bare {2}c");
}

TEST(Writer, APrefixWithoutANamespaceNeedsADeclaration) {
    const NodeRef root = parse("<a xmlns:q='u'><b/></a>");
    Node& child = *root->firstChild();
    setAttribute(child, u"p:x", u"");
    EXPECT_THROW(xml(*root), Error);

    setAttribute(*root, u"xmlns:p", u"u");
    EXPECT_EQ(expandedNames(child), "{}b {}x");
    EXPECT_EQ(xml(child), R"(<b xmlns:p="u" p:x=""/>)");

    addAttribute(child, u"q:x", u"u");
    EXPECT_THROW(xml(*root), Error);
}

}  // namespace
}  // namespace xmldom
