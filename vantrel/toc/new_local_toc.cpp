/*
 * Updates a site's blocks, keyed by element id, without walking below unchanged elements.
 * refresh() takes the top blocks out, walkElement() puts back those it meets and fills the changed
 * ones, and placeUnvisitedBlocks() then finds a place for those the walk passed by. The walk
 * compares dates with localBuild_, which still holds the date of the last finished build, so that
 * field must not move until the work is over.
 */
#include "vantrel/toc/new_local_toc.h"

namespace vantrel::toc {

void NewLocalToc::refresh() {
    ensureRoot(L"qor:newTocRoot", key());
    const double date = source().lastModified();
    if (isComplete() && date <= localBuild_) return;

    const Pass pass{.date = date, .force = !isComplete(), .meta = source().meta()};
    build([&] {
        subsites().requireFlags();
        if (const Element site = source().site(key().lang)) {
            takeOutChildren(root());
            walkElement(site, root(), pass);
            placeUnvisitedBlocks(site, date);
        }
        writeLastBuild(root(), date);
        localBuild_ = date;
    });
}

bool NewLocalToc::shows(const Element& block, Visibility visibility) const {
    requireAttribute(block, L"hidden");
    requireAttribute(block, L"medias");
    return readVisibility(block, MediasForm::mask) == visibility;
}

// A call is told by its definition, not by the element's own name, and is given no entry. One
// without a subsiteGID is still a call, so the walk does not go below it.
NewLocalToc::Role NewLocalToc::classifyElement(const Element& element) const {
    const Definition definition = source().definitionOf(element);
    const bool isCall = definition && get(definition, &IElementDefinition::get_name) == L"subsiteCall" &&
                        get(definition, &IElementDefinition::get_namespace) == ns::system;
    return {definition, isCall ? nullptr : tocEntryOf(definition, key().name), isCall,
            isCall && element.hasAttribute(L"subsiteGID")};
}

// The pass is taken by value: after a last build of 10, a mark of 12 forces this element and those
// below it, but not its siblings.
void NewLocalToc::walkElement(const Element& element, const Element& parent, Pass pass) {
    com::requireStack();
    if (element == pass.meta) return;

    const Role role = classifyElement(element);
    Element block;
    bool created = false;
    if (role.hasBlock()) {
        const std::wstring id = requiredAttribute(element, xml::qor::id);
        std::tie(block, created) =
            blocks().obtain({id, element}, [&] { return createBlock(element, role, id); });
        parent.append(block);
    }

    // The host sets this mark to have a whole subtree rebuilt.
    pass.force =
        pass.force || element.doubleAttribute(xml::qor::rebuildToc).value_or(localBuild_) > localBuild_;
    const std::optional<double> changed =
        created || pass.force ? std::nullopt : dateOf(element, role.definition);
    // An unchanged element ends the walk, which relies on its date covering what is below it. Its
    // block, if it has one, still holds its content; without one, the blocks below came out with
    // an ancestor and wait for placeUnvisitedBlocks().
    if (changed && *changed <= localBuild_) {
        if (block) refreshVisibility(block, pass.date);
        return;
    }

    if (block) {
        fillBlock(block, element, role, pass.date);
        takeOutChildren(block);
    }
    if (role.isCall) return;
    for (const Element& child : element.children()) walkElement(child, block ? block : parent, pass);
}

Element NewLocalToc::createBlock(const Element& element, const Role& role, const std::wstring& id) const {
    if (role.isCall) return createSubsiteBlock(element);

    Element block = source().create(L"qor:tocBlock");
    block.setAttribute(L"srcGID", gidOf(element));
    writeDefinition(block, role.definition);
    writeActive(block, role.entry);
    block.setAttribute(L"src", id);
    return block;
}

void NewLocalToc::fillBlock(const Element& block, const Element& element, const Role& role, double date) {
    if (role.entry) {
        block.setAttribute(L"title", source().label(role.entry, element));
        source().writeBlockAttributes(block, role.entry, element);
    }
    const Visibility visibility = context().visibility.of(element, role.definition, date);
    writeMedias(block, visibility.mask);
    writeHidden(block, visibility.hidden);
    writeLastBuild(block, date);
}

// The walk has not put back the blocks below an unchanged element that has none itself. They go where their
// elements now are, which may be elsewhere, or hidden, since that element moves with all it holds.
void NewLocalToc::placeUnvisitedBlocks(const Element& site, double date) {
    // Keyed by COM identity, so that each parent is sorted once however many blocks it receives.
    std::unordered_map<IUnknown*, Element> parents;
    for (std::vector<Element> pending = blocks().unplaced(); !pending.empty();) {
        const Element block = std::move(pending.back());
        pending.pop_back();
        if (const Element parent = parentFor(block, site)) {
            parent.append(block);
            parents.try_emplace(com::identity(parent), parent);
            refreshVisibility(block, date);
        } else {
            // What was below a removed element may have been moved out first.
            for (const Element& child : block.children()) pending.push_back(child);
        }
    }
    DocumentOrder order;
    for (const auto& [identity, parent] : parents) sortChildren(parent, order);
}

// Null when the block's element has left the site, has been given another id and with it another block, or
// is a call that no longer names a subsite.
Element NewLocalToc::parentFor(const Element& block, const Element& site) {
    const auto origin = blocks().originOf(block);
    if (!origin || origin->source.attribute(xml::qor::id) != origin->key) return nullptr;
    if (const Role role = classifyElement(origin->source); role.isCall && !role.namesSubsite) return nullptr;

    Element parent;
    // The climb goes on to the site even after a parent is found, since an element that is
    // detached or lies inside a call must give null. The nearest ancestor with both an entry and a
    // block is the parent; failing that, the root.
    for (Element ancestor = origin->source; ancestor != site;) {
        ancestor = ancestor.parentElement();
        if (!ancestor) return nullptr;
        const Role role = classifyElement(ancestor);
        if (role.isCall) return nullptr;
        if (!parent && role.entry) parent = blocks().find(ancestor.attribute(xml::qor::id));
    }
    return parent ? parent : root();
}

void NewLocalToc::sortChildren(const Element& parent, DocumentOrder& order) {
    // Appending moves a block, so sending them to the end in order of position sorts the children.
    // They are gathered first, so that nothing moves during the loop over them.
    std::multimap<DocumentOrder::Position, Element> sorted;
    for (const Element& block : parent.children()) {
        if (const auto origin = blocks().originOf(block)) {
            sorted.emplace(order.positionOf(origin->source), block);
        }
    }
    for (const auto& [position, block] : sorted) parent.append(block);
}

}  // namespace vantrel::toc
