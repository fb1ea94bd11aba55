#pragma once

#include "vantrel/toc/document_order.h"
#include "vantrel/toc/site_toc.h"

namespace vantrel::toc {

// qor:newTocRoot, the second-generation local TOC. Blocks are found again by their element's id, and the walk
// leaves out whatever lies below a dated element that has not changed, whether that has a block or not.
class NewLocalToc final : public SiteToc {
public:
    NewLocalToc(Context& context, TocKey key) : SiteToc(context, std::move(key)) {}

    void refresh();

    // The document's date at the last complete build.
    double localBuild() const { return localBuild_; }

private:
    // What an element is to this TOC.
    struct Role {
        Definition definition;
        Ptr<ITocEntry> entry;
        bool isCall = false;
        bool namesSubsite = false;  // A call without a GID is left out, as in the first generation.

        bool hasBlock() const { return entry || (isCall && namesSubsite); }
    };

    bool shows(const Element& block, Visibility visibility) const override;

    Role classifyElement(const Element& element) const;
    void walkElement(const Element& element, const Element& parent, Pass pass);
    // The id is the one the block is found by.
    Element createBlock(const Element& element, const Role& role, const std::wstring& id) const;
    void fillBlock(const Element& block, const Element& element, const Role& role, double date);

    void placeUnvisitedBlocks(const Element& site, double date);
    Element parentFor(const Element& block, const Element& site);
    void sortChildren(const Element& parent, DocumentOrder& order);

    double localBuild_ = 0;
};

}  // namespace vantrel::toc
