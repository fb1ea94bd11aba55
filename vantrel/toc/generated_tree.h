#pragma once

#include <functional>
#include <optional>
#include <utility>

#include "vantrel/toc/block_index.h"
#include "vantrel/toc/block_lookup.h"
#include "vantrel/toc/context.h"

namespace vantrel::toc {

// A tree under qor:meta that is brought up to date on request and never saved.
class GeneratedTree {
public:
    GeneratedTree(const GeneratedTree&) = delete;
    GeneratedTree& operator=(const GeneratedTree&) = delete;

    // Null before the first request.
    const Element& root() const { return root_; }
    BlockLookup& lookup();

    // Counts the complete builds. A tree made from this one compares it to know when to follow.
    unsigned version() const { return version_; }
    bool isBuilding() const { return building_; }

protected:
    struct Attribute {
        const wchar_t* name;
        Bstr value;
    };

    // Whether a block that a build takes out may come back in the same build, found again by its key.
    enum class Reuse { none, blocks };

    explicit GeneratedTree(Context& context, Reuse reuse = Reuse::none)
        : context_(context), reuse_(reuse), blocks_(context.source) {}
    virtual ~GeneratedTree() = default;

    Context& context() const { return context_; }
    BlockIndex& blocks() { return blocks_; }
    const BlockIndex& blocks() const { return blocks_; }
    const Source& source() const { return context_.source; }
    Subsites& subsites() const { return context_.subsites; }

    void ensureRoot(const wchar_t* name, std::initializer_list<Attribute> attributes);
    void ensureRoot(const wchar_t* name, const TocKey& key);
    void dropRoot();
    // The one way for a node to leave the tree, with all that is below it. A tree that reuses its blocks
    // lets go of what it has not put back once the build is settled; any other lets go at once.
    void takeOut(const xml::Node& node);
    void takeOutChildren(const Element& parent);
    // Releases what was taken out and not put back, but for what is kept. False when a block of those was not
    // in the index.
    bool settle();
    // Holds a block that a later build may put back, in the tree or out of it, until dropKept().
    void keep(const Element& block) { kept_.set(block, true); }
    // Lets go of every kept block: those out of the tree now are released at once, with all below them.
    void dropKept();
    // A build gives most of its blocks one date, whose text is then worked out once.
    void writeLastBuild(const Element& block, double date);

    // False before the first build, during a build and after one that failed: the content cannot be trusted,
    // whatever its dates say.
    bool isComplete() const { return complete_; }
    // A request that the host makes from inside the build of the same tree gets the tree as it stands.
    void build(const std::function<void()>& body);

private:
    Context& context_;
    Reuse reuse_;
    BlockIndex blocks_;
    ElementMap<bool> kept_;
    std::optional<std::pair<double, Variant>> lastBuildText_;
    Element root_;
    BlockLookup lookup_;
    unsigned version_ = 0;
    bool building_ = false;
    bool complete_ = false;
};

}  // namespace vantrel::toc
