#pragma once

#include "vantrel/toc/generated_tree.h"

namespace vantrel::toc {

// qor:subsitesList: the title of the document's site in one language, and the subsites it calls. The root is
// null while there is no such site.
class SubsitesList final : public GeneratedTree {
public:
    SubsitesList(Context& context, Bstr lang) : GeneratedTree(context), lang_(std::move(lang)) {}

    void refresh();

private:
    void fill(const Element& site);

    Bstr lang_;
    double date_ = 0;
};

}  // namespace vantrel::toc
