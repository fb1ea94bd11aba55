// The core in terms of UTF-8 strings, which the test framework can print.
#pragma once

#include <gtest/gtest.h>

#include "platform/xmldom/core/editing.h"
#include "platform/xmldom/core/encoding.h"
#include "platform/xmldom/core/error.h"
#include "platform/xmldom/core/parser.h"
#include "platform/xmldom/core/writer.h"
#include "platform/xmldom/core/xpath.h"
#include "tests/platform/xmldom/iconv_code_pages.h"

namespace xmldom {

// Also puts core strings into a form that expectations can compare with plain literals.
inline std::string utf8(StringView text) { return encode(text, Encoding::utf8); }

// A count of zero or less gives an empty string.
inline std::string repeated(std::string_view text, int count) {
    std::string all;
    while (count-- > 0) all += text;
    return all;
}

// The code pages are installed before the document is made. They go in once per process, so tests
// may call this in any order and as often as they like.
inline NodeRef newDocument(bool preserveWhiteSpace = true) {
    useIconvCodePages();
    NodeRef document = Document::create();
    document->document().settings.preserveWhiteSpace = preserveWhiteSpace;
    return document;
}

// The root element, which keeps its document alive.
inline NodeRef parse(std::string bytes, bool preserveWhiteSpace = true) {
    const NodeRef holder = newDocument(preserveWhiteSpace);
    Document& document = holder->document();
    // Bad input throws the parser's own reason, so a mistyped literal in a test does not go on to
    // dereference a null root.
    if (!loadBytes(document, std::move(bytes))) throw std::runtime_error(utf8(document.lastLoad.reason));
    return document.child(NodeType::element);
}

inline std::string xml(const Node& node) { return utf8(toXml(node)); }

// Every element and attribute below `root` as {namespace}name, declarations left out.
inline std::string expandedNames(const Node& root) {
    String names;
    const auto add = [&](const Node& node) {
        if (node.isNamespaceDeclaration()) return;
        names += u"{" + String(node.name().uri) + u"}" + String(node.name().local) + u" ";
    };
    // The walk starts with the root itself, and an element comes before its attributes. For <a
    // x='1'><b/></a> the result is "{}a {}x {}b", without the last space.
    for (const Node* node = &root; node; node = node->nextWithin(root)) {
        if (node->is(NodeType::element)) add(*node);
        for (const Node& attribute : attributesOf(*node)) add(attribute);
    }
    return utf8(trimEnd(names));
}

}  // namespace xmldom
