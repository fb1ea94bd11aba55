// The vocabulary that all generated trees share.
#pragma once

#include <initializer_list>

#include "vantrel/foundation/media.h"
#include "vantrel/foundation/xml.h"

namespace vantrel::toc {

using xml::Element;

// The name of a TOC in one language. Its order is that of the roots under qor:meta after a save.
struct TocKey {
    Bstr lang;
    Bstr name;

    auto operator<=>(const TocKey&) const = default;  // NOLINT(modernize-use-nullptr): a false alarm
};

struct Visibility {
    MediasMask mask = allMedias;
    bool hidden = false;

    // What is left when both restrictions apply.
    Visibility operator&(const Visibility& other) const {
        return {mask & other.mask, hidden || other.hidden};
    }
    bool operator==(const Visibility&) const = default;
};

// The document's own blocks hold a mask in hexadecimal; the descriptor's hold names, since a mask means
// nothing outside the process that made it.
enum class MediasForm { mask, names };

// A block without `medias` is in all of them.
Visibility readVisibility(const Element& block, MediasForm form);
void writeHidden(const Element& block, bool hidden);
void writeMedias(const Element& block, MediasMask mask, MediasForm form = MediasForm::mask);

std::optional<double> lastBuildOf(const Element& block);

// An absent attribute fails as its conversion to a string would.
std::wstring requiredAttribute(const Element& element, const Bstr& name);
std::wstring requiredAttribute(const Element& element, const xml::SystemAttribute& name);
inline void requireAttribute(const Element& element, const Bstr& name) { requiredAttribute(element, name); }

// Leaves out the attributes named and those of the system namespace, so that the copy keeps its own id.
void copyAttributes(const Element& from, const Element& to, std::initializer_list<std::wstring_view> except);

// Whether the element is the ancestor or below it.
bool isWithin(Element element, const Element& ancestor);

// A value of the host's as text. Null and objects have none.
std::optional<Bstr> textOf(const Variant& value);

}  // namespace vantrel::toc
