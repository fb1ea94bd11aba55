// A link is an A element with an address and named arguments, which it keeps in attributes of its own.
#pragma once

#include <map>

#include "drevel/page_events.h"

namespace drevel {

using LinkArgMap = std::map<com::Bstr, com::Bstr>;
using LinkList = std::vector<Element>;

struct Link {
    // Empty means no link.
    com::Bstr href;
    LinkArgMap args;
};

// Widens the range to whole links, and lists those that begin in it.
LinkList collectLinks(const Markup& markup, Range& range);
Link readLink(const Element& anchor);

void createLink(const Markup& markup, Range& range, const Link& link);
void rewriteLinks(const Markup& markup, const LinkList& anchors, const Link& link);

// Shows the link to the page's onNeedNewLinkValue handler and returns what that made of it.
Link askForLink(const EditDocument& document, const PageEvents& events, const Link& link);
// The new element for a pasted link, with the address that onPasteLink leaves; null when the page refuses it.
Element askForPastedLink(const EditDocument& document, const PageEvents& events, const Element& source);

}  // namespace drevel
