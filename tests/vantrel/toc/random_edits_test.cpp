// After each of many random edits, every tree that was refreshed must equal one built from nothing.
#include <random>

#include "tests/vantrel/toc/toc_fixture.h"

namespace vantrel {
namespace {

// Works on six subsites whose calls lead from 0001 to 0005 and 0003, from 0003 to 0002, and on to
// 0004 and 0006. An edit in any of them can therefore show in the global trees of 0001 and 0002,
// the two that are compared. The choices come from one generator seeded with the test parameter,
// so a failing seed can be run again.
class RandomEdits : public TocTest, public testing::WithParamInterface<unsigned> {
protected:
    RandomEdits() {
        const std::pair<const wchar_t*, const wchar_t*> contents[] = {
            {L"0001", L"<page title='r'><call gid='0005'/></page><call gid='0003'/>"},
            {L"0002",
             L"<page title='a'><folder title='f'><page title='b'/><call gid='0004'/></folder></page>"},
            {L"0003", L"<page title='m'><call gid='0002'/><page title='n'/></page>"},
            {L"0004", L"<page title='i'><call gid='0006'/></page>"},
            {L"0005", L"<page title='x'/>"},
            {L"0006", L"<page title='y'/>"}};
        for (const auto& [gid, body] : contents) subsites.push_back(addSubsite(gid, body));
    }

    template <class Range>
    auto oneOf(const Range& range) {
        // The range must not be empty, as the modulo would then divide by zero.
        return range[random() % std::size(range)];
    }

    // A container that is not the element or below it.
    Element placeFor(const Document& document, const Element& element) {
        // The t prefix leaves out subsite calls, which are in another namespace and give no blocks
        // for what they contain. The site is in this list and is never the element to be moved, so
        // one place remains in any case.
        std::vector<Element> places = site(document).select(L"descendant-or-self::t:*");
        if (element) {
            for (const Element& inside : element.select(L"descendant-or-self::*")) std::erase(places, inside);
        }
        return oneOf(places);
    }

    Element positionIn(const Element& parent, const Element& except = nullptr) {
        std::vector<Element> positions = parent.select(L"*");
        // An element cannot be inserted before itself, so it is no position for its own move. The
        // null added below stands for the end of the parent.
        std::erase(positions, except);
        positions.push_back(nullptr);
        return oneOf(positions);
    }

    void edit(const Document& document) {
        const std::vector<Element> elements = site(document).select(L".//*");
        // Of ten equal chances three insert or paste, two move, one cuts and four restyle; a cut
        // that is not allowed becomes a restyle. An empty site leaves only the insertion.
        const unsigned kind = elements.empty() ? 0 : random() % 10;
        if (kind < 3) return insertOrPaste(document);

        const Element element = oneOf(elements);
        if (kind < 5) {
            const Element parent = placeFor(document, element);
            return move(document, element, parent, positionIn(parent, element));
        }
        // The site must go on leading to the documents that are watched.
        if (kind == 5 &&
            element.select(L"descendant-or-self::*[@subsiteGID='0002' or @subsiteGID='0003']").empty()) {
            // Kept per document, so that the element returns to the one it came from. A later cut
            // replaces one not yet pasted.
            clipboards[document.get()] = element;
            return remove(document, element);
        }
        // One edit in forty restyles the site itself, whose flags pass down to its whole content.
        restyle(kind == 9 && random() % 4 == 0 ? site(document) : element, document);
    }

    void insertOrPaste(const Document& document) {
        static constexpr const wchar_t* names[] = {L"page",   L"page",  L"page",
                                                   L"folder", L"group", L"leaflet"};
        const Element parent = placeFor(document, nullptr);
        // The exchange empties the clipboard, so a cut is pasted at most once. With nothing cut,
        // or in half of the other cases, a new element is made instead.
        if (const Element cut = random() % 2 ? std::exchange(clipboards[document.get()], nullptr) : nullptr) {
            parent.insertBefore(cut, positionIn(parent));
            changed(document, cut);
            // The stamp above covers the pasted element and its ancestors but not its descendants.
            // The mark, with the same date, makes getNewLocalToc look into them.
            cut.setAttribute(L"qor:rebuildToc", now);
        } else {
            const wchar_t* name = oneOf(names);
            insert(document, parent, name, newTitle(), positionIn(parent));
        }
    }

    void restyle(const Element& element, const Document& document) {
        static constexpr const wchar_t* medias[] = {L"web", L"web print", L"web mobile", L"print"};
        switch (random() % 4) {
            case 0:
                element.setAttribute(L"title", newTitle());
                break;
            case 1:
                element.setAttribute(L"qor:hidden", element.isTrue(L"qor:hidden") ? L"false" : L"true");
                break;
            case 2:
                element.setAttribute(L"qor:medias", oneOf(medias));
                break;
            default:
                element.removeAttribute(L"qor:hidden");
                element.removeAttribute(L"qor:medias");
        }
        changed(document, element);
    }

    // Each number is given out once, so two outlines cannot agree merely because different
    // elements share a title.
    std::wstring newTitle() { return std::to_wstring(++titles); }

    // Now and then the site hides or restricts a watched document as a whole, which it says in its
    // descriptor and with a new date.
    bool reflag() {
        if (random() % 8 != 0) return false;
        static constexpr const wchar_t* flags[] = {L"", L"hidden='true'", L"medias='print'",
                                                   L"hidden='true' medias='web mobile'"};
        // Flags are drawn afresh for both documents, so an empty draw also lifts an earlier
        // restriction.
        ownFlags.clear();
        for (const wchar_t* gid : {L"0001", L"0002"}) {
            ownFlags += concat(L"<qor:subsiteTocBlock subsiteGID='", gid, L"' ", oneOf(flags), L"/>");
        }
        return true;
    }

    // Every kind of tree or, when `some`, a few: the others then take in several edits at once.
    void expectSameAsFromNothing(const Document& document, bool some) {
        // The empty site is only a shell: the next call replaces its content with that of the
        // edited document, and the one after gives it the same descriptor.
        const Document fresh = loadSite(L"", L"ffff");
        call(fresh, &IQorDocument::reloadFromDOM, get(document, &IQorDocument::get_Object));
        call(fresh, &IQorDocument::put_subsitesDescriptor, descriptor.object());

        // A function pointer does not apply default arguments, so mediaToc needs this wrapper. The
        // plus turns the lambda into a plain pointer, which gives the list below a single type.
        const auto webToc = +[](const Document& each) { return mediaToc(each); };
        int kind = 0;
        for (const auto tree : {localToc, globalToc, webToc, newLocalToc, newGlobalToc, subsitesTree}) {
            ++kind;
            if (some && random() % 3) continue;
            // A mismatch leaves this function at once, and HasFailure() then ends the loop of the
            // test.
            ASSERT_EQ(outline(tree(document)), outline(tree(fresh))) << "tree " << kind;
        }
        call(documents(), &IDocManager::removeDocument, fresh);
    }

    std::mt19937 random{GetParam()};
    std::vector<Document> subsites;
    // The keys are raw pointers, which stay valid because subsites holds the documents.
    std::map<IQorDocument*, Element> clipboards;
    int titles = 0;
    std::wstring ownFlags;
};
INSTANTIATE_TEST_SUITE_P(Seed, RandomEdits, testing::Values(1, 2, 3));

TEST_P(RandomEdits, LeaveTheTreesAsIfBuiltFromNothing) {
    const Document watched[] = {subsites[0], subsites[1]};
    for (int step = 0; step < 250 && !HasFailure(); ++step) {
        SCOPED_TRACE(step);
        // Two thirds of the edits go to 0002, plus its sixth of the rest: 13 in 18.
        const Document edited = random() % 3 ? watched[1] : oneOf(subsites);
        edit(edited);
        const bool reflagged = reflag();
        // Comes before subsitesChanged(), which makes a document read the descriptor.
        descriptor.describe(L"map", L"en", ownFlags);
        for (const Document& document : watched) {
            // An edited document already has a new date of its own. It is not told of other
            // subsites unless flags were drawn, so its refresh after a purely local edit is tested
            // too.
            if (document != edited || reflagged) subsitesChanged(document);
            expectSameAsFromNothing(document, GetParam() % 2 == 0);
        }
        host.clear();
    }
}

}  // namespace
}  // namespace vantrel
