/*
 * Hands out a document's generated trees by key, language or media. The find-or-create functions
 * make a tree on first use and return the same one afterwards, and refreshed() brings it up to
 * date on each request. All trees share context_, which also holds the document's source and the
 * subsite flags. detachAll() and reattachAll() belong together around a save, and both go by the
 * list from trees().
 */
#include "vantrel/toc/toc_manager.h"

#include "vantrel/foundation/collections.h"

namespace vantrel {

void TocManager::detachAll() {
    context_.attached = false;
    // The trees keep their roots while these are out of the meta element, which lets reattachAll()
    // put the same nodes back.
    for (const toc::GeneratedTree* tree : trees()) tree->root().detach();
}

void TocManager::reattachAll() {
    context_.attached = true;
    for (const toc::GeneratedTree* tree : trees()) context_.source.meta().append(tree->root());
}

void TocManager::forgetAll() { context_.source.releaseAll(); }

toc::MediaToc& TocManager::getMediaToc(const toc::TocKey& key, const Bstr& media) {
    const std::uint8_t index = mediaNameToIndex(media);
    GlobalTocs& tocs = findOrCreateGlobalToc(key);
    // A new copy is constructed with the global TOC of the same key. Entries of a std::map do not
    // move, so later insertions leave that TOC where it is.
    return refreshed(tocs.byMedia.try_emplace(index, context_, key, media, tocs.global).first->second);
}

toc::SubsitesTree& TocManager::getSubsitesTree(const Bstr& lang) {
    return refreshed(subsitesTrees_.try_emplace(lang, context_, lang).first->second);
}

void TocManager::buildAllTocs(const std::optional<Bstr>& media) {
    const toc::Source& source = context_.source;
    const auto index = media ? std::optional(mediaNameToIndex(*media)) : std::nullopt;
    const double date = std::max(source.lastModified(), source.subsitesLastModified());
    // After a run at date 10 for one media, a request at date 10 for that media or for none ends
    // here, and one for another media goes on. Only the last media is remembered.
    if (tocsBuilt_ >= date && (!media || index == tocsMedia_)) return;

    const std::vector<Bstr> names = stringsOf(get(source.model(), &IModel::get_tocNames));
    for (const Bstr& lang : stringsOf(get(source.document(), &IQorDocument::getGlobalLangs))) {
        for (const Bstr& name : names) {
            if (media) {
                getMediaToc({lang, name}, *media);
            } else {
                getGlobalToc({lang, name});
            }
            getSubsitesTree(lang);
        }
    }
    languages_.refresh();

    // Called from inside a build, this has only seen that tree half done.
    if (context_.runningBuilds > 0) return;
    // This is the date read before the loops. A change during the build has a later one, so the
    // next request does not stop at the old result.
    tocsBuilt_ = date;
    tocsMedia_ = index;
}

xml::Element TocManager::getTocPivot(const xml::Element& root, const xml::Element& element) {
    for (toc::GeneratedTree* tree : trees()) {
        // trees() leaves out trees without a root, so a null root matches none and goes to the
        // lookup below.
        if (tree->root() == root) return tree->lookup().pivotOf(element);
    }
    return toc::BlockLookup(root).pivotOf(element);
}

Bstr TocManager::buildTocLabel(const Ptr<ITocEntry>& entry, const xml::Element& element) const {
    return context_.source.label(entry, element);
}

toc::Visibility TocManager::getVisibility(const xml::Element& element) {
    // Must come before ownFlags() is read, which until then would report no restriction.
    requireSubsiteFlags();
    const toc::Definition definition = context_.source.definitionOf(element);
    return context_.visibility.of(element, definition, context_.source.lastModified()) &
           context_.subsites.ownFlags();
}

toc::LocalToc& TocManager::findOrCreateLocalToc(const toc::TocKey& key) {
    return localTocs_.try_emplace(key, context_, key).first->second;
}

TocManager::GlobalTocs& TocManager::findOrCreateGlobalToc(const toc::TocKey& key) {
    // The global TOC is built on the very local TOC that getLocalToc() returns for this key,
    // whereas NewTocs holds a local one of its own.
    return globalTocs_.try_emplace(key, context_, key, findOrCreateLocalToc(key)).first->second;
}

TocManager::NewTocs& TocManager::findOrCreateNewToc(const toc::TocKey& key) {
    return newTocs_.try_emplace(key, context_, key).first->second;
}

std::vector<toc::GeneratedTree*> TocManager::trees() {
    std::vector<toc::GeneratedTree*> trees;
    const auto add = [&](toc::GeneratedTree& tree) {
        // A tree that has not been built yet, or has dropped its root, has nothing to detach or
        // append.
        if (tree.root()) trees.push_back(&tree);
    };
    for (auto& [key, local] : localTocs_) add(local);
    for (auto& [key, tocs] : globalTocs_) {
        add(tocs.global);
        for (auto& [index, filtered] : tocs.byMedia) add(filtered);
    }
    for (auto& [lang, tree] : subsitesTrees_) {
        add(tree.list());
        add(tree);
    }
    add(languages_);
    for (auto& [key, tocs] : newTocs_) {
        add(tocs.local);
        add(tocs.global);
    }
    return trees;
}

}  // namespace vantrel
