#pragma once

#include "vantrel/toc/element_map.h"
#include "vantrel/toc/source.h"

namespace vantrel::toc {

// The visibility of the document's elements, inherited from their ancestors up to the one that carries the
// language. An answer stands until it is asked for with a later date.
class VisibilityCache {
public:
    explicit VisibilityCache(const Source& source) : source_(source) {}

    // The definition, which may be null, restricts the medias too.
    Visibility of(const Element& element, const Definition& definition, double date);

private:
    struct Record {
        double date;
        Visibility visibility;
    };

    std::optional<Visibility> cached(const Element& element, double date) const;
    Visibility inheritedBy(const Element& element, double date);

    const Source& source_;
    ElementMap<Record> records_;
};

}  // namespace vantrel::toc
