#pragma once

#include <set>

#include "vantrel/toc/site_toc.h"

namespace vantrel::toc {

// qor:tocRoot: a block for each element of a site that has an entry in this TOC, found again by its GID, and
// one for each subsite called. A block is rebuilt when its element's date has passed its own.
class LocalToc final : public SiteToc {
public:
    LocalToc(Context& context, TocKey key) : SiteToc(context, std::move(key)) {}

    void refresh();

private:
    Visibility visibilityOf(const Element& element, double date) override;
    bool shows(const Element& block, Visibility visibility) const override;

    void visitSite(const Element& site, Pass pass);
    void visit(const Element& element, const Element& parent, const Pass& pass);
    void buildLocalTocLevel(const Element& element, const Element& parent, const Pass& pass);
    void placeSubsiteBlock(const Element& subsiteCall, const Element& parent, const Pass& pass);
    void placeBlock(const Element& element, const Definition& definition, const Ptr<ITocEntry>& entry,
                    const Element& parent, const Pass& pass);
    void fillTocBlock(const Element& block, const Element& element, const Ptr<ITocEntry>& entry) const;
    void writeVisibility(const Element& block, Visibility visibility) const;

    std::set<std::wstring> calledTwice_;
};

}  // namespace vantrel::toc
