#pragma once

#include "vantrel/toc/languages_list.h"
#include "vantrel/toc/media_toc.h"
#include "vantrel/toc/new_global_toc.h"
#include "vantrel/toc/subsites_tree.h"

namespace vantrel {

// The trees that one document generates under its qor:meta. Each is made on its first request and refreshed
// by later ones. A request runs host code, so the caller keeps both the manager and the document alive.
class TocManager {
public:
    // Calls no host code: requireSubsiteFlags() comes next, once the document can hand this manager out.
    TocManager(IQorDocument& document, toc::ForgetId forgetId) : context_(document, std::move(forgetId)) {}

    // For when the document lets the manager go. A request that is still running ends with E_ABORT.
    void close() noexcept { context_.source.close(); }

    // Around a save, so that no generated tree reaches the file.
    void detachAll();
    void reattachAll();
    // For when the document lets the trees go: it forgets their blocks.
    void forgetAll();

    void requireSubsiteFlags() { context_.subsites.requireFlags(); }
    void loadSubsiteFlags() { context_.subsites.loadFlags(); }
    bool maskMedias() const { return context_.maskMedias; }
    void setMaskMedias(bool on) { context_.maskMedias = on; }

    // Each is up to date when it is returned.
    toc::LocalToc& getLocalToc(const toc::TocKey& key) { return refreshed(findOrCreateLocalToc(key)); }
    toc::GlobalToc& getGlobalToc(const toc::TocKey& key) {
        return refreshed(findOrCreateGlobalToc(key).global);
    }
    toc::MediaToc& getMediaToc(const toc::TocKey& key, const Bstr& media);
    toc::NewLocalToc& getNewLocalToc(const toc::TocKey& key) {
        return refreshed(findOrCreateNewToc(key).local);
    }
    toc::NewGlobalToc& getNewGlobalToc(const toc::TocKey& key) {
        return refreshed(findOrCreateNewToc(key).global);
    }
    toc::SubsitesTree& getSubsitesTree(const Bstr& lang);
    // The global TOCs of every name and language, or their copies for one media, and the lists.
    void buildAllTocs(const std::optional<Bstr>& media);

    // The root may be that of any TOC, or null.
    xml::Element getTocPivot(const xml::Element& root, const xml::Element& element);
    Bstr buildTocLabel(const Ptr<ITocEntry>& entry, const xml::Element& element) const;
    // With what the site imposes on the document as a whole.
    toc::Visibility getVisibility(const xml::Element& element);

private:
    struct GlobalTocs {
        GlobalTocs(toc::Context& context, const toc::TocKey& key, toc::LocalToc& local)
            : global(context, key, local) {}

        toc::GlobalToc global;
        std::map<std::uint8_t, toc::MediaToc> byMedia;
    };
    struct NewTocs {
        NewTocs(toc::Context& context, const toc::TocKey& key)
            : local(context, key), global(context, key, local) {}

        toc::NewLocalToc local;
        toc::NewGlobalToc global;
    };

    template <class Tree>
    static Tree& refreshed(Tree& tree) {
        tree.refresh();
        return tree;
    }

    toc::LocalToc& findOrCreateLocalToc(const toc::TocKey& key);
    GlobalTocs& findOrCreateGlobalToc(const toc::TocKey& key);
    NewTocs& findOrCreateNewToc(const toc::TocKey& key);
    // Those that have a root, in the order they stand in after a save.
    std::vector<toc::GeneratedTree*> trees();

    // No entry is ever erased, so a reference to one outlasts whatever the host does.
    toc::Context context_;
    std::map<toc::TocKey, toc::LocalToc> localTocs_;
    std::map<toc::TocKey, GlobalTocs> globalTocs_;
    std::map<Bstr, toc::SubsitesTree> subsitesTrees_;
    toc::LanguagesList languages_{context_};
    std::map<toc::TocKey, NewTocs> newTocs_;

    // What buildAllTocs() last completed.
    double tocsBuilt_ = 0;
    std::optional<std::uint8_t> tocsMedia_;
};

}  // namespace vantrel
