// An application and its site on disk, for tests that use them over and over.
#pragma once

#include <filesystem>
#include <map>

#include "tests/support/temp_directory.h"

namespace vantrel {

// Contents by relative name, with "/". The name of a directory ends in one.
using Files = std::map<std::wstring, std::string>;

enum class Sample {
    bakery,
    // The bakery with a component, a theme and a home page that use the whole vocabulary, and whose
    // mistakes draw every warning and alert.
    everything,
};

Files filesOf(Sample sample);

// Also the current directory for as long as it lives, so that a stray relative path shows.
class SiteCopy {
public:
    explicit SiteCopy(const Files& files);
    ~SiteCopy();

    std::wstring path(std::wstring_view name = {}) const;

    // Makes the directory hold these files and nothing else. Undoes only what changes() has seen.
    void reset(const Files& files);

    // What has been written or made since, outside the preview directory. What is gone has no content.
    Files changes();

private:
    test::TempDirectory directory_;
    std::filesystem::path formerDirectory_ = std::filesystem::current_path();
    Files expected_;
    Files seen_;
};

}  // namespace vantrel
