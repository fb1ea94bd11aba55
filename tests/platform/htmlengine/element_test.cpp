/*
 * Checks how an anchor turns its href attribute into a full address. Each case makes an anchor
 * with the document's CreateElement, sets the attribute and compares get_href with the resolved
 * form. The first test also reads the attribute back unchanged.
 */
#include "tests/support/testing.h"

#include "platform/htmlengine/element.h"

namespace htmlengine::test {
namespace {

using ::test::describe;

// An address as it is put into the attribute, and as get_href has to return it.
struct Case {
    const wchar_t* written;
    const wchar_t* resolved;
};

TEST(Anchor, ResolvesItsAddressAgainstTheDocumentsAndReadsItAsWrittenFromTheAttribute) {
    const auto document = Document::create({});
    // about:blank has no path: a relative address follows the scheme, and only a fragment keeps the name.
    constexpr Case cases[] = {
        {L"news.html", L"about:news.html"},
        {L"/root.html", L"about:/root.html"},
        {L"//host/x", L"about://host/x"},
        {L"?q=1", L"about:?q=1"},
        {L"#top", L"about:blank#top"},
        {L"a b.html", L"about:a%20b.html"},
        {L"http://host/a?b#c", L"http://host/a?b#c"},
        {L"mailto:me@host", L"mailto:me@host"},
        {L"javascript:go(1)", L"javascript:go(1)"},
    };
    for (const auto& [written, resolved] : cases) {
        const auto anchor = com::get(document, &IMarkupServices::CreateElement, TAGID_A, nullptr);
        com::call(anchor, &IHTMLElement::setAttribute, com::Bstr(L"href"), com::Variant(written), 0);
        EXPECT_EQ(com::get(anchor, &IHTMLAnchorElement::get_href), resolved) << written;
        // Flag 2 asks for the value as it was set, without resolving it.
        EXPECT_EQ(describe(com::get(anchor, &IHTMLElement::getAttribute, com::Bstr(L"href"), 2)),
                  describe(com::Variant(written)));
    }
    // Without the attribute the result is empty and not the address of the document.
    const auto unnamed = com::get(document, &IMarkupServices::CreateElement, TAGID_A, nullptr);
    EXPECT_EQ(com::get(unnamed, &IHTMLAnchorElement::get_href), L"");
}

TEST(Anchor, ResolvesAnAddressOfAnyLengthWhole) {
    const auto document = Document::create({});
    // More characters than a 16-bit length can count, to show a fixed buffer or a cut.
    const std::wstring longName(70'000, L'b');
    // A percent sign that starts no valid escape stays as it is and does not become %25.
    const std::wstring percents(3'000, L'%');
    // A long one first: a short one after it must not come back with what was left of it.
    const std::pair<std::wstring, std::wstring> cases[] = {
        {longName, L"about:" + longName},
        {percents, L"about:" + percents},
        {L"http://host/" + longName, L"http://host/" + longName},
        {L"#" + longName + L" x", L"about:blank#" + longName + L"%20x"},
    };
    for (const auto& [written, resolved] : cases) {
        const auto anchor = com::get(document, &IMarkupServices::CreateElement, TAGID_A, nullptr);
        com::call(anchor, &IHTMLElement::setAttribute, com::Bstr(L"href"), com::Variant(written), 0);
        const com::Bstr href = com::get(anchor, &IHTMLAnchorElement::get_href);
        EXPECT_EQ(href.view().size(), resolved.size()) << written.substr(0, 20);
        // Compared as a truth value, and with the message cut to 20 characters, so that a failure
        // does not print 70,000 of them.
        EXPECT_TRUE(href == resolved) << written.substr(0, 20);
    }
}

}  // namespace
}  // namespace htmlengine::test
