// The languages of each zone of a document.
#pragma once

#include <map>

#include "vantrel/foundation/collections.h"
#include "vantrel/foundation/xml.h"

namespace vantrel {

// Every site is in this zone.
inline constexpr std::wstring_view defaultZone = L"default";

// In site order, and never empty.
using Languages = std::vector<std::wstring>;
// Zone names are in lower case.
using Zones = std::map<std::wstring, Languages>;

class ZoneMap {
public:
    bool stale() const { return stale_; }
    void markStale() { stale_ = true; }
    // Asks the host about each zone name. True when the map was replaced; a failure leaves it as it was.
    bool rebuild(std::vector<xml::Element> sites);

    const Zones& zones() const { return zones_; }
    Ptr<IStringSet> names() const;
    // Both take a zone's name in any case, and are null for a zone that does not exist.
    Ptr<IStringList> languagesOf(std::wstring_view zone) const;
    Bstr firstLanguageOf(std::wstring_view zone) const;

private:
    Zones zones_;
    std::map<std::wstring, Ptr<IStringList>> lists_;
    bool stale_ = true;
};

}  // namespace vantrel
