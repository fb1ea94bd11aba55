/*
 * Rebuilds the list of languages from scratch when the document or the subsites carry a later date
 * than at the last build.
 */
#include "vantrel/toc/languages_list.h"

#include "vantrel/foundation/collections.h"

namespace vantrel::toc {

void LanguagesList::refresh() {
    ensureRoot(L"qor:languages", std::initializer_list<Attribute>{});
    const double documentDate = source().lastModified();
    const double subsitesDate = source().subsitesLastModified();
    if (isComplete() && documentDate <= documentDate_ && subsitesDate <= subsitesDate_) return;

    build([&] {
        // Stored before the work is done: after a failure isComplete() is false, so these dates
        // alone cannot stop the next rebuild.
        documentDate_ = documentDate;
        subsitesDate_ = subsitesDate;
        takeOutChildren(root());
        for (const Bstr& lang : stringsOf(get(source().document(), &IQorDocument::getGlobalLangs))) {
            const Element language = source().create(L"qor:language");
            language.setAttribute(L"id", lang);
            root().append(language);
        }
    });
}

}  // namespace vantrel::toc
