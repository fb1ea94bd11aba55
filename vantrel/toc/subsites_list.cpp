/*
 * Builds a flat list of the subsites that one language's site calls, and does so again only when
 * the site's date has moved on or the last build is not complete.
 */
#include "vantrel/toc/subsites_list.h"

namespace vantrel::toc {

void SubsitesList::refresh() {
    const Element site = source().site(lang_);
    const double date = source().referenceDate(site);
    // With date_ at 5, a date of 5 returns here and 6 builds again.
    if (isComplete() && date <= date_) return;

    build([&] {
        date_ = date;
        if (site) {
            fill(site);
        } else {
            dropRoot();
        }
    });
}

void SubsitesList::fill(const Element& site) {
    ensureRoot(L"qor:subsitesList", {{L"xml:lang", lang_}});
    // The root stays and is emptied, or entries would pile up.
    takeOutChildren(root());
    // As in the tables of contents, a call that names no subsite is left out.
    for (const Element& subsiteCall : site.select(L".//qor:subsiteCall[@subsiteGID]")) {
        const Element entry = source().create(L"qor:subsiteTocBlock");
        entry.setAttribute(L"subsiteGID", requiredAttribute(subsiteCall, L"subsiteGID"));
        root().append(entry);
    }
    root().setAttribute(L"title", source().label(tocEntryOf(source().definitionOf(site), L"split"), site));
}

}  // namespace vantrel::toc
