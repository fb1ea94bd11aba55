// The members of the model that load the application and keep it up to date.
#include "vantrel/documents/directories.h"
#include "vantrel/foundation/conversions.h"
#include "vantrel/model/component.h"
#include "vantrel/model/model.h"
#include "vantrel/model/theme.h"

namespace vantrel {
namespace {

std::vector<Bstr> directoriesIn(const Bstr& directory) {
    std::vector<Bstr> paths;
    for (const std::wstring& name : subdirectoriesOf(directory.str()))
        paths.emplace_back(joinPath(directory, name));
    return paths;
}

}  // namespace

HRESULT model::loadComponents(BSTR baseUrl, VARIANT_BOOL realize) {
    return guard([&] {
        const std::wstring root = urlToPath(com::view(baseUrl)) + L"\\application";
        if (!application().empty()) restart();
        for (const Bstr& path : directoriesIn(root + L"\\components")) com::check(loadComponent(path.get()));
        for (const Bstr& format : directoriesIn(root + L"\\themes")) {
            for (const Bstr& path : directoriesIn(format)) com::check(loadTheme(path.get()));
        }
        if (realize != VARIANT_TRUE) return;
        application().components().realizeAll();
        application().themes().realizeAll();
        for (LazyIndex* index : catalog().definitions.all()) flush(*index);
    });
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
