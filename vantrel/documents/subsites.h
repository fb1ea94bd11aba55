// What a document knows of the site around it, through the host's descriptor.
#pragma once

#include "vantrel/foundation/interfaces.h"

namespace vantrel {

struct Subsites {
    Ptr<IDispatch> descriptor;
    double lastModified = 0;
    // The document is the root subsite, or knows of no other.
    bool ownLangsGlobal = true;
    Ptr<IStringList> globalLangs;

    // Takes the new date, and asks the descriptor for the languages of the root subsite.
    void update(std::wstring_view ownGID, double date);
};

}  // namespace vantrel
