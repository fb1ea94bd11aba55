#include "vantrel/documents/file_replacement.h"

#include <algorithm>
#include <optional>

#include "platform/com/error.h"
#include "vantrel/foundation/conversions.h"
#include "vantrel/foundation/directories.h"

namespace vantrel {
namespace {

void checkWin32(BOOL succeeded) {
    if (!succeeded) com::failWithLastError();
}

void writeAt(const FileHandle& file, std::size_t offset, std::string_view bytes) {
    checkWin32(SetFilePointerEx(file.get(), {.QuadPart = offset}, nullptr, FILE_BEGIN));
    while (!bytes.empty()) {
        DWORD written = 0;
        checkWin32(WriteFile(file.get(), bytes.data(), bytes.size(), &written, nullptr));
        com::require(written > 0, HRESULT_FROM_WIN32(ERROR_DISK_FULL));
        bytes.remove_prefix(written);
    }
}

void truncate(const FileHandle& file, LONGLONG size) {
    checkWin32(SetFilePointerEx(file.get(), {.QuadPart = size}, nullptr, FILE_BEGIN) &&
               SetEndOfFile(file.get()));
}

// A network drive tells of a full disk only now.
void flush(const FileHandle& file) { checkWin32(FlushFileBuffers(file.get())); }

void writeInPlace(const FileHandle& file, std::string_view bytes) {
    LARGE_INTEGER oldSize;
    FILETIME oldTime;
    checkWin32(file && GetFileSizeEx(file.get(), &oldSize) &&
               GetFileTime(file.get(), nullptr, nullptr, &oldTime));
    const auto overlap = static_cast<std::size_t>(std::min<LONGLONG>(oldSize.QuadPart, bytes.size()));

    // With a new time, a half-written file would pass for someone's change and be read over the good content.
    com::Finally restoreTime([&] { SetFileTime(file.get(), nullptr, nullptr, &oldTime); });
    // The part that needs new room goes first: a full disk then finds the old content untouched.
    com::Finally restoreSize([&] { truncate(file, oldSize.QuadPart); });
    writeAt(file, overlap, bytes.substr(overlap));
    flush(file);
    restoreSize.dismiss();

    writeAt(file, 0, bytes.substr(0, overlap));
    truncate(file, bytes.size());
    flush(file);
    restoreTime.dismiss();
}

// The file itself where the path names a link, which a swap would cut.
std::wstring resolvedPath(const std::wstring& path, const FileHandle& file) {
    return isLink(path) ? finalPath(file) : literalPath(path);
}

// The longest name that the file's volume takes, or the usual one when it does not say.
std::size_t longestNameOn(const FileHandle& file) {
    DWORD longest = 0;
    const bool known =
        GetVolumeInformationByHandleW(file.get(), nullptr, 0, nullptr, &longest, nullptr, nullptr, 0);
    return known ? longest : 255;
}

// The temporaries of a file are named after it, so that a save finds what a killed one left and nothing of
// another file's: "~", the file's name, "-", a number and ".tmp". The number has no "-", so no two files
// share a temporary. Where the file system takes no such name, the file's name is cut short and "~" stands
// for the "-"; as no other file's temporary can end in "~" and a number, nothing else is taken for one of
// those, but neither can they be told as this file's.
class Temporaries {
public:
    Temporaries(const std::wstring& path, std::size_t longestName)
        : directory_(path.substr(0, path.rfind(L'\\') + 1)),
          stem_(L"~" + path.substr(directory_.size())),
          shortStem_(L"~" + cut(path.substr(directory_.size()), shortNameLength)),
          longestName_(longestName) {}

    // Makes a file or link of a name that nothing has yet, the long form first. None when the file system
    // takes neither, and GetLastError() then tells why.
    template <class Make>
    std::optional<std::wstring> make(const Make& makeAt) const {
        DWORD refusal = ERROR_FILENAME_EXCED_RANGE;
        for (const auto& [stem, separator] : {std::pair(&stem_, L'-'), std::pair(&shortStem_, L'~')}) {
            for (std::uint32_t attempt = 0;; ++attempt) {
                const std::wstring name = *stem + separator + std::to_wstring(attempt) + L".tmp";
                if (name.size() > longestName_) break;
                if (fileExists(directory_ + name, false)) continue;
                if (makeAt(directory_ + name)) return directory_ + name;
                refusal = GetLastError();
                // Another save may have taken it in the meantime; any other refusal is the name's.
                if (refusal != ERROR_FILE_EXISTS && refusal != ERROR_ALREADY_EXISTS) break;
            }
        }
        SetLastError(refusal);
        return std::nullopt;
    }

    // One that another save still has open stays.
    void removeStale() const {
        for (const std::wstring& name : filesOf(directory_, stem_ + L"-*.tmp")) {
            if (isOurs(name)) DeleteFileW((directory_ + name).c_str());
        }
    }

private:
    // With a number and ".tmp", short enough for a file system that counts 255 bytes of UTF-8, where a unit
    // takes 3 bytes at most.
    static constexpr std::size_t shortNameLength = 32;

    // Whole characters only.
    static std::wstring cut(std::wstring name, std::size_t length) {
        if (name.size() > length) name.resize(IS_HIGH_SURROGATE(name[length - 1]) ? length - 1 : length);
        return name;
    }

    bool isOurs(std::wstring_view name) const {
        if (name.size() <= stem_.size() + 5 || !sameFileName(name.substr(0, stem_.size()), stem_) ||
            name[stem_.size()] != L'-' || !name.ends_with(L".tmp")) {
            return false;
        }
        const std::wstring_view number = name.substr(stem_.size() + 1, name.size() - stem_.size() - 5);
        return !number.empty() &&
               std::ranges::all_of(number, [](wchar_t unit) { return unit >= L'0' && unit <= L'9'; });
    }

    std::wstring directory_;
    std::wstring stem_;
    std::wstring shortStem_;
    std::size_t longestName_;
};

// False when the file is in use and still as it was.
bool replaceFile(const std::wstring& path, const std::wstring& replacement) {
    if (ReplaceFileW(path.c_str(), replacement.c_str(), nullptr, REPLACEFILE_IGNORE_MERGE_ERRORS, nullptr,
                     nullptr)) {
        return true;
    }
    const DWORD error = GetLastError();
    // A swap that stopped half way has already taken the old file away.
    if (!fileExists(path, false) && MoveFileW(replacement.c_str(), path.c_str())) return true;
    com::require(error == ERROR_SHARING_VIOLATION || error == ERROR_ACCESS_DENIED ||
                     error == ERROR_UNABLE_TO_REMOVE_REPLACED,
                 HRESULT_FROM_WIN32(error));
    return false;
}

bool canBeRenamed(const std::wstring& path) { return openFile(path, DELETE, OPEN_EXISTING) != nullptr; }

void discard(const std::wstring& temporary, const std::wstring& path) {
    // Should the file be gone, this is the only copy.
    if (fileExists(path, false)) DeleteFileW(temporary.c_str());
}

// ReplaceFileW hands the file's permissions and attributes on, but between its two renames the name is
// missing. So it works on a second name of the file, which one rename then puts over the first.
bool swapIn(const std::wstring& path, const std::wstring& replacement, const Temporaries& temporaries) {
    if (!canBeRenamed(path)) return false;
    const std::optional<std::wstring> alias = temporaries.make(
        [&](const std::wstring& name) { return CreateHardLinkW(name.c_str(), path.c_str(), nullptr); });
    if (!alias) return replaceFile(path, replacement);
    const com::Finally cleanUp([&] { discard(*alias, path); });
    if (!replaceFile(*alias, replacement)) return false;
    return MoveFileExW(alias->c_str(), path.c_str(), MOVEFILE_REPLACE_EXISTING) || replaceFile(path, *alias);
}

}  // namespace

void replaceFileContent(const std::wstring& path, FileHandle target, std::string_view bytes) {
    const std::wstring file = resolvedPath(path, target);
    const Temporaries temporaries(file, longestNameOn(target));
    temporaries.removeStale();
    FileHandle output;
    const std::optional<std::wstring> replacement = temporaries.make([&](const std::wstring& name) {
        output = openFile(name, GENERIC_WRITE, CREATE_NEW);
        return output != nullptr;
    });
    // Where the directory takes no new file, or the volume no name that would do.
    if (!replacement) {
        checkWin32(GetLastError() == ERROR_ACCESS_DENIED || GetLastError() == ERROR_FILENAME_EXCED_RANGE);
        return writeInPlace(target, bytes);
    }

    const com::Finally cleanUp([&] {
        output.reset();
        discard(*replacement, file);
    });
    writeAt(output, 0, bytes);
    flush(output);
    output.reset();
    target.reset();
    if (!swapIn(file, *replacement, temporaries)) writeInPlace(openForWriting(file), bytes);
}

}  // namespace vantrel
