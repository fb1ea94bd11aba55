// Media names get bits in the order the process first meets them, so that a set of media is one mask.
#pragma once

#include <cstdint>
#include <optional>

#include "vantrel/foundation/interfaces.h"

namespace vantrel {

using MediasMask = std::uint32_t;
inline constexpr MediasMask allMedias = 0xFFFFFFFF;
inline constexpr std::size_t maxMedias = 32;

// These three register a new name. The 33rd fails with this code.
inline constexpr HRESULT tooManyMedias = HRESULT_FROM_WIN32(ERROR_TOO_MANY_NAMES);
std::uint8_t mediaNameToIndex(const Bstr& name);
MediasMask mediaNameToBit(const Bstr& name);
MediasMask mediasToMask(std::wstring_view names);

// The names, separated by blanks; nothing for all media, and a null string for none.
std::optional<Bstr> maskToMedias(MediasMask mask);

}  // namespace vantrel
