// The conventions of the COM face. That no object outlives a test is checked for every test program.
#include "tests/support/testing.h"

#include <shlwapi.h>

#include "tests/platform/xmldom/code_page_bytes.h"
#include "tests/support/temp_directory.h"

namespace {

using com::Bstr;
using com::call;
using com::get;
using com::Ptr;
using com::Variant;

// Without a text the document stays empty, ready for a test to load into it.
Ptr<IXMLDOMDocument2> newDom(const wchar_t* xml = nullptr) {
    auto dom = com::createInstance<IXMLDOMDocument2>(L"Msxml2.DOMDocument.4.0");
    if (xml) {
        EXPECT_TRUE(get(dom, &IXMLDOMDocument::loadXML, xml));
    }
    return dom;
}

Ptr<IXMLDOMElement> rootOf(const Ptr<IXMLDOMDocument2>& dom) {
    return get(dom, &IXMLDOMDocument::get_documentElement);
}

Bstr xmlOf(const Ptr<IXMLDOMNode>& node) { return get(node, &IXMLDOMNode::get_xml); }

// The out parameter starts as garbage, so that leaving it unwritten shows.
template <class Out, class Source, class Method, class... Arguments>
void expectAbsent(const Source& object, Method method, const Arguments&... arguments) {
    Out out = reinterpret_cast<Out>(1);
    // An absent value is a success code other than S_OK together with a null, and both halves are
    // checked.
    EXPECT_HR(call(object, method, arguments..., &out), S_FALSE);
    EXPECT_TRUE(out == nullptr);
}

TEST(Dom, ANodeHasOneIdentityAndKeepsItsDocument) {
    // The pointer to the document is a temporary, so after this line the root alone has to keep
    // the document alive.
    const auto root = rootOf(newDom(L"<a x='1'><b/></a>"));
    const auto child = get(root, &IXMLDOMNode::get_firstChild);
    const auto owner = get(child, &IXMLDOMNode::get_ownerDocument);
    // The same node reached by another path must be the same COM object, since callers may compare
    // identities.
    EXPECT_TRUE(com::sameObject(child, get(owner, &IXMLDOMNode::selectSingleNode, L"//b")));
    EXPECT_TRUE(com::sameObject(root, get(child, &IXMLDOMNode::get_parentNode)));
    EXPECT_TRUE(com::sameObject(owner, get(root, &IXMLDOMNode::get_parentNode)));
    EXPECT_TRUE(com::sameObject(get(root, &IXMLDOMElement::getAttributeNode, L"x"),
                                get(root, &IXMLDOMNode::selectSingleNode, L"@x")));
    // An element must not answer to the interface of another node type.
    EXPECT_FALSE(com::tryAs<IXMLDOMText>(child));

    const auto other = newDom(L"<other/>");
    // Appending a node of another document moves it. The caller's pointer stays good, and its
    // owner is now the other document.
    EXPECT_TRUE(com::sameObject(child, get(rootOf(other), &IXMLDOMNode::appendChild, child)));
    EXPECT_TRUE(com::sameObject(other, get(child, &IXMLDOMNode::get_ownerDocument)));
}

TEST(Dom, WhatIsAbsentIsNullAndFalse) {
    const auto dom = newDom(L"<a x='1' y='2'/>");
    const auto root = rootOf(dom);
    const auto attribute = get(root, &IXMLDOMElement::getAttributeNode, L"x");
    expectAbsent<IXMLDOMNode*>(root, &IXMLDOMNode::get_firstChild);
    expectAbsent<IXMLDOMNode*>(root, &IXMLDOMNode::get_previousSibling);
    expectAbsent<IXMLDOMNode*>(dom, &IXMLDOMNode::get_parentNode);
    expectAbsent<IXMLDOMDocument*>(dom, &IXMLDOMNode::get_ownerDocument);
    // An attribute has neither parent nor siblings in this interface, even though it sits on an
    // element and y follows it.
    expectAbsent<IXMLDOMNode*>(attribute, &IXMLDOMNode::get_parentNode);
    expectAbsent<IXMLDOMNode*>(attribute, &IXMLDOMNode::get_nextSibling);
    expectAbsent<BSTR>(root, &IXMLDOMNode::get_namespaceURI);
    expectAbsent<BSTR>(root, &IXMLDOMNode::get_prefix);
    expectAbsent<IXMLDOMNode*>(root, &IXMLDOMNode::selectSingleNode, L"b");
    expectAbsent<IXMLDOMAttribute*>(root, &IXMLDOMElement::getAttributeNode, L"z");
    // An empty list is at its end from the start, and an index out of range, here -1, is absent
    // rather than an error.
    expectAbsent<IXMLDOMNode*>(get(root, &IXMLDOMNode::get_childNodes), &IXMLDOMNodeList::nextNode);
    expectAbsent<IXMLDOMNode*>(get(dom, &IXMLDOMNode::get_childNodes), &IXMLDOMNodeList::get_item, -1);

    Variant value;
    // A missing attribute gives a null variant, which a caller can tell from the empty string of
    // an empty attribute.
    EXPECT_HR(call(root, &IXMLDOMElement::getAttribute, L"z", value.put()), S_FALSE);
    EXPECT_TRUE(value.isNull());
}

TEST(Dom, RefusesBadArguments) {
    const auto dom = newDom(L"<a><b/></a>");
    const auto root = rootOf(dom);
    EXPECT_HR(root->get_firstChild(nullptr), E_INVALIDARG);
    EXPECT_HR(root->appendChild(nullptr, nullptr), E_INVALIDARG);
    // The root is not its own child, which is a bad argument. Appending it to itself on the next
    // line names a valid node but breaks the tree, which is a failure.
    EXPECT_HR(root->removeChild(root.get(), nullptr), E_INVALIDARG);
    EXPECT_HR(root->appendChild(root.get(), nullptr), E_FAIL);
    EXPECT_FAILS(get(root, &IXMLDOMElement::getAttribute, L"not a name"), E_FAIL);
    EXPECT_FAILS(call(root, &IXMLDOMElement::setAttribute, L"x", Variant::null()), DISP_E_TYPEMISMATCH);
    // Type 9 is the document's own node type, which createNode does not make.
    EXPECT_FAILS(get(dom, &IXMLDOMDocument::createNode, 9, L"a", L""), E_INVALIDARG);
    EXPECT_FAILS(get(dom, &IXMLDOMNode::transformNode, root), E_NOTIMPL);

    // The trailing space is accepted. The setting that follows is refused as a whole although its
    // first half is good, so p stays bound and q does not become bound, as the last two queries
    // show.
    call(dom, &IXMLDOMDocument2::setProperty, L"SelectionNamespaces", L"xmlns:p='u' ");
    EXPECT_FAILS(call(dom, &IXMLDOMDocument2::setProperty, L"SelectionNamespaces", L"xmlns:q='v' bad"),
                 E_FAIL);
    EXPECT_FAILS(call(dom, &IXMLDOMDocument2::setProperty, L"SelectionLanguage", L"XSLPattern"), E_FAIL);
    // Expecting S_OK states that this query succeeds, though it selects nothing in the document.
    EXPECT_FAILS(get(dom, &IXMLDOMNode::selectNodes, L"p:a"), S_OK);
    EXPECT_FAILS(get(dom, &IXMLDOMNode::selectNodes, L"q:a"), E_FAIL);
}

TEST(Dom, AnAttributeValueOfAnyTypeBecomesText) {
    const auto root = rootOf(newDom(L"<a/>"));
    // The first number does not fit in 32 bits and must come out in full, without an exponent.
    // True becomes -1, the numeric value of VARIANT_TRUE, and an empty variant becomes an empty
    // string.
    const std::pair<Variant, const wchar_t*> cases[] = {
        {1767225600123.0, L"1767225600123"}, {-0.5, L"-0.5"}, {-7, L"-7"}, {true, L"-1"}, {Variant(), L""}};
    for (const auto& [value, text] : cases) {
        call(root, &IXMLDOMElement::setAttribute, L"x", value);
        EXPECT_EQ(get(root, &IXMLDOMElement::getAttribute, L"x").optionalString(), Bstr(text));
    }
}

TEST(Dom, DeclarationsAreAttributesInWrittenOrder) {
    const auto root = rootOf(newDom(L"<p:a x='1' xmlns:p='u' xmlns='d'/>"));
    call(root, &IXMLDOMElement::setAttribute, L"xmlns:q", L"v");
    // Changing a declaration keeps its place among the attributes, while the new xmlns:q goes to
    // the end.
    call(root, &IXMLDOMElement::setAttribute, L"xmlns:p", L"changed");
    const auto attributes = get(root, &IXMLDOMNode::get_attributes);
    std::wstring listed;
    while (const auto each = get(attributes, &IXMLDOMNamedNodeMap::nextNode)) {
        listed +=
            com::concat(get(each, &IXMLDOMNode::get_prefix), L"|", get(each, &IXMLDOMNode::get_baseName),
                        L"=", get(each, &IXMLDOMNode::get_text), L" ");
    }
    EXPECT_EQ(listed, L"|x=1 xmlns|p=changed xmlns|=d xmlns|q=v ");
    // The element's namespace was settled when it was parsed, so changing the declaration of its
    // prefix does not move it to another one.
    EXPECT_EQ(get(root, &IXMLDOMNode::get_namespaceURI), L"u");
}

// nodeName, prefix, baseName, namespaceURI and text, each "(none)" when null with S_FALSE.
std::wstring partsOf(const Ptr<IXMLDOMNode>& node) {
    std::wstring parts;
    for (const auto getter :
         {&IXMLDOMNode::get_nodeName, &IXMLDOMNode::get_prefix, &IXMLDOMNode::get_baseName,
          &IXMLDOMNode::get_namespaceURI, &IXMLDOMNode::get_text}) {
        // S_FALSE has to come with a null and S_OK with a string, even an empty one. Any other
        // pairing shows as "?" in the result, and the bars keep an empty part apart from a missing
        // one.
        Bstr part;
        const HRESULT result = (node.get()->*getter)(part.put());
        parts += result == S_FALSE && !part.get() ? L"(none)"
                 : result == S_OK && part.get()   ? part.str()
                                                  : L"?";
        parts += L"|";
    }
    return parts;
}

TEST(Dom, ADeclarationHasThePrefixXmlnsAndAnEmptyNamespace) {
    const auto dom = newDom(L"<a ns:b='b attr' d='d attr' xmlns:ns='nshref'><e xmlns='nshref'/></a>");
    const auto root = rootOf(dom);
    const auto attributes = get(root, &IXMLDOMNode::get_attributes);
    std::wstring parts;
    while (const auto each = get(attributes, &IXMLDOMNamedNodeMap::nextNode)) parts += partsOf(each) + L" ";
    // The plain attribute d has no prefix and no namespace, both null. The declaration has an
    // empty namespace, which is not null, and ns as its base name.
    EXPECT_EQ(parts, L"ns:b|ns|b|nshref|b attr| d|(none)|d|(none)|d attr| xmlns:ns|xmlns|ns||nshref| ");
    const auto inner = get(root, &IXMLDOMNode::selectSingleNode, L"*");
    // A default declaration has the prefix xmlns and an empty base name.
    EXPECT_EQ(partsOf(get(get(inner, &IXMLDOMNode::get_attributes), &IXMLDOMNamedNodeMap::get_item, 0)),
              L"xmlns|xmlns|||nshref|");

    // Whatever namespace it is made in, a declaration reads the same, and it still declares when written.
    for (const wchar_t* uri : {L"", L"http://www.w3.org/2000/xmlns/", L"urn:other"}) {
        // From the second round on, the element already has an xmlns:c, and setting the new node
        // replaces it.
        const Ptr<IXMLDOMNode> made = get(dom, &IXMLDOMDocument::createNode, NODE_ATTRIBUTE, L"xmlns:c", uri);
        call(made, &IXMLDOMNode::put_text, L"urn:c");
        EXPECT_EQ(partsOf(made), L"xmlns:c|xmlns|c||urn:c|");
        get(inner, &IXMLDOMElement::setAttributeNode, made);
        // Read again from the element, since being attached must not change how the declaration
        // reads.
        EXPECT_EQ(partsOf(get(inner, &IXMLDOMElement::getAttributeNode, L"xmlns:c")),
                  L"xmlns:c|xmlns|c||urn:c|");
        const auto child = get(dom, &IXMLDOMDocument::createNode, NODE_ELEMENT, L"c:f", L"urn:c");
        get(inner, &IXMLDOMNode::appendChild, child);
        // The child is written without a declaration of its own, which shows that the attribute
        // really binds c to urn:c. Taking the child out again leaves the element ready for the
        // next round.
        EXPECT_EQ(xmlOf(inner), L"<e xmlns=\"nshref\" xmlns:c=\"urn:c\"><c:f/></e>");
        get(inner, &IXMLDOMNode::removeChild, child);
    }

    // Lookups by expanded name know a declaration by the namespace that XML gives it, and XPath does not see
    // it.
    EXPECT_TRUE(com::sameObject(
        get(attributes, &IXMLDOMNamedNodeMap::getQualifiedItem, L"ns", L"http://www.w3.org/2000/xmlns/"),
        get(root, &IXMLDOMElement::getAttributeNode, L"xmlns:ns")));
    // The empty namespace that the attribute reports does not serve to look it up.
    expectAbsent<IXMLDOMNode*>(attributes, &IXMLDOMNamedNodeMap::getQualifiedItem, L"ns", L"");
    expectAbsent<IXMLDOMNode*>(root, &IXMLDOMNode::selectSingleNode, L"@ns");
    // The root has three attributes, but XPath counts just ns:b and d.
    EXPECT_EQ(get(get(root, &IXMLDOMNode::selectNodes, L"@*"), &IXMLDOMNodeList::get_length), 2);
    // The removed declaration is returned, and it reads the same once it has left the element.
    EXPECT_EQ(partsOf(get(get(inner, &IXMLDOMNode::get_attributes), &IXMLDOMNamedNodeMap::removeQualifiedItem,
                          L"c", L"http://www.w3.org/2000/xmlns/")),
              L"xmlns:c|xmlns|c||urn:c|");
    EXPECT_EQ(xmlOf(inner), L"<e xmlns=\"nshref\"/>");
}

TEST(Dom, ChildListsAreLiveAndSelectionsAreNot) {
    const auto root = rootOf(newDom(L"<a><b/><c/><d/></a>"));
    const auto children = get(root, &IXMLDOMNode::get_childNodes);
    const auto selection = get(root, &IXMLDOMNode::selectNodes, L"*");
    // The list shrinks while it is walked. A walk that merely counted positions would return b,
    // then find d at position 1 after c had moved to 0, and so miss c.
    while (const auto child = get(children, &IXMLDOMNodeList::nextNode)) {
        EXPECT_OK(root->removeChild(child.get(), nullptr));
    }
    EXPECT_EQ(get(children, &IXMLDOMNodeList::get_length), 0);
    // The selection was made before the removals, so its third node is still d, now outside the
    // tree.
    EXPECT_EQ(xmlOf(get(selection, &IXMLDOMNodeList::get_item, 2)), L"<d/>");
}

TEST(Dom, LoadsAndSavesFilesStreamsAndOtherDocuments) {
    const test::TempDirectory directory;
    // Written just as the writer lays it out, down to the quotes of the declaration and the last
    // line end, so that the final file can be compared byte for byte. The E9 shows whether the
    // declared encoding is kept through all the steps.
    const std::string bytes =
        "<?xml version='1.0' encoding='ISO-8859-1'?>\r\n<a>\xE9" + std::string(200'000, 'x') + "</a>\r\n";
    const auto fromFile = newDom();
    ASSERT_TRUE(get(fromFile, &IXMLDOMDocument::load, L"file:///" + directory.write(L"in.xml", bytes)));

    // The new stream comes with a reference that attach takes over without adding another.
    const auto stream = Ptr<IStream>::attach(SHCreateMemStream(nullptr, 0));
    call(fromFile, &IXMLDOMDocument::save, stream);
    // Saving leaves the stream at its end, so it has to be rewound before it can be loaded.
    com::check(IStream_Reset(stream.get()));
    const auto fromStream = newDom();
    ASSERT_TRUE(get(fromStream, &IXMLDOMDocument::load, stream));

    const auto copy = newDom(L"<old/>");
    // The source may be another document object, whose content replaces the old root.
    ASSERT_TRUE(get(copy, &IXMLDOMDocument::load, fromStream));
    // The file already exists and is longer than what is saved, so the end of the old content
    // would remain if the file were not cut to length.
    call(copy, &IXMLDOMDocument::save, directory.write(L"out.xml", bytes + "a longer file"));
    EXPECT_EQ(directory.read(L"out.xml"), bytes);
}

// A code page of the table, by a name or an alias. What the encoding cannot hold is written as a
// reference, in text and attribute values alike.
TEST(Dom, ReadsAndWritesTheCodePagesOfThePlatform) {
    // The bytes are what the file holds, the text is what they mean, and the last field is what is
    // written after one character that the encoding lacks has been added to the text.
    struct Case {
        const char* encoding;
        const char* bytes;
        const wchar_t* text;
        const char* written;
    };
    const Case cases[] = {
        {"windows-1251", "\xCF\xF0\xE8\xE2\xE5\xF2", L"Привет", "\xCF\xF0\xE8\xE2\xE5\xF2&#233;"},
        {"cswindows1251", "\x88", L"€", "\x88&#233;"},
        {"ISO-8859-15", "\xA4\xA6\xBD", L"€Šœ", "\xA4\xA6\xBD&#164;"},
        {"Latin-9", "\xE9", L"é", "\xE9&#164;"},
        {"Shift_JIS", "\x93\xFA\x96\x7B", L"日本", "\x93\xFA\x96\x7B&#233;"},
        {"KOI8-R", "\xF0\xD2\xC9", L"При", "\xF0\xD2\xC9&#233;"},
    };
    const test::TempDirectory directory;
    for (const auto& [encoding, bytes, text, written] : cases) {
        SCOPED_TRACE(encoding);
        // The declaration is expected back unchanged, so an alias such as Latin-9 has to be kept
        // as it was written.
        const std::string declaration = "<?xml version='1.0' encoding='" + std::string(encoding) + "'?>\r\n";
        const auto dom = newDom();
        ASSERT_TRUE(get(dom, &IXMLDOMDocument::load,
                        directory.write(L"in.xml", declaration + "<a x='" + bytes + "'>" + bytes + "</a>")));
        const auto root = rootOf(dom);
        EXPECT_EQ(get(root, &IXMLDOMNode::get_text), text);
        EXPECT_EQ(get(root, &IXMLDOMElement::getAttribute, L"x").optionalString(), Bstr(text));

        // The character must be one that the encoding lacks. That is é, number 233, for most
        // cases, but ISO-8859-15 has é and lacks ¤, number 164, whose place A4 the euro sign took.
        const wchar_t* unencodable = std::string_view(written).ends_with("&#233;") ? L"é" : L"¤";
        call(root, &IXMLDOMElement::setAttribute, L"x", com::concat(text, unencodable));
        call(root, &IXMLDOMNode::put_text, com::concat(text, unencodable));
        call(dom, &IXMLDOMDocument::save, directory.path(L"out.xml"));
        EXPECT_EQ(directory.read(L"out.xml"),
                  declaration + "<a x=\"" + written + "\">" + written + "</a>\r\n");
    }
}

// The stream starts with its own copy of the bytes, so the argument need not outlive the call.
Ptr<IStream> streamOf(std::string_view bytes) {
    return Ptr<IStream>::attach(
        SHCreateMemStream(reinterpret_cast<const BYTE*>(bytes.data()), static_cast<UINT>(bytes.size())));
}

// The size comes from the stream itself. It is rewound before reading because a save leaves it at
// the end.
std::string bytesOf(const Ptr<IStream>& stream) {
    ULARGE_INTEGER size{};
    com::check(IStream_Size(stream.get(), &size));
    std::string bytes(size.QuadPart, '\0');
    com::check(IStream_Reset(stream.get()));
    com::check(IStream_Read(stream.get(), bytes.data(), static_cast<ULONG>(bytes.size())));
    return bytes;
}

// No near match passes for a byte that the code page does not define.
TEST(Dom, ReadsEachByteOfACodePageAsItselfOrRefusesIt) {
    const auto dom = newDom();
    // Set once, before the loads, as a byte that decodes to white space might otherwise be dropped
    // in loading.
    call(dom, &IXMLDOMDocument::put_preserveWhiteSpace, VARIANT_TRUE);
    EXPECT_EQ(xmldom::misreadBytes([&](const std::string& bytes) {
                  xmldom::RoundTrip trip;
                  if (get(dom, &IXMLDOMDocument::load, streamOf(bytes))) {
                      // An empty stream that grows as the document is saved into it.
                      const auto saved = streamOf("");
                      call(dom, &IXMLDOMDocument::save, saved);
                      trip.saved = bytesOf(saved);
                  } else {
                      const auto error = get(dom, &IXMLDOMDocument::get_parseError);
                      // A refused load gives the line of the fault and whether the encoding as a
                      // whole is unsupported, the same answers that the core's own test gives.
                      trip.line = get(error, &IXMLDOMParseError::get_line);
                      trip.unsupported =
                          get(error, &IXMLDOMParseError::get_reason).str().ends_with(L"is not supported.");
                  }
                  return trip;
              }),
              "");
}

TEST(Dom, RefusesWhatThePlatformCannotDecode) {
    const test::TempDirectory directory;
    const auto dom = newDom();
    EXPECT_FALSE(
        get(dom, &IXMLDOMDocument::load,
            directory.write(L"in.xml", "<?xml version='1.0' encoding='Shift_JIS'?>\r\n<a>\r\n\x81</a>")));
    EXPECT_EQ(get(get(dom, &IXMLDOMDocument::get_parseError), &IXMLDOMParseError::get_line), 3);

    EXPECT_FALSE(get(dom, &IXMLDOMDocument::load,
                     directory.write(L"in.xml", "<?xml version='1.0' encoding='x-unknown'?><a/>")));
    EXPECT_EQ(get(get(dom, &IXMLDOMDocument::get_parseError), &IXMLDOMParseError::get_reason),
              L"The encoding 'x-unknown' is not supported.");

    // Text passed as a string is already decoded, so the unknown name does no harm in loading. It
    // matters when the document is saved and has to be encoded.
    ASSERT_TRUE(get(dom, &IXMLDOMDocument::loadXML, L"<?xml version='1.0' encoding='x-unknown'?><a/>"));
    // The file exists before the save, and its content has to be the same after the failure.
    EXPECT_FAILS(call(dom, &IXMLDOMDocument::save, directory.write(L"kept.xml", "<kept/>")), E_FAIL);
    EXPECT_EQ(directory.read(L"kept.xml"), "<kept/>");
}

TEST(Dom, AFailedLoadExplainsItselfAndAFailedSaveKeepsTheFile) {
    const test::TempDirectory directory;
    const auto dom = newDom(L"<a/>");
    // The undeclared prefix is accepted here and found out in saving, since a declaration could
    // still be added in between.
    call(rootOf(dom), &IXMLDOMElement::setAttribute, L"undeclared:x", L"");
    EXPECT_FAILS(call(dom, &IXMLDOMDocument::save, directory.write(L"kept.xml", "<kept/>")), E_FAIL);
    EXPECT_EQ(directory.read(L"kept.xml"), "<kept/>");
    // The directory does not exist, and the system's own error reaches the caller instead of a
    // general failure.
    EXPECT_FAILS(call(newDom(L"<a/>"), &IXMLDOMDocument::save, directory.path(L"none/a.xml")),
                 HRESULT_FROM_WIN32(ERROR_PATH_NOT_FOUND));

    // Asks for the parse error anew at each call, so that it reflects the latest load.
    const auto errorCode = [&] {
        return get(get(dom, &IXMLDOMDocument::get_parseError), &IXMLDOMParseError::get_errorCode);
    };
    // Starts as true, so that a result left unwritten would show.
    VARIANT_BOOL loaded = VARIANT_TRUE;
    // A missing file is not a failure of the call: load returns S_FALSE, and the cause is found in
    // the parse error.
    EXPECT_HR(call(dom, &IXMLDOMDocument::load, directory.path(L"missing.xml"), &loaded), S_FALSE);
    EXPECT_EQ(loaded, VARIANT_FALSE);
    EXPECT_HR(errorCode(), INET_E_OBJECT_NOT_FOUND);
    // The earlier content is gone after a failed load.
    EXPECT_FALSE(rootOf(dom));
    EXPECT_TRUE(get(dom, &IXMLDOMDocument::loadXML, L"<a/>"));
    // A load that succeeds clears the error of the one before.
    EXPECT_EQ(errorCode(), 0);
}

}  // namespace
