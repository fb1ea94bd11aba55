/*
 * Keeps a set of files on disk and tells what a test did to them. seen_ is what the disk held at
 * the last look and expected_ what reset() put there. reset() writes only the differences from
 * seen_, and changes() reads the disk again, so it has to run before a reset() that should undo a
 * test's writes.
 */
#include "tests/vantrel/module/site_copy.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace vantrel {
namespace {

constexpr std::wstring_view preview = L"site/preview/";

// A directory becomes a name with "/" at its end and no content. Files are read as binary, so that
// line ends compare byte for byte.
Files filesBelow(const fs::path& root) {
    Files files;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root)) {
        const std::wstring name = entry.path().lexically_relative(root).generic_wstring();
        if (entry.is_directory()) {
            files[name + L"/"];
        } else {
            std::ostringstream bytes;
            bytes << std::ifstream(entry.path(), std::ios::binary).rdbuf();
            files[name] = bytes.str();
        }
    }
    return files;
}

// Takes new and altered files from after, and adds those that are gone with empty content. From
// {a:1, b:2} to {b:3, c:4} it gives a without content, b:3 and c:4.
Files differences(const Files& before, const Files& after) {
    Files different;
    std::ranges::set_difference(after, before, std::inserter(different, different.end()));
    for (const auto& [name, content] : before) {
        if (!after.contains(name)) different[name];
    }
    return different;
}

}  // namespace

Files filesOf(Sample sample) {
    const fs::path sources = SOURCE_DIRECTORY;
    Files files =
        sample == Sample::everything ? filesBelow(sources / "tests/vantrel/module/everything") : Files();
    // merge() keeps names that are already there, so the files of `everything` win over the
    // bakery's.
    files.merge(filesBelow(sources / "examples/bakery"));
    // Something to lose, for a cleaning of the previews that goes astray.
    files[L"site/pictures/"];
    return files;
}

SiteCopy::SiteCopy(const Files& files) {
    fs::current_path(directory_.path());
    reset(files);
}

SiteCopy::~SiteCopy() {
    // The directory must be left before directory_ is destroyed, since Windows does not delete a
    // current directory. A destructor must not throw, so an error is dropped.
    std::error_code ignored;
    fs::current_path(formerDirectory_, ignored);
}

std::wstring SiteCopy::path(std::wstring_view name) const {
    return name.empty() ? directory_.path() : directory_.path(name);
}

// The names come sorted, so a directory is made or removed before the files in it; removing a file
// that went with it does no harm.
void SiteCopy::reset(const Files& files) {
    for (const auto& [name, content] : differences(seen_, files)) {
        if (!files.contains(name)) {
            fs::remove_all(path(name));
        } else if (name.ends_with(L'/')) {
            fs::create_directories(path(name));
        } else {
            directory_.write(name, content);
        }
    }
    expected_ = seen_ = files;
}

Files SiteCopy::changes() {
    // seen_ keeps the previews too, so that the next reset() removes them, although they are not
    // reported.
    seen_ = filesBelow(path());
    Files changed = differences(expected_, seen_);
    std::erase_if(changed, [](const auto& file) { return file.first.starts_with(preview); });
    return changed;
}

}  // namespace vantrel
