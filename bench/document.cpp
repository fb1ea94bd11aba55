/*
 * Compares an IQorDocument with a bare DOM on the same generated file, for loading and saving,
 * then times queries on the unchanged document. The ratios to the bare DOM come from the full size
 * alone, while the growth rows need both sizes. The peak memory is measured apart, in a process
 * started while the report is printed.
 */
#include "bench/host.h"
#include "bench/memory.h"
#include "bench/samples.h"
#include "bench/subjects.h"

namespace vantrel::bench {
namespace {

void timeQueries(const Ptr<IQorDocument>& document, Times& times) {
    const Bstr lang = L"en";
    verify(get(document, &IQorDocument::getFirstLang) == lang, "the site");
    times.each("site queries, no change", [&] {
        get(document, &IQorDocument::getSites);
        get(document, &IQorDocument::getSite, lang);
    });
    times.each("zone queries, no change", [&] {
        get(document, &IQorDocument::getZones);
        get(document, &IQorDocument::getLangs);
    });
}

void trial(int size, Times& times) {
    const test::TempDirectory directory;
    const std::wstring path = writeFlatSite(directory, size);
    // It stays, or the document would have the advantage of its memory.
    const auto dom = newDom();
    times.once("bare load", [&] { load(dom, path); });

    const Host host;
    const Ptr<IQorDocument> document = host.newDocument();
    times.once("load", [&] { load(document, path); });
    // Asks for the last element written, so an incomplete load fails here. For 100,000 elements
    // the id is 100,003 in hexadecimal, 000186A3.
    verify(get(document, &IQorDocument::nodeFromID, idOf(size - 1), true) != nullptr, "the stored ids");

    // Writes over the file that both were loaded from, so the bare save has to stay behind the two
    // loads.
    times.once("bare save", [&] { call(dom, &IXMLDOMDocument::save, path); });
    times.once("save", [&] { verify(get(document, &IQorDocument::save), "the document to be saved"); });
    timeQueries(document, times);
}

void report(const Growth& growth, Table& table) {
    const Times& times = growth.full;
    table.ratio("load, against the bare DOM", times["load"], times["bare load"], 1.6);
    table.linear(growth, "load");
    // This row has no limit, so it does not count among the targets.
    table.megabytes("peak memory of a load", peakOfLoading(L"document"));
    table.ratio("save, against the bare DOM", times["save"], times["bare save"], 1.5);
    table.constant(growth, "site queries, no change");
    table.constant(growth, "zone queries, no change");
}

}  // namespace

const Subject documentSubject{L"document", "100,000 elements with ids, 5 MB", elementsOfLargeSite, trial,
                              report};

}  // namespace vantrel::bench
