#pragma once

namespace xmldom {

// Hands the core the C library's conversions of its code pages, once.
void useIconvCodePages();

}  // namespace xmldom
