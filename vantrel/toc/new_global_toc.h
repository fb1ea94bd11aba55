#pragma once

#include "vantrel/toc/new_local_toc.h"
#include "vantrel/toc/own_part.h"

namespace vantrel::toc {

// qor:newGlobalTocRoot, the second-generation global TOC: a frame of blocks imported from the other subsites
// and, where that calls this document, copies of its own blocks, of which only the changed ones are redone.
class NewGlobalToc final : public GeneratedTree {
public:
    NewGlobalToc(Context& context, TocKey key, NewLocalToc& local)
        : GeneratedTree(context, Reuse::blocks), key_(std::move(key)), local_(local) {}

    void refresh();

private:
    // A block of another subsite: its copy, or else the subsite it calls.
    struct Import {
        Element copy;
        std::wstring calledGID;
    };
    // Nothing for the children of an imported block.
    using Imposed = std::optional<Visibility>;

    void rebuildFrame();
    void placeSubsite(const std::wstring& gid, const Element& parent, const Imposed& imposed);
    const std::vector<Import>& getSubsiteBlocks(const std::wstring& gid);
    Import importForeignBlock(const Element& foreign);
    void placeImportedBlock(const Import& imported, const Element& parent, const Imposed& imposed);

    void replaceOwnPart(bool force);
    void mergeOwnBlock(const Element& block, const Element& parent, bool force);
    void insert(const Element& block, const Element& parent);
    // The own copies, by the `src` of their blocks.
    BlockIndex& globalCopiesBySrc() { return blocks(); }

    TocKey key_;
    NewLocalToc& local_;
    double globalBuild_ = 0;   // The local TOC's at the last build.
    double subsitesDate_ = 0;  // With the flags, what the own copies were made under.
    Visibility ownFlags_;

    OwnPart own_;
    CallChain chain_;
    // The copies of the present frame, each of them kept: they may come back until the next frame.
    std::map<std::wstring, std::vector<Import>> importedBySubsite_;
};

}  // namespace vantrel::toc
