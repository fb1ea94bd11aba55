// What is freed too early or never is AddressSanitizer's to find.
#include <algorithm>
#include <functional>
#include <random>

#include "tests/platform/xmldom/core_support.h"

namespace xmldom {
namespace {

// Any node of the document will do as the first argument, since it is used just to reach the
// document.
NodeRef newElement(const Node& any, StringView name = u"e") {
    return createNamed(any.document(), NodeType::element, name);
}

TEST(Editing, RefusesWhatCouldNotBeWrittenAndChangesNothing) {
    const NodeRef root = parse("<?xml version='1.0'?><!DOCTYPE a><a x='1'><b><c/></b>t<!--c--></a>");
    Document& document = root->document();
    const NodeRef declaration = document.firstChild();
    const NodeRef type = declaration->next();
    const NodeRef b = root->firstChild();
    const NodeRef text = b->next();
    const NodeRef attribute = root->firstAttribute();
    // A fragment with two elements, so that putting it in place of the root would give the
    // document two root elements.
    const NodeRef two = createAnonymous(document, NodeType::fragment);
    for (int i = 0; i < 2; ++i) insertChild(*two, *newElement(document), nullptr);

    // Each operation breaks a rule of its own: a second root, text at the top level, a root ahead
    // of its document type, a node inside itself or its descendant, a reference node that is not a
    // child of the parent, an attribute that already has an owner, or a name or value that XML has
    // no way to write.
    const std::function<void()> refused[] = {
        [&] { insertChild(document, *b, nullptr); },
        [&] { replaceChild(document, *two, *root); },
        [&] { insertChild(document, *text, nullptr); },
        [&] { insertChild(document, *root, type.get()); },
        [&] { insertChild(document, *text->next(), declaration.get()); },
        [&] { insertChild(*root, *declaration, nullptr); },
        [&] { insertChild(*root, *type, nullptr); },
        [&] { insertChild(*root, *attribute, nullptr); },
        [&] { insertChild(*root, *newDocument(), nullptr); },
        [&] { insertChild(*b, *b, nullptr); },
        [&] { insertChild(*b->firstChild(), *root, nullptr); },
        [&] { insertChild(*text, *b, nullptr); },
        [&] { insertChild(*b, *text, text.get()); },
        [&] { insertChild(*root, *text, attribute.get()); },
        [&] { removeChild(*root, *attribute); },
        [&] { setAttributeNode(*b, *attribute); },
        [&] { setAttribute(*root, u"a b", u""); },
        [&] { setAttribute(*root, u"y", u"\x01"); },
        [&] { setAttribute(*root, u"xmlns:p", u""); },
        [&] { setText(*root, u"\xD800"); },
        [&] { setValue(*text->next(), u"a--b"); },
        [&] { setValue(*declaration, u"nonsense"); },
        [&] { newElement(document, u"1"); },
        [&] { createNamed(document, NodeType::element, u"xml:a", u"u"); },
        [&] { createAnonymous(document, NodeType::cdata, u"]]>"); },
        [&] { createInstruction(document, u"p", u"?>"); },
    };
    // All operations run on this one tree, one after another. Each relies on the earlier ones
    // having changed nothing, so the text is compared after every throw.
    const std::string before = xml(document);
    for (const auto& operation : refused) {
        // The distance from the start of the array is the index of the operation, which a failure
        // then prints.
        SCOPED_TRACE(&operation - refused);
        EXPECT_THROW(operation(), Error);
        EXPECT_EQ(xml(document), before);
    }
}

TEST(Editing, AnAttributeNodeReplacesInPlaceBySpellingAndByNamespace) {
    const NodeRef root = parse("<a xmlns:p='1' xmlns:q='2' p:x='old' q:x='old' z=''/>");
    // The new p:x is in namespace 2, so it clashes with the old p:x by spelling and with q:x by
    // expanded name. Both have to go: the one with the same spelling is returned, and the new
    // attribute stands in its place ahead of z.
    const NodeRef old =
        setAttributeNode(*root, *createNamed(root->document(), NodeType::attribute, u"p:x", u"2"));
    EXPECT_EQ(xml(*old), R"(p:x="old")");
    EXPECT_EQ(old->parent(), nullptr);
    EXPECT_EQ(expandedNames(*root), "{}a {2}x {}z");
}

TEST(Editing, ASubtreeMovesToAnotherDocumentAndOutlivesTheFirst) {
    const NodeRef target = parse("<t/>");
    // The root that parse returns is released at the end of this statement, so from here on the
    // first document lives through the moved element alone.
    NodeRef moved = parse("<a xmlns:p='u'><p:b p:x='1'><c/></p:b></a>")->firstChild();
    const NodeRef attribute = moved->firstAttribute();
    insertChild(*target, *moved, nullptr);
    // The attribute is now the one direct hold on the moved nodes, and it has to report the new
    // document along with its element.
    moved = nullptr;
    EXPECT_EQ(&attribute->document(), &target->document());
    // The declaration of p stayed behind on a, so the writer has to declare the prefix again on
    // p:b.
    EXPECT_EQ(xml(*target), R"(<t><p:b xmlns:p="u" p:x="1"><c/></p:b></t>)");
}

TEST(Editing, AnyHeldNodeKeepsItsDetachedTree) {
    // The leaf is c, and no reference to b, to the root or to the document is kept beside it.
    const NodeRef leaf = parse("<a><b><c/><d/></b></a>")->firstChild()->firstChild();
    leaf->parent()->unlink();
    // Loading replaces the document's content while b is detached from it. The tree of b has to
    // survive through its child c.
    ASSERT_TRUE(loadText(leaf->document(), u"<new/>"));
    EXPECT_EQ(xml(*leaf->parent()), "<b><c/><d/></b>");
}

TEST(Editing, ClonesAreIndependent) {
    const NodeRef root = parse("<a x='1'><b>t</b></a>");
    // A shallow clone has the attributes but not the children, hence <a x="1"/> below.
    const NodeRef shallow = clone(*root, false);
    const NodeRef document = clone(root->document(), true);
    // Both changes come after the cloning, so a value or child shared with a clone would show in
    // the checks below.
    setAttribute(*root, u"x", u"longer than before");
    setText(*root->firstChild(), u"");
    EXPECT_EQ(xml(*root), R"(<a x="longer than before"><b/></a>)");
    EXPECT_EQ(xml(*shallow), R"(<a x="1"/>)");
    EXPECT_EQ(xml(*document->firstChild()), R"(<a x="1"><b>t</b></a>)");
    EXPECT_TRUE(document->document().settings.preserveWhiteSpace);
}

TEST(Editing, ADeepTreeNeedsNoStack) {
    // Recursion over this many levels would be likely to exhaust the stack. Writing, cloning,
    // moving, reading text, selecting and freeing all meet a tree of this depth here.
    constexpr size_t depth = 200'000;
    const NodeRef root = parse("<e/>");
    NodeRef leaf = root;
    // Counting starts at 1 because the root is the first level.
    for (size_t level = 1; level < depth; ++level) {
        const NodeRef child = newElement(*root);
        insertChild(*leaf, *child, nullptr);
        leaf = child;
    }
    setText(*leaf, u"x");
    const NodeRef copy = clone(*root, true);
    insertChild(*parse("<other/>"), *copy, nullptr);
    // Each level writes <e> and </e>, seven characters, and the text adds one: 200,000 * 7 + 1 =
    // 1,400,001.
    EXPECT_EQ(toXml(*copy).size(), depth * 7 + 1);
    EXPECT_EQ(utf8(textOf(*copy)), "x");
    // Every e but the innermost is an ancestor of some e, and each is selected once however many
    // descendants lead to it, which makes 199,999.
    EXPECT_EQ(xpath::select(*root, u"//e/ancestor::e").size(), depth - 1);
}

TEST(Editing, ChildrenByIndexFollowEveryChange) {
    const NodeRef root = parse("<a/>");
    // The reference is taken once, before any change, so the index has to notice insertions and
    // removals by itself.
    ChildIndex& index = root->document().childIndex();
    std::vector<Node*> expected;
    // The fixed seed gives the same sequence of changes on every run.
    std::mt19937 random(1);
    for (int round = 0; round < 20'000; ++round) {
        // The position may equal the size. Then there is no node at it, and an insertion appends.
        const size_t at = random() % (expected.size() + 1);
        Node* there = at < expected.size() ? expected[at] : nullptr;
        // The remainder is 0 to 79, so an empty list always grows and a list of 80 never does. At
        // 20 children, 60 of the 80 remainders insert. This keeps the list short while it changes
        // at all positions.
        if (random() % 80 >= expected.size()) {
            const NodeRef child = newElement(*root);
            insertChild(*root, *child, there);
            expected.insert(expected.begin() + at, child.get());
        } else if (there) {
            removeChild(*root, *there);
            std::erase(expected, there);
        }
        // One past the end is asked for as well, where the index has to answer null.
        const size_t asked = random() % (expected.size() + 1);
        ASSERT_EQ(index.count(*root), expected.size());
        ASSERT_EQ(index.at(*root, asked), asked < expected.size() ? expected[asked] : nullptr);
    }
}

}  // namespace
}  // namespace xmldom
