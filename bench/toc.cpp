/*
 * Times tables of contents: the first build, a repeated request with nothing changed and, for the
 * tree, the request after one edit. A trial writes a site to a temporary directory, then puts each
 * generation's requests to a freshly loaded document, so that no first build finds trees of the
 * other generation. Times are filed under the kind's name and a suffix, and the reports look them
 * up by the same strings, so both sides must change together.
 */
#include "bench/host.h"
#include "bench/samples.h"
#include "bench/subjects.h"

namespace vantrel::bench {
namespace {

using Document = Ptr<IQorDocument>;
using Element = Ptr<IXMLDOMElement>;

constexpr int allPages = 20'000;
constexpr int treeFanOut = 10;

constexpr const wchar_t* vocabulary =
    L"<elementDefinition name='home'><toc name='split' title='@title'/></elementDefinition>"
    L"<elementDefinition name='page'><toc name='map' title='@title'/></elementDefinition>";

struct Kind {
    std::string name;
    Element (*request)(const Document&);
};

// Each is built from the one before it, and its time is what it adds. The first is the local one.
using Generation = std::vector<Kind>;

// The refresh trial and its report take the first two entries of each generation by position.
// Their names must also be keys of refreshTargets, where at() throws for an unknown one.
const Generation generations[] = {
    {{"local", [](const Document& site) { return get(site, &IQorDocument::getToc, L"map", L"en", false); }},
     {"global", [](const Document& site) { return get(site, &IQorDocument::getToc, L"map", L"en", true); }},
     {"media",
      [](const Document& site) {
          return get(site, &IQorDocument::getPivotInFilteredToc, L"map", L"en", L"print",
                     get(site, &IQorDocument::getFirstSite));
      }},
     {"subsites", [](const Document& site) { return get(site, &IQorDocument::getSubsitesTree, L"en"); }}},
    {{"new local",
      [](const Document& site) { return get(site, &IQorDocument::getNewLocalToc, L"map", L"en"); }},
     {"new global",
      [](const Document& site) { return get(site, &IQorDocument::getNewGlobalToc, L"map", L"en"); }}},
};

// What a request after one edit may cost, against a first build. The first-generation global TOC copies the
// document's part again as a whole, which is about as much work as a first build.
const std::map<std::string, double> refreshTargets = {
    {"local", 0.02}, {"global", aboutTheSame}, {"new local", 0.02}, {"new global", 0.05}};

// Pages are numbered level by level, as in a heap. Every seventh is not for print.
std::wstring pagesFrom(int first, int fanOut, int pages) {
    // The children of page p start at (p + 1) * fanOut: with a fan-out of 10 the top level is 0 to
    // 9, page 0 has 10 to 19 and page 1 has 20 to 29. Beyond the last page the count drops to zero
    // or below, which ends the recursion.
    return repeated(std::min(fanOut, pages - first), [&](int offset) {
        const int page = first + offset;
        return concat(L"<page qor:id='", idOf(page), L"' qor:rdate='1' title='", numbered(L"Page ", page),
                      L"'", page % 7 == 6 ? L" qor:medias='web'>" : L">",
                      pagesFrom((page + 1) * fanOut, fanOut, pages), L"</page>");
    });
}

void timeRefresh(const Document& site, const Kind& kind, int page, Times& times) {
    const Element edited = get(site, &IQorDocument::nodeFromID, idOf(page), true);
    call(edited, &IXMLDOMElement::setAttribute, L"title", L"Edited");
    const double date = touch(site);
    // In the full tree, page 19,999 lies under 1998, 198, 18 and 0, and each of them takes the new
    // date too. The walk ends where a parent is no element.
    for (Element each = edited; each; each = tryAs<IXMLDOMElement>(get(each, &IXMLDOMNode::get_parentNode)))
        call(each, &IXMLDOMElement::setAttribute, L"qor:rdate", date);

    // The request right after the edit is the one that counts, so it gets the timing, and the
    // check below asks again untimed.
    times.once(kind.name + ", refresh", [&] { kind.request(site); });
    verify(countOf(kind.request(site), L".//*[@title='Edited']") == 1, "the edit in the table");
}

template <int fanOut>
void trial(int pages, Times& times) {
    const test::TempDirectory directory;
    writeComponent(directory, L"pages", vocabulary);
    const std::wstring path = writeSite(directory, pagesFrom(0, fanOut, pages));

    for (const Generation& kinds : generations) {
        const Host host;
        call(host.model, &IModel::loadComponents, directory.path(), true);
        const Document site = host.loadDocument(path);
        for (const Kind& kind : kinds) {
            times.once(kind.name + ", first build", [&] { kind.request(site); });
            times.each(kind.name + ", no change", [&] { kind.request(site); });
        }
        // Pages marked for the web alone count too: the local TOC is not filtered by medium.
        verify(countOf(kinds[0].request(site), L".//qor:tocBlock") == pages, "a block for each page");
        // The local TOC, then the global one, each after an edit of its own.
        if (fanOut == treeFanOut) {
            for (const Kind& kind : {kinds[0], kinds[1]}) timeRefresh(site, kind, pages - 1, times);
        }
    }
}

void reportGrowth(const Growth& growth, Table& table) {
    for (const Generation& kinds : generations) {
        for (const Kind& kind : kinds) {
            table.linear(growth, kind.name + ", first build");
            table.constant(growth, kind.name + ", no change");
        }
    }
}

void reportTree(const Growth& growth, Table& table) {
    reportGrowth(growth, table);
    for (const Generation& kinds : generations) {
        for (const Kind& kind : {kinds[0], kinds[1]}) {
            // A target of 0.02 allows a refresh 2 ms where the first build took 100 ms.
            table.ratio(kind.name + ", after one edit, against its first build",
                        growth.full[kind.name + ", refresh"], growth.full[kind.name + ", first build"],
                        refreshTargets.at(kind.name));
        }
    }
}

}  // namespace

const Subject tocTreeSubject{L"toc-tree", "20,000 pages with a fan-out of 10", allPages, trial<treeFanOut>,
                             reportTree};
// A fan-out as large as the full size puts all the pages on the top level.
const Subject tocListSubject{L"toc-list", "20,000 pages side by side", allPages, trial<allPages>,
                             reportGrowth};

}  // namespace vantrel::bench
