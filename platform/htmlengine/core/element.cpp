/*
 * Answers what an element's name implies about its content and placement, and stores its
 * attributes. The constructor lowers the name and looks up its traits once, so the queries only
 * test bits. Attribute reads and writes share one linear search, with the caller choosing how
 * names are compared.
 */
#include "platform/htmlengine/core/element.h"

#include <map>

namespace html {
namespace {

enum Trait : unsigned { Block = 1, NoScope = 2, RawText = 4, Head = 8 };

unsigned traitsOf(TextView name) {
    // Built on the first call. A name may appear in several lists, so its bits are combined: hr
    // gets Block and NoScope, 1 | 2 = 3. Unlisted names get 0.
    static const auto traits = [] {
        std::map<TextView, unsigned> table;
        const auto give = [&](Trait trait, std::initializer_list<TextView> names) {
            for (const TextView each : names) table[each] |= trait;
        };
        give(Block,
             {u"address", u"blockquote", u"body",  u"caption", u"center", u"dd", u"dir", u"div", u"dl",
              u"dt",      u"fieldset",   u"form",  u"h1",      u"h2",     u"h3", u"h4",  u"h5",  u"h6",
              u"head",    u"hr",         u"html",  u"li",      u"menu",   u"ol", u"p",   u"pre", u"table",
              u"tbody",   u"td",         u"tfoot", u"th",      u"thead",  u"tr", u"ul",  u"xmp"});
        give(NoScope, {Element::commentName, u"area", u"base", u"basefont", u"bgsound", u"br", u"col",
                       u"embed", u"frame", u"hr", u"img", u"input", u"link", u"meta", u"param", u"wbr"});
        give(RawText, {u"script", u"style", u"textarea", u"title", u"xmp"});
        give(Head, {u"base", u"link", u"meta", u"script", u"style", u"title"});
        return table;
    }();
    const auto found = traits.find(name);
    return found == traits.end() ? 0 : found->second;
}

}  // namespace

// traitsOf reads name_, so the class must declare name_ before traits_.
Element::Element(TextView name, std::vector<Attribute> attributes)
    : name_(lowerCase(name)), traits_(traitsOf(name_)), attributes_(std::move(attributes)) {}

bool Element::isBlock() const { return (traits_ & Block) != 0; }

bool Element::hasScope() const { return (traits_ & NoScope) == 0; }

bool Element::holdsRawText() const { return (traits_ & RawText) != 0; }

bool Element::belongsInHead() const { return (traits_ & Head) != 0; }

// The pointer goes into the vector, so adding an attribute may invalidate it. Null means absent,
// unlike an empty value.
const Text* Element::attribute(TextView name, Match match) const {
    const std::size_t index = indexOf(name, match);
    return index < attributes_.size() ? &attributes_[index].value : nullptr;
}

void Element::setAttribute(TextView name, TextView value, Match match) {
    const std::size_t index = indexOf(name, match);
    if (index < attributes_.size()) {
        // An existing attribute keeps its place and its own spelling of the name.
        attributes_[index].value = value;
    } else {
        attributes_.push_back({Text(name), Text(value)});
    }
}

// Returns attributes_.size() when nothing matches, which both callers test for.
std::size_t Element::indexOf(TextView name, Match match) const {
    const auto found = std::ranges::find_if(
        attributes_, [&](const Attribute& each) { return matches(each.name, name, match); });
    return static_cast<std::size_t>(found - attributes_.begin());
}

}  // namespace html
