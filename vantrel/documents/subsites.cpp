#include "vantrel/documents/subsites.h"

#include "vantrel/foundation/collections.h"

namespace vantrel {
namespace {

// Two blanks in a row name an empty language; a blank at the end does not.
void addLanguages(StringList& list, std::wstring_view text) {
    while (!text.empty()) {
        const std::wstring_view lang = text.substr(0, text.find(L' '));
        list.insert(lang);
        text.remove_prefix(std::min(lang.size() + 1, text.size()));
    }
}

}  // namespace

void Subsites::update(std::wstring_view ownGID, double date) {
    const Ptr<IDispatch> asked = descriptor;
    ownLangsGlobal = true;
    const Variant root = com::getProperty(asked, L"rootSubsiteGID");
    const std::optional<Bstr> rootGID = root.tryString();
    lastModified = date;
    globalLangs = nullptr;
    if (rootGID && *rootGID == ownGID) return;

    const Ptr<StringList> langs = make<StringList>();
    addLanguages(*langs,
                 com::invoke(asked, L"getSubsiteLangs", rootGID ? Variant(*rootGID) : root).toString());
    globalLangs = langs;
    ownLangsGlobal = false;
}

}  // namespace vantrel
