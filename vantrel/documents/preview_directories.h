// The directories in which a document's pages are previewed. The first language of a zone lives in the
// zone's directory and each other one in a directory below it; the default zone's directory is the root.
#pragma once

#include <set>

#include "vantrel/documents/zone_map.h"

namespace vantrel {

// E_INVALIDARG for a name that would lead out of the root.
std::wstring previewPathOf(std::wstring_view root, std::wstring_view zone, std::wstring_view lang,
                           std::wstring_view firstLang);

class PreviewDirectories {
public:
    // Makes the directories of the zones and deletes the stale ones, once for each root. True when it made
    // one. A name that cannot be a directory's is E_INVALIDARG, before anything is touched.
    bool prepare(const std::wstring& root, const Zones& zones, const std::wstring& documentFile);
    void forgetRoots() { preparedRoots_.clear(); }

private:
    std::set<std::wstring> preparedRoots_;
};

}  // namespace vantrel
