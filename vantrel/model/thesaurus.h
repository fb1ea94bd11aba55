// The application's texts, by key and language.
#pragma once

#include <map>

#include "vantrel/foundation/xml.h"

namespace vantrel {

struct ThesaurusEntry {
    bool forClient = false;
    bool forServer = false;
    // By language code.
    std::map<std::wstring, std::wstring, std::less<>> texts;

    // Falls back on the first two letters of the language, then on French, then on the empty text.
    std::wstring_view textIn(std::wstring_view language) const;
};

class Thesaurus {
public:
    // A later entry replaces an earlier one of the same key.
    void read(const xml::Element& thesaurus);

    // An id is "@" and a key, or else the text itself. An unknown key stands for itself.
    std::wstring textOf(std::wstring_view language, std::wstring_view id) const;

    // One script assignment for each entry that has the flag.
    std::wstring dump(std::wstring_view language, std::wstring_view arrayName,
                      bool ThesaurusEntry::*flag) const;

private:
    std::map<std::wstring, ThesaurusEntry, std::less<>> entries_;
};

// Fills in "%1", "%2" ... from a script array, or "%1" from a single value. Without arguments the text stays.
std::wstring substituteArguments(std::wstring_view text, const Variant& arguments);

}  // namespace vantrel
