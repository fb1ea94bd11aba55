#pragma once

#include <functional>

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

    // For when the tree is dropped: the document forgets every block of it.
    virtual void forgetAll() const;

protected:
    struct Attribute {
        const wchar_t* name;
        Bstr value;
    };

    explicit GeneratedTree(Context& context) : context_(context) {}
    ~GeneratedTree() = default;

    Context& context() const { return context_; }
    const Source& source() const { return context_.source; }
    Subsites& subsites() const { return context_.subsites; }

    void ensureRoot(const wchar_t* name, std::initializer_list<Attribute> attributes);
    void ensureRoot(const wchar_t* name, const TocKey& key);
    void dropRoot();
    // Takes a node out for good, with all that is below it.
    void discard(const xml::Node& node) const;
    void discardChildren(const Element& parent) const;

    // False before the first build, during a build and after one that failed: the content cannot be trusted,
    // whatever its dates say.
    bool isComplete() const { return complete_; }
    // A request that the host makes from inside the build of the same tree gets the tree as it stands.
    void build(const std::function<void()>& body);

private:
    Context& context_;
    Element root_;
    BlockLookup lookup_;
    unsigned version_ = 0;
    bool building_ = false;
    bool complete_ = false;
};

}  // namespace vantrel::toc
