// Making, listing and deleting directories, and the names that are safe to do it with.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vantrel {

// Appended to a path, the name would not stay below it.
bool leadsOutOfDirectory(std::wstring_view name);
// Windows takes the name, as written, for one entry of a directory.
bool isPlainName(std::wstring_view name);
// As the file system compares.
bool sameFileName(std::wstring_view a, std::wstring_view b);

bool needsSeparator(std::wstring_view path);
std::wstring joinPath(std::wstring_view directory, std::wstring_view name);

// The file lies in the directory, at any depth.
bool isInside(const std::wstring& file, const std::wstring& directory);
// The path begins with its drive or share, so that no current directory can change where it leads:
// "C:\dir" or "\\server\share\dir", also behind "\\?\" or "\\.\" ("\\?\UNC\server\share\dir").
bool isFullPath(std::wstring_view path);
// The top directory of a drive or of a network share.
bool isVolumeRoot(const std::wstring& path);

// True when the directory is new; fails when it can be neither made nor found.
bool ensureDirectory(const std::wstring& path);
std::vector<std::wstring> subdirectoriesOf(const std::wstring& path);
// The names of the files that the pattern's wildcards match, or their short names do.
std::vector<std::wstring> filesOf(const std::wstring& path, std::wstring_view pattern);
// Deletes whatever it can, read-only or not. A link to a directory is left alone, with all behind it.
void deleteDirectoryTree(const std::wstring& path);

}  // namespace vantrel
