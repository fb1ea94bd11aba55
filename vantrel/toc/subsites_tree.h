#pragma once

#include "vantrel/toc/own_part.h"
#include "vantrel/toc/subsites_list.h"

namespace vantrel::toc {

// qor:subsitesTree: a block for each subsite, nested as they call each other, made from everyone's lists.
class SubsitesTree final : public GeneratedTree {
public:
    SubsitesTree(Context& context, const Bstr& lang)
        : GeneratedTree(context), lang_(lang), list_(context, lang) {}

    void refresh();

    SubsitesList& list() { return list_; }

private:
    void rebuild(double date);
    void replaceOwnBlock();
    void addSubsite(const std::wstring& gid, const Element& parent);
    void buildSubsiteBlock(const std::wstring& gid, const Element& list, const Element& parent,
                           const xml::Node& before);

    Bstr lang_;
    SubsitesList list_;
    double subsitesDate_ = 0;
    unsigned listVersion_ = 0;
    CallChain chain_;

    OwnPart own_;
    xml::Node ownLast_;
    int ownCalls_ = 0;
};

}  // namespace vantrel::toc
