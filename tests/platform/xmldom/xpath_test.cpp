#include "tests/platform/xmldom/core_support.h"

namespace xmldom {
namespace {

class XPath : public testing::Test {
protected:
    XPath() { root->document().settings.selectionNamespaces = SelectionNamespaces(u" xmlns:n = \"u\" "); }

    // From the element c. An element shows as its name and its n, anything else as its value.
    std::string select(StringView query) const {
        String all;
        for (const Node* node : xpath::select(*root->firstChild()->next(), query)) {
            const Node* number = node->attribute(u"n");
            all += node->isContainer() ? node->name().qualified : node->value();
            all += String(number ? number->value() : u"") + u" ";
        }
        return utf8(trimEnd(all));
    }

    const NodeRef root = parse(
        "<?xml version='1.0'?><!DOCTYPE a><a xmlns:p='u'>"
        "<b n='1'><b n='2'/>one<![CDATA[two]]></b>"
        "<c><b n='3' p:k='v'/><!--note--><?pi data?></c>"
        "<b n='10'>7</b><p:d/><and/></a>");
};

TEST_F(XPath, Selects) {
    const std::pair<StringView, const char*> cases[] = {
        {u".", "c"},
        {u"/", "#document"},
        {u"/node()", "a"},
        {u"b", "b3"},
        {u"../*", "b1 c b10 p:d and"},
        {u"//b", "b1 b2 b3 b10"},
        {u"//*/b", "b1 b2 b3 b10"},
        {u".//@*", "3 v"},
        {u"/a/@*", ""},
        {u"//n:d | //*[@n:k] | /a/n:*", "b3 p:d"},
        {u"//d", ""},
        {u"//text() | comment() | processing-instruction('pi')", "one note data 7"},
        {u"b/@n | b | . | b/@n/..", "c b3 3"},
        {u"//b/ancestor::*", "a b1 c"},
        {u"b/ancestor-or-self::*[2]", "c"},
        {u"descendant-or-self::* / self::b", "b3"},
        {u"//b/following-sibling::*", "c b10 p:d and"},
        {u"../*/preceding-sibling::*[1]", "b1 c b10 p:d"},
        {u"../and/preceding-sibling::b[last()]", "b1"},
        {u"b/@n/following-sibling::node()", ""},
        {u"//b[1]", "b1 b2 b3"},
        {u"(//b)[3]", "b3"},
        {u"//b[last()]", "b2 b3 b10"},
        {u"//b[not(position() = 1)]", "b10"},
        {u"../*[@n][2] | ../*[2][@n]", "b10"},
        {u"//b[@n > 2 and @n <= '10']", "b3 b10"},
        {u"//b[@n = 1.0 or @n = '02' or . = 7]", "b1 b10"},
        {u"//b[. = 'onetwo'][text() = 'onetwo']", "b1"},
        {u"//*[b/@n != 1]", "a b1 c"},
        {u"//*[@missing != 'x']", ""},
        {u"//b[@n < ../b/@n]", "b1"},
        {u"//b[@missing = not(@n)][@n > -1][1 = '1']", "b1 b2 b3 b10"},
        {u"//*[count(b) = 2][and and and]", "a"},
    };
    for (const auto& [query, expected] : cases) EXPECT_EQ(select(query), expected) << utf8(query);
}

TEST_F(XPath, WhatItCannotAnswerIsAnError) {
    const StringView queries[] = {u"",
                                  u"//",
                                  u"b/",
                                  u"b[",
                                  u"b[]",
                                  u"b c",
                                  u"p:d",
                                  u"none/q:*",
                                  u"b[@n='1]",
                                  u".[1]",
                                  u"count(b)",
                                  u"'text'",
                                  u"b | 1",
                                  u"b[count(1)]",
                                  u"b[last(1)]",
                                  u"b[$v]",
                                  u"b[1 + 1]",
                                  u"b[1.2.3]",
                                  u"following::b",
                                  u"namespace::*",
                                  u"id('x')",
                                  u"none[contains(., 'x')]"};
    for (const StringView query : queries) EXPECT_THROW(select(query), Error) << utf8(query);
    EXPECT_THROW(select(String(100'000, u'(')), Error);
    EXPECT_THROW(select(decode("b[" + repeated("1=", 100'000) + "1]")), Error);
}

TEST(SelectionNamespaces, RefusesMalformedDeclarations) {
    for (const StringView text :
         {u"xmlns:p", u"xmlns:p=u", u"xmlns:p='u", u"p='u'", u"xmlns:='u'", u"xmlns:p=''",
          u"xmlns:p='u'xmlns:q='v'", u"xmlns:p='u' xmlns:p='v'", u"xmlns:p='a&b'"}) {
        EXPECT_THROW(SelectionNamespaces{text}, Error) << utf8(text);
    }
}

}  // namespace
}  // namespace xmldom
