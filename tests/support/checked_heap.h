// The allocator of checked builds, for a target without AddressSanitizer. A freed block is poisoned and
// held back: a read through a stale pointer finds garbage, and a write through one is noticed.
#pragma once

#include <cstddef>

namespace checked_heap {

// Ends the process if a block that is being held back has been written to.
void verify();

// Bytes allocated by this module and not yet freed.
std::size_t liveBytes();

// Blocks in use in all the heaps of the process, so of every DLL and of BSTRs too, less those held back.
std::size_t liveBlocksInProcess();

// OLE keeps freed strings for later, which would look like growth.
void stopCachingStrings();

}  // namespace checked_heap
