#include "vantrel/documents/preview_directories.h"

#include "vantrel/foundation/conversions.h"
#include "vantrel/foundation/directories.h"
#include "vantrel/foundation/files.h"

namespace vantrel {
namespace {

constexpr std::wstring_view reservedEverywhere[] = {L"qor_misc", L"qor_icons", L"qor_album"};
constexpr std::wstring_view reservedAtRoot[] = {L"qor_admin", L"qor_resource", L"qor_common"};

template <class Names>
bool holdsName(const Names& names, std::wstring_view name) {
    return std::ranges::any_of(names, [&](std::wstring_view each) { return sameFileName(each, name); });
}

// A directory as it should be. A zone and a language of one name share theirs, and keep each other's.
class Plan {
public:
    explicit Plan(const Zones& zones) {
        for (const auto& [zone, langs] : zones) {
            (zone == defaultZone ? *this : child(zone)).holdLanguages(langs);
        }
    }

    // True when a directory was made. Nothing is deleted in or below a directory that is not ours to clean.
    bool carryOut(const std::wstring& path, bool clean) const {
        const std::vector<std::wstring> present = subdirectoriesOf(path);
        for (const std::wstring& name : present) {
            if (clean && !keeps(name)) deleteDirectoryTree(joinPath(path, name));
        }
        bool made = false;
        for (const Plan& child : children_) {
            const std::wstring childPath = joinPath(path, child.name_);
            // One that is not listed is either new or another directory under its short name.
            const bool ours =
                holdsName(present, child.name_) && !isReserved(child.name_) && !isLink(childPath);
            // A directory that cannot be made is skipped with its content.
            ignoreFailure([&] {
                made |= ensureDirectory(childPath);
                made |= child.carryOut(childPath, clean && ours);
            });
        }
        return made;
    }

private:
    explicit Plan(std::wstring name) : name_(std::move(name)) {}

    Plan& child(const std::wstring& name) {
        require(isPlainName(name), E_INVALIDARG);
        for (Plan& existing : children_) {
            if (sameFileName(existing.name_, name)) return existing;
        }
        return children_.emplace_back(Plan(name));
    }

    void holdLanguages(const Languages& langs) {
        firstLang_ = langs.front();
        for (const std::wstring& lang : langs) {
            if (lang != firstLang_) child(lang);
        }
    }

    bool isReserved(std::wstring_view name) const {
        return holdsName(reservedEverywhere, name) || (name_.empty() && holdsName(reservedAtRoot, name));
    }

    bool keeps(std::wstring_view name) const {
        // The first language's old directory is recognised, and so deleted, only by a name in lower case.
        const bool sparedLanguage = equalsIgnoringCase(name, firstLang_) && toLowerCase(name) != firstLang_;
        return sparedLanguage || isReserved(name) || std::ranges::any_of(children_, [&](const Plan& child) {
                   return sameFileName(child.name_, name);
               });
    }

    std::wstring name_;  // empty for the root
    std::wstring firstLang_;
    std::vector<Plan> children_;
};

}  // namespace

std::wstring previewPathOf(std::wstring_view root, std::wstring_view zone, std::wstring_view lang,
                           std::wstring_view firstLang) {
    std::wstring path(root);
    bool separate = needsSeparator(root);
    const auto append = [&](std::wstring_view name) {
        require(!leadsOutOfDirectory(name), E_INVALIDARG);
        if (std::exchange(separate, true)) path += L'\\';
        path += name;
    };
    if (zone != defaultZone) append(zone);
    if (lang != firstLang) append(lang);
    return path;
}

bool PreviewDirectories::prepare(const std::wstring& root, const Zones& zones,
                                 const std::wstring& documentFile) {
    if (preparedRoots_.contains(root)) return false;
    const Plan plan(zones);
    bool made = ensureDirectory(root);
    // Without a site nothing says what is stale; and around the document, or at the top of a drive, the other
    // directories are not old previews.
    const bool clean = !zones.empty() && !isInside(documentFile, root) && !isVolumeRoot(root);
    // A literal path keeps "old." from being taken for "old".
    made |= plan.carryOut(literalPath(root), clean);
    preparedRoots_.insert(root);
    return made;
}

}  // namespace vantrel
