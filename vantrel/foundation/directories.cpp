#include "vantrel/foundation/directories.h"

#include <algorithm>

#include "platform/com/bstr.h"
#include "vantrel/foundation/conversions.h"
#include "vantrel/foundation/files.h"

namespace vantrel {
namespace {

constexpr auto npos = std::wstring_view::npos;

// Windows looks only at what precedes the first dot, without its trailing blanks.
bool isDeviceName(std::wstring_view name) {
    std::wstring stem = toLowerCase(name.substr(0, name.find(L'.')));
    stem.erase(stem.find_last_not_of(L' ') + 1);
    if (stem.size() == 4 && (stem.starts_with(L"com") || stem.starts_with(L"lpt"))) {
        return std::wstring_view(L"0123456789\u00B9\u00B2\u00B3").find(stem[3]) != npos;
    }
    constexpr std::wstring_view devices[] = {L"con", L"prn", L"aux", L"nul", L"conin$", L"conout$"};
    return std::ranges::count(devices, stem) > 0;
}

bool isSeparator(wchar_t unit) { return unit == L'\\' || unit == L'/'; }

// "C:\" and what follows it.
bool startsWithDriveRoot(std::wstring_view path) {
    if (path.size() < 3) return false;
    const wchar_t drive = path[0] | 0x20;
    return drive >= L'a' && drive <= L'z' && path[1] == L':' && isSeparator(path[2]);
}

// "server\share" and what follows it.
bool startsWithShare(std::wstring_view path) {
    const std::size_t separator = std::ranges::find_if(path, isSeparator) - path.begin();
    return separator > 0 && separator + 1 < path.size() && !isSeparator(path[separator + 1]);
}

struct Entry {
    std::wstring name;
    bool isDirectory;
};

std::vector<Entry> entriesOf(const std::wstring& directory, std::wstring_view pattern = L"*") {
    std::vector<Entry> entries;
    WIN32_FIND_DATAW found;
    const HANDLE search = FindFirstFileW(joinPath(directory, pattern).c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) return entries;
    const com::Finally close([&] { FindClose(search); });
    do {
        const std::wstring name = found.cFileName;
        if (name == L"." || name == L"..") continue;
        entries.push_back({name, (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0});
    } while (FindNextFileW(search, &found));
    return entries;
}

void clearReadOnly(const std::wstring& path) {
    const DWORD attributes = GetFileAttributesW(path.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && attributes & FILE_ATTRIBUTE_READONLY) {
        SetFileAttributesW(path.c_str(), attributes & ~FILE_ATTRIBUTE_READONLY);
    }
}

}  // namespace

bool leadsOutOfDirectory(std::wstring_view name) {
    // Windows drops trailing blanks, so they do not make dots harmless.
    const bool onlyDots = name.starts_with(L'.') && name.find_first_not_of(L". ") == npos;
    return onlyDots || name.find_first_of(L"\\/:") != npos;
}

bool isPlainName(std::wstring_view name) {
    const auto isControl = [](wchar_t unit) { return unit < L' '; };
    return !name.empty() && !leadsOutOfDirectory(name) && name.find_first_of(L"*?\"<>|") == npos &&
           std::ranges::none_of(name, isControl) && !name.ends_with(L'.') && !name.ends_with(L' ') &&
           !isDeviceName(name);
}

bool sameFileName(std::wstring_view a, std::wstring_view b) {
    return CompareStringOrdinal(a.data(), a.size(), b.data(), b.size(), TRUE) == CSTR_EQUAL;
}

bool needsSeparator(std::wstring_view path) { return !path.empty() && !isSeparator(path.back()); }

std::wstring joinPath(std::wstring_view directory, std::wstring_view name) {
    return com::concat(directory, needsSeparator(directory) ? L"\\" : L"", name);
}

bool isInside(const std::wstring& file, const std::wstring& directory) {
    if (file.empty()) return false;
    std::wstring ancestor = literalPath(file);
    while (!isVolumeRoot(ancestor)) {
        ancestor.erase(ancestor.rfind(L'\\', ancestor.size() - 2) + 1);
        if (sameFile(ancestor, directory)) return true;
    }
    return false;
}

bool isFullPath(std::wstring_view path) {
    if (path.starts_with(LR"(\\?\)") || path.starts_with(LR"(\\.\)")) {
        const std::wstring_view device = path.substr(4);
        constexpr std::wstring_view share = LR"(UNC\)";
        return startsWithDriveRoot(device) || (equalsIgnoringCase(device.substr(0, share.size()), share) &&
                                               startsWithShare(device.substr(share.size())));
    }
    if (path.size() >= 2 && isSeparator(path[0]) && isSeparator(path[1]))
        return startsWithShare(path.substr(2));
    return startsWithDriveRoot(path);
}

bool isVolumeRoot(const std::wstring& path) {
    // Either "\\?\C:\" or "\\?\UNC\server\share\".
    const std::wstring full = joinPath(literalPath(path), L"");
    return std::ranges::count(full, L'\\') <= (full.starts_with(LR"(\\?\UNC\)") ? 6 : 4);
}

bool ensureDirectory(const std::wstring& path) {
    if (CreateDirectoryW(path.c_str(), nullptr)) return true;
    if (GetLastError() != ERROR_ALREADY_EXISTS) com::failWithLastError();
    const DWORD attributes = GetFileAttributesW(path.c_str());
    com::require(attributes != INVALID_FILE_ATTRIBUTES && attributes & FILE_ATTRIBUTE_DIRECTORY,
                 HRESULT_FROM_WIN32(ERROR_DIRECTORY));
    return false;
}

namespace {

std::vector<std::wstring> namesOf(const std::wstring& path, bool directories,
                                  std::wstring_view pattern = L"*") {
    std::vector<std::wstring> names;
    for (Entry& entry : entriesOf(path, pattern)) {
        if (entry.isDirectory == directories) names.push_back(std::move(entry.name));
    }
    return names;
}

}  // namespace

std::vector<std::wstring> subdirectoriesOf(const std::wstring& path) { return namesOf(path, true); }
std::vector<std::wstring> filesOf(const std::wstring& path, std::wstring_view pattern) {
    return namesOf(path, false, pattern);
}

void deleteDirectoryTree(const std::wstring& path) {
    // Each directory comes after its parent, so going backwards removes the deepest first.
    std::vector<std::wstring> directories;
    if (!isLink(path)) directories.push_back(path);
    for (std::size_t next = 0; next < directories.size(); ++next) {
        for (const Entry& entry : entriesOf(directories[next])) {
            const std::wstring child = joinPath(directories[next], entry.name);
            if (!entry.isDirectory) {
                clearReadOnly(child);
                DeleteFileW(child.c_str());
            } else if (!isLink(child)) {
                directories.push_back(child);
            }
        }
    }
    for (; !directories.empty(); directories.pop_back()) {
        clearReadOnly(directories.back());
        RemoveDirectoryW(directories.back().c_str());
    }
}

}  // namespace vantrel
