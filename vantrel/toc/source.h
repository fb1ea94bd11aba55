#pragma once

#include <functional>

#include "vantrel/toc/blocks.h"
#include "vantrel/toc/element_map.h"

namespace vantrel::toc {

using Definition = Ptr<IElementDefinition>;

// Takes an element that the trees have let go of out of the document's ids, when it has a temporary one.
using ForgetId = std::function<void(const Element&)>;

// What the builders ask of their document and of the model.
class Source {
public:
    Source(IQorDocument& document, ForgetId forgetId);

    // For when the document lets its trees go. The host can bring that about in the middle of a build, which
    // then ends with E_ABORT before it touches the document again.
    void close() noexcept { document_ = nullptr; }
    void requireOpen() const { require(document_, E_ABORT); }

    IQorDocument* document() const;
    const Ptr<IModel>& model() const { return model_; }

    double lastModified() const;
    double subsitesLastModified() const;
    Element meta() const;
    Element site(const Bstr& lang) const;
    // The date of the last change in a site, which may be null: its own when it has one, else the document's.
    double referenceDate(const Element& site) const;

    Definition definitionOf(const Element& element) const;
    // With a temporary id. Each element made here is recorded until it is released.
    Element create(const Bstr& name) const;
    // The one way out of the document's ids, which would otherwise hold an element for as long as the
    // document is loaded: the element and all that is below it, of what was made here and is not kept.
    void release(const Element& top, const std::function<bool(const Element&)>& keeps = {}) const;
    // Everything made here, for when the trees are dropped.
    void releaseAll() const;

    Bstr label(const Ptr<ITocEntry>& entry, const Element& element) const;
    void writeBlockAttributes(const Element& block, const Ptr<ITocEntry>& entry,
                              const Element& element) const;

private:
    std::optional<Bstr> evaluate(const Bstr& expression, const Element& element) const;

    void releaseOne(const Element& element) const;

    IQorDocument* document_;
    ForgetId forgetId_;
    Ptr<IModel> model_;
    // Bookkeeping of create(), which the builders see as const.
    mutable ElementMap<bool> made_;
};

// Both take a null definition.
Ptr<ITocEntry> tocEntryOf(const Definition& definition, const Bstr& tocName);
// The date of the last change at or below an element, when its definition says that the host keeps one.
std::optional<double> dateOf(const Element& element, const Definition& definition);

}  // namespace vantrel::toc
