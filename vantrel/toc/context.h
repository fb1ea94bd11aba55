#pragma once

#include "vantrel/toc/subsites.h"
#include "vantrel/toc/visibility_cache.h"

namespace vantrel::toc {

// What the trees of one document share.
struct Context {
    Context(IQorDocument& document, ForgetId forgetId) : source(document, std::move(forgetId)) {}
    Context(const Context&) = delete;
    Context& operator=(const Context&) = delete;

    Source source;
    Subsites subsites{source};
    VisibilityCache visibility{source};

    bool attached = true;    // Off while the document is being written.
    bool maskMedias = true;  // The form of `medias` in the first-generation local TOCs.
    int runningBuilds = 0;
};

}  // namespace vantrel::toc
