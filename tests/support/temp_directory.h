#pragma once

#include <string>
#include <string_view>

namespace test {

// A directory of its own for one test, removed with all it holds. Names are relative and may use "/".
class TempDirectory {
public:
    TempDirectory();
    TempDirectory(const TempDirectory&) = delete;
    TempDirectory& operator=(const TempDirectory&) = delete;
    ~TempDirectory();

    const std::wstring& path() const { return path_; }
    std::wstring path(std::wstring_view name) const;

    // Makes the directories on the way, and returns the file's path.
    std::wstring write(std::wstring_view name, std::string_view bytes) const;
    std::string read(std::wstring_view name) const;
    bool exists(std::wstring_view name) const;

private:
    std::wstring path_;
};

}  // namespace test
