#include "vantrel/foundation/checksum.h"

#include <bit>

namespace vantrel {
namespace {

constexpr std::uint32_t checksumTable[16] = {
    0x092B4D6F, 0x6F0924DB, 0xA5183C7E, 0x5C7E183A, 0x4D692F0B, 0x42F0BD69, 0x1C7E83A5, 0xAC15387E,
    0x4D6F092B, 0x624F09DB, 0x3A518C7E, 0x83A5C7E1, 0x6924DF0B, 0x4F0BD269, 0x13AC7E85, 0xA53C187E,
};

std::uint32_t unitChecksum(std::uint16_t unit) {
    std::uint32_t sum = 0;
    for (int bit = 0; bit < 16; ++bit) {
        if (unit >> bit & 1) sum ^= checksumTable[bit];
    }
    return sum;
}

std::uint32_t mixChecksum(std::uint32_t sum, std::uint32_t word) {
    for (int bit = 1; bit < 32; ++bit) {
        if (word >> bit & 1) sum = std::rotl(sum, bit);
    }
    return sum ^ word;
}

}  // namespace

std::uint32_t stringChecksum(std::wstring_view text) {
    std::uint32_t sum = 0;
    for (const wchar_t unit : text) sum = mixChecksum(sum, unitChecksum(unit));
    return sum;
}

}  // namespace vantrel
