// The members of the model that load the application and keep it up to date.
#include "vantrel/documents/doc_manager.h"
#include "vantrel/foundation/conversions.h"
#include "vantrel/foundation/directories.h"
#include "vantrel/model/component.h"
#include "vantrel/model/model.h"
#include "vantrel/model/theme.h"

namespace vantrel {
namespace {

std::vector<Bstr> directoriesIn(const Bstr& directory) {
    std::vector<Bstr> paths;
    for (const std::wstring& name : subdirectoriesOf(directory.str())) {
        paths.emplace_back(joinPath(directory, name));
    }
    return paths;
}

}  // namespace

HRESULT model::loadComponents(BSTR baseUrl, VARIANT_BOOL realize) {
    return guard([&] {
        if (!application().empty()) restart();
        scan(urlToPath(com::view(baseUrl)) + L"\\application");
        if (realize != VARIANT_TRUE) return;
        application().components().realizeAll();
        application().themes().realizeAll();
        for (LazyIndex* index : catalog().definitions.all()) flush(*index);
    });
}

void model::scan(const std::wstring& root) {
    const Ptr<docManager> manager = com::implementation<docManager>(documents());
    // A host cannot query a file without first asking for its document or an element.
    const com::Deferral catchUp([&] { manager->catchUp(); });
    const auto load = [&](auto& files, const auto& file, const Bstr& path) {
        files.load(file, path);
        // One that was unreadable, or is destroyed already, has no document.
        Ptr<IQorDocument> source;
        if (catchUp.pending() && SUCCEEDED(file->get_document(source.put()))) manager->postpone(source);
    };
    for (const Bstr& path : directoriesIn(root + L"\\components")) {
        load(withDom().components(), make<component>(), path);
    }
    for (const Bstr& format : directoriesIn(root + L"\\themes")) {
        for (const Bstr& path : directoriesIn(format)) load(withDom().themes(), make<theme>(), path);
    }
}

// The host's documents outlive the application that they were loaded under.
void model::restart() {
    const HostObjects objects = *host_;
    const Ptr<IDocManager> kept = state_->documents;
    com::check(initialize(objects.context.get(), objects.factory.get(), objects.console.get()));
    state_->documents = kept;
}

HRESULT model::loadComponent(BSTR path) {
    return guard([&] { withDom().components().load(make<component>(), path); });
}

HRESULT model::loadTheme(BSTR path) {
    return guard([&] { withDom().themes().load(make<theme>(), path); });
}

HRESULT model::releaseXMLDOM() {
    return guard([&] { withDom().releaseXMLDOM(); });
}

HRESULT model::updateAll(VARIANT_BOOL realize) {
    const HRESULT result = updateAllComponents(realize);
    return FAILED(result) ? result : updateAllThemes(realize);
}

HRESULT model::updateAllComponents(VARIANT_BOOL realize) {
    return guard([&] { application().components().refresh(realize == VARIANT_TRUE); });
}

HRESULT model::updateAllThemes(VARIANT_BOOL realize) {
    return guard([&] { application().themes().refresh(realize == VARIANT_TRUE); });
}

Application& model::application() {
    requireInitialized();
    return application_;
}

Application& model::withDom() {
    require(!application().domReleased(), E_UNEXPECTED);
    return application_;
}

Catalog& model::updated(Update update) {
    com::check((this->*update)(VARIANT_FALSE));
    return catalog();
}

void model::flush(LazyIndex& index) {
    updated(&model::updateAllComponents);
    index.flush();
}

}  // namespace vantrel
