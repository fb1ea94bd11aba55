#include "vantrel/foundation/media.h"

#include "vantrel/foundation/conversions.h"

namespace vantrel {
namespace {

// A name's place is its bit. Masks are kept all over, so no name is ever forgotten.
std::vector<Bstr> mediaRegistry;

}  // namespace

std::uint8_t mediaNameToIndex(const Bstr& name) {
    const std::size_t index = std::ranges::find(mediaRegistry, name) - mediaRegistry.begin();
    require(index < maxMedias, tooManyMedias);
    if (index == mediaRegistry.size()) mediaRegistry.push_back(name);
    return static_cast<std::uint8_t>(index);
}

MediasMask mediaNameToBit(const Bstr& name) { return MediasMask{1} << mediaNameToIndex(name); }

MediasMask mediasToMask(std::wstring_view names) {
    MediasMask mask = 0;
    for (const std::wstring& name : splitString(names, L' ')) mask |= mediaNameToBit(name);
    return mask;
}

std::optional<Bstr> maskToMedias(MediasMask mask) {
    if (mask == allMedias) return std::nullopt;
    if (mask == 0) return Bstr();
    std::wstring names;
    for (std::size_t index = 0; index < maxMedias; ++index) {
        if (!(mask >> index & 1)) continue;
        if (!names.empty()) names += L' ';
        if (index < mediaRegistry.size()) names += mediaRegistry[index];
    }
    return names;
}

}  // namespace vantrel
