// Mutations of good input, the same on every run. For a longer hunt:
//     xmldom_tests --gtest_filter=Fuzz.* --gtest_shuffle --gtest_repeat=100
#include <algorithm>
#include <random>
#include <span>

#include "tests/platform/xmldom/core_support.h"

namespace xmldom {
namespace {

constexpr std::string_view documents[] = {
    "<a xmlns='d' xmlns:p='u' x='1'><p:b p:y='&lt;&#x41;'>t<![CDATA[c]]><a x='2'/></p:b>é<!--c--><?p "
    "d?><b/></a>",
    "<?xml version='1.0' encoding='ISO-8859-1'?>\r\n<a xml:space='preserve'>\xE9&#8364; "
    "<b>\n</b></a><!--z-->",
    "<!DOCTYPE a SYSTEM 's' [<!ENTITY t 'x'><!ENTITY e '<b>&t;</b>'><!ENTITY % p '<!--c-->'>%p;]><a "
    "x='&t;'>&e;</a>",
    "<!DOCTYPE a [<!ELEMENT a (b|(c,d))*><!ATTLIST a x (y|z) 'y' xmlns:p CDATA #FIXED 'u'>]><a><p:b/></a>",
};

constexpr std::string_view queries[] = {
    "//*[@x > 1 or not(@n:y = 'v')]/..",
    "(//node() | //@*)[position() != last()][2]",
    "/*/n:b/following-sibling::node()[1] | //text()/ancestor-or-self::*",
    "descendant::*[count(*) >= 1 and .//comment()]/preceding-sibling::processing-instruction('p')",
    "//@*/descendant-or-self::node()/parent::*/child::node()/self::text()",
};

class Fuzz : public testing::Test {
protected:
    // Starts from a random seed and makes one to three changes. Each replaces up to three bytes
    // with up to eleven bytes cut from a seed or, one time in eight, with a single random byte.
    // Pieces of good input keep many results close to well-formed.
    std::string mutation(std::span<const std::string_view> seeds) {
        std::string text(seeds[below(seeds.size())]);
        for (size_t changes = 1 + below(3); changes > 0; --changes) {
            const std::string_view donor = seeds[below(seeds.size())];
            const std::string piece = below(8) == 0
                                          ? std::string(1, static_cast<char>(below(256)))
                                          : std::string(donor.substr(below(donor.size()), below(12)));
            // The position may be the end of the text, and replace shortens a count that runs past
            // it.
            const size_t at = below(text.size() + 1);
            text.replace(at, below(4), piece);
        }
        return text;
    }

private:
    size_t below(size_t limit) { return random_() % limit; }

    // The seed is 1 unless tests are shuffled, when it follows the framework's seed, which differs
    // between repetitions. Adding 0u makes both branches unsigned. Each test has its own fixture
    // and so starts the sequence afresh.
    std::mt19937 random_{GTEST_FLAG_GET(shuffle) ? testing::UnitTest::GetInstance()->random_seed() + 0u : 1u};
};

TEST_F(Fuzz, WhatLoadsIsSavedSoThatItLoadsTheSame) {
    int loaded = 0;
    for (int round = 0; round < 20'000; ++round) {
        const std::string input = mutation(documents);
        const NodeRef first = newDocument();
        // A refusal is a fair answer to a mutation. The checks are about input that was accepted.
        if (!loadBytes(first->document(), input)) continue;
        ++loaded;
        const NodeRef second = newDocument();
        ASSERT_TRUE(loadBytes(second->document(), toBytes(first->document()))) << input;
        ASSERT_EQ(xml(*second), xml(*first)) << input;
        // Equal text does not prove that names were bound to the same namespaces, so these are
        // compared separately.
        ASSERT_EQ(expandedNames(*second), expandedNames(*first)) << input;
    }
    // Guards against a loop that checks next to nothing because almost all mutations are refused.
    EXPECT_GT(loaded, 500);
}

TEST_F(Fuzz, AQueryFailsOrSelectsInDocumentOrder) {
    const NodeRef root = parse(std::string(documents[0]));
    Document& document = root->document();
    // Binds n to the namespace that the document binds to p, so that n:b in a query finds p:b.
    document.settings.selectionNamespaces = SelectionNamespaces(u"xmlns:n='u'");
    // The expected document order: each node, then its attributes, then what is inside it.
    std::vector<const Node*> order;
    for (const Node* node = &document; node; node = node->nextWithin(document)) {
        order.push_back(node);
        for (const Node& attribute : attributesOf(*node)) order.push_back(&attribute);
    }

    int answered = 0;
    for (int round = 0; round < 20'000; ++round) {
        const std::string query = mutation(queries);
        try {
            auto rest = order.begin();
            // Each byte of the query becomes one UTF-16 unit without decoding, so odd bytes reach
            // the query parser as odd characters.
            for (const Node* node : xpath::select(*root, String(query.begin(), query.end()))) {
                // The search resumes just after the previous match. A node that comes too early or
                // a second time is therefore not found, and the check below fails.
                rest = std::find(rest, order.end(), node);
                ASSERT_NE(rest++, order.end()) << query;
            }
            // Queries that throw Error are not counted, and an exception of another type fails the
            // test.
            ++answered;
        } catch (const Error&) {
        }
    }
    EXPECT_GT(answered, 500);
}

}  // namespace
}  // namespace xmldom
