#pragma once

#include <cstdint>
#include <string_view>

namespace vantrel {

// Documents store values made from this: the table and the mixing are part of the file format.
std::uint32_t stringChecksum(std::wstring_view text);

}  // namespace vantrel
