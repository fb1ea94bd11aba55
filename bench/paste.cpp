/*
 * Times pasting HTML of several shapes into an editor page, each at two sizes, and expects linear
 * growth. The keys of pieces serve as step names in both trial and report, so a new entry is
 * measured and reported without further changes.
 */
#include "bench/subjects.h"
#include "tests/drevel/support/clipboard_offer.h"
#include "tests/drevel/support/editor_page.h"

namespace vantrel::bench {
namespace {

// Each is repeated up to the size.
const std::map<std::string, std::string> pieces = {
    {"formatted paragraphs",
     "<p class='x'>Some <b>bold</b> and <font color='red'><i>slanted</i></font> words, "
     "<a href='page.html'>a link</a> &amp; an end<br></p>\n"},
    {"plain words", "nothing but words to the end "},
    {"tags never closed", "<b><i>no end "},
};

void timePaste(const std::string& name, const std::string& piece, std::size_t bytes, Times& times) {
    // Whole copies are added until the size is reached, so the text may run over by less than one
    // piece.
    std::string html;
    while (html.size() < bytes) html += piece;
    const drevel::test::ClipboardOffer offer(drevel::test::asHtml(html));
    const drevel::test::EditorPage page("a|b");
    times.once(name, [&] { page.user().paste(); });
    // The result may be shorter than the input, but not by too much: 1,048,576 bytes offered must
    // leave more than 262,144 in the page.
    verify(page.html().size() > bytes / 4, "the pasted text");
}

void trial(int bytes, Times& times) {
    for (const auto& [name, piece] : pieces) timePaste(name, piece, bytes, times);
}

void report(const Growth& growth, Table& table) {
    for (const auto& [name, piece] : pieces) table.linear(growth, name);
}

}  // namespace

const Subject pasteSubject{L"paste", "1 MB of HTML", 1 << 20, trial, report};

}  // namespace vantrel::bench
