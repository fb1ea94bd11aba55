#pragma once

#include "vantrel/toc/generated_tree.h"

namespace vantrel::toc {

// qor:languages: the languages of the whole site.
class LanguagesList final : public GeneratedTree {
public:
    explicit LanguagesList(Context& context) : GeneratedTree(context) {}

    void refresh();

private:
    double documentDate_ = 0;
    double subsitesDate_ = 0;
};

}  // namespace vantrel::toc
