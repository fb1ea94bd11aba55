#pragma once

#include "vantrel/toc/generated_tree.h"

namespace vantrel::toc {

// What both generations of local TOC have in common: blocks that stand for the elements of one site.
class SiteToc : public GeneratedTree {
protected:
    struct Pass {
        double date;
        bool force;    // The dates of elements and blocks are not looked at.
        Element meta;  // When the root element is the site, the generated trees are inside it.
    };

    SiteToc(Context& context, TocKey key) : GeneratedTree(context, Reuse::blocks), key_(std::move(key)) {}

    const TocKey& key() const { return key_; }

    virtual Visibility visibilityOf(const Element& element, double date);
    // Whether the block's `hidden` and `medias` say just this.
    virtual bool shows(const Element& block, Visibility visibility) const = 0;

    // These two follow a change of visibility down through blocks that are not rebuilt.
    void refreshVisibility(const Element& block, double date);
    void refreshSubtreeVisibility(const Element& block, double date);

    Element createSubsiteBlock(const Element& subsiteCall) const;
    Bstr gidOf(const Element& element) const;
    static void writeDefinition(const Element& block, const Definition& definition);
    static void writeActive(const Element& block, const Ptr<ITocEntry>& entry);

private:
    TocKey key_;
};

}  // namespace vantrel::toc
