// Visibility imposed on the blocks of a second-generation global TOC from outside their subsite. A block
// keeps its own values in `_medias` and `_hidden` while they are overridden, so it can be given other ones.
#pragma once

#include "vantrel/toc/blocks.h"

namespace vantrel::toc {

// On the block alone.
void impose(const Element& block, Visibility imposed);

// A block that is restricted by this passes the restriction on to its children.
void applyInherited(const Element& block, Visibility imposed);

// For a block whose `medias` and `hidden` have just been given their own values.
void forgetImposed(const Element& block);

}  // namespace vantrel::toc
