// Generated files to measure with.
#pragma once

#include <set>

#include "tests/support/temp_directory.h"
#include "vantrel/foundation/interfaces.h"

namespace vantrel::bench {

inline constexpr int elementsOfLargeSite = 100'000;
inline constexpr int definitionsPerComponent = 50;
inline constexpr int attributesPerDefinition = 10;

// item(0) + item(1) + ...
std::wstring repeated(int count, const std::function<std::wstring(int index)>& item);
std::wstring numbered(std::wstring_view stem, int index);

// A component called N has the prefix N and the namespace "urn:N".
void writeComponent(const test::TempDirectory& directory, const std::wstring& name, const std::wstring& body,
                    const std::set<std::wstring>& used = {});
// "core" has the simple type of every attribute.
void writeCore(const test::TempDirectory& directory);
// A component of definitions d0, d1 ..., each based on its namesake in the base component, if there is one.
void writeDefinitions(const test::TempDirectory& directory, const std::wstring& name,
                      const std::wstring& base);

// A site in English, of elements in "urn:pages". Returns the file's path.
std::wstring writeSite(const test::TempDirectory& directory, const std::wstring& body);
// The qor:id of an element of the body.
std::wstring idOf(int index);
// One list of elements, each of about 50 bytes: an id, the attribute "a" and a text.
std::wstring writeFlatSite(const test::TempDirectory& directory, int elements);

}  // namespace vantrel::bench
