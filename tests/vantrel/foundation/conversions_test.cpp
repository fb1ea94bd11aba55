/*
 * Checks small conversions in tables of input and expected result: URLs to paths, hexadecimal
 * text, checksums and the bit masks of media names. Only the media test builds up state, as each
 * new name takes the next free bit for good, so its lines depend on their order.
 */
#include "vantrel/foundation/conversions.h"

#include "tests/support/temp_directory.h"
#include "tests/support/testing.h"
#include "vantrel/foundation/checksum.h"
#include "vantrel/foundation/media.h"

namespace vantrel {
namespace {

TEST(Conversions, UrlToPath) {
    // Escapes such as %20 are left alone, a host gets no leading backslashes, and a bare scheme
    // with nothing after it is treated like any other text.
    const std::pair<const wchar_t*, const wchar_t*> cases[] = {
        {L"file:///C:/a/b%20c.xml", L"C:\\a\\b%20c.xml"},
        {L"FILE://host/share", L"host\\share"},
        {L"c:/x", L"c:\\x"},
        {L"file://", L"file:\\\\"},
    };
    for (const auto& [url, path] : cases) EXPECT_EQ(urlToPath(url), path);
}

TEST(Conversions, Hexadecimal) {
    EXPECT_EQ(formatHex8(255), L"000000ff");
    EXPECT_EQ(formatHex4(0xFFFE), L"fffe");
    // Leading blanks are skipped and reading stops at the first other character, so " \t12zz" is
    // 0x12, or 18. More than 32 bits give 0, but leading zeros do not count towards that.
    const std::pair<const wchar_t*, std::uint32_t> cases[] = {
        {L"fF", 255},      {L" \t12zz", 18},   {L"zz", 0},    {L"", 0}, {L"ffffffff", 0xFFFFFFFF},
        {L"100000001", 0}, {L"0000000001", 1}, {L"0x1f", 31},
    };
    for (const auto& [text, value] : cases) EXPECT_EQ(parseHex(text), value) << text;
}

TEST(Conversions, FileExistsTakesAnyName) {
    const test::TempDirectory directory;
    const std::wstring file = directory.write(L"\u65E5\u672C.xml", "");
    EXPECT_TRUE(fileExists(file, true));
    SetFileAttributesW(file.c_str(), FILE_ATTRIBUTE_READONLY);
    EXPECT_TRUE(fileExists(file, false));
    // The second argument asks for a file that can be written.
    EXPECT_FALSE(fileExists(file, true));
    EXPECT_FALSE(fileExists(file + L"x", false));
    // A read-only file could not be deleted with its directory.
    SetFileAttributesW(file.c_str(), FILE_ATTRIBUTE_NORMAL);
}

TEST(Checksum, MatchesStoredValues) {
    EXPECT_EQ(stringChecksum(L""), 0U);
    EXPECT_EQ(stringChecksum(L"abc"), 0x15E5F189U);
}

TEST(Media, NamesGetBitsInOrderOfFirstUseUpToThirtyTwo) {
    // Takes b as bit 0 and a as bit 1, so 1 + 2 = 3. This needs names that nobody in the process
    // has used before.
    EXPECT_EQ(mediasToMask(L" b  a "), 3U);
    // Case matters, so B is a new name with bit 2, and 2 + 4 = 6.
    EXPECT_EQ(mediasToMask(L"a B"), 6U);
    EXPECT_EQ(maskToMedias(3), Bstr(L"b a"));
    // Bit 8 has no name yet and gives an empty one after the space.
    EXPECT_EQ(maskToMedias(0x101), Bstr(L"b "));
    EXPECT_EQ(maskToMedias(0), Bstr());
    EXPECT_FALSE(maskToMedias(allMedias));

    // Together with b, a and B these names use up all 32 bits, so "more" below finds none, while
    // known names still work.
    for (int index = 3; index < 32; ++index) EXPECT_EQ(mediaNameToIndex(std::to_wstring(index)), index);
    EXPECT_FAILS(mediasToMask(L"a more"), tooManyMedias);
    EXPECT_EQ(mediasToMask(L"31 b"), 0x80000001U);
}

}  // namespace
}  // namespace vantrel
