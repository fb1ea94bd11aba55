#include "vantrel/model/compiled_file.h"

#include "vantrel/foundation/model_access.h"
#include "vantrel/model/compiled_content.h"

namespace vantrel {
namespace {

// Sets a flag until the end of the scope.
auto raised(bool& flag) {
    return com::Finally([&flag, before = std::exchange(flag, true)] { flag = before; });
}

// The host may date a document with any number.
std::wstring wholeSeconds(double milliseconds) {
    const auto seconds = static_cast<std::int64_t>(std::clamp(milliseconds * 0.001, -9e18, 9e18));
    return std::to_wstring(static_cast<std::int32_t>(seconds));
}

}  // namespace

std::shared_ptr<CompiledContent> CompiledFile::compiled() const {
    require(content_, E_UNEXPECTED);
    return content_;
}

Ptr<IQorDocument> CompiledFile::sourceDocument() const {
    require(content_, E_UNEXPECTED);
    return document_;
}

Ptr<IModel> CompiledFile::owningModel() const {
    require(content_, E_UNEXPECTED);
    return model_;
}

double CompiledFile::lastModified() const { return get(document_, &IQorDocument::get_lastModified); }

void CompiledFile::loadFile(const std::wstring& path, IModel* model, LONG* wasRead) {
    require(!document_ && !busy_, E_UNEXPECTED);
    require(model, E_INVALIDARG);
    require(wasRead, E_POINTER);

    *wasRead = 0;
    manager_ = get(model, &IModel::get_docManager);
    document_ = get(manager_, &IDocManager::getNewDocument);
    readDocument(path, wasRead);
    if (!*wasRead) return returnDocument();

    model_ = model;
    documentChanges_ =
        com::listen<_IQorDocumentEvents>(document_, [this](const com::EventOf<_IQorDocumentEvents>& event) {
            event.on(QorDocumentEvents::onDocLastModifiedChanged, [this] { announce(FileEvent::outOfDate); });
        });
    compile();
}

void CompiledFile::readDocument(const std::wstring& path, LONG* wasRead) {
    const auto busy = raised(busy_);
    const HRESULT result = guard([&] { call(document_, &IQorDocument::load, path, wasRead); });
    // A prefix conflict alerts the host, which may have destroyed us.
    require(document_, E_UNEXPECTED);
    if (*wasRead) com::check(result);
}

void CompiledFile::returnDocument() {
    const Ptr<IDocManager> manager = std::move(manager_);
    const Ptr<IQorDocument> document = std::move(document_);
    if (document) call(manager, &IDocManager::removeDocument, document);
}

void CompiledFile::compile() {
    require(!domReleased_, E_UNEXPECTED);
    lastCompiled_ = lastModified();
    withdrawn_ = false;
    content_ = newContent();
    build(compiled());
    announce(FileEvent::compiled);
}

// A failure leaves what has been built in place, unannounced.
void CompiledFile::build(const std::shared_ptr<CompiledContent>& content) {
    const auto busy = raised(busy_);
    // The object that was being made when the host destroyed us has been stored since.
    const com::Finally sweep([&] {
        if (!content_) content->discard();
    });

    const xml::Element root = xml::rootOf(document_);
    content->readRoot(root);
    for (const xml::Element& child : root.children()) readElement(child);
    require(content_, E_UNEXPECTED);
}

void CompiledFile::updateFile(bool realize) {
    require(content_, E_UNEXPECTED);
    if (!busy_ && !domReleased_) recompileIfStale();
    if (realize) compiled()->realize();
}

void CompiledFile::recompileIfStale() {
    const double modified = lastModified();
    if (!(modified > lastCompiled_)) return;

    // A handler of the compile event may date the document and look something up again.
    com::requireStack();
    reportRecompile(modified);
    // The host may destroy us at each step.
    if (content_) uncompile();
    if (document_) compile();
}

void CompiledFile::reportRecompile(double modified) {
    const auto busy = raised(busy_);
    consoleDump(model_, concat(L"recompile ", kind_, L" '", content_->name, L"'. lastCompiled=",
                               wholeSeconds(lastCompiled_), L" lastModified=", wholeSeconds(modified)));
}

void CompiledFile::uncompile() {
    const auto busy = raised(busy_);
    const std::shared_ptr<CompiledContent> content = compiled();
    if (!std::exchange(withdrawn_, true)) announce(FileEvent::beforeUncompiled);
    resetHolders();
    // Still compiled meanwhile: whoever hears that a definition goes may ask it for its namespace.
    content->discard();
    content_ = nullptr;
}

void CompiledFile::releaseFileDom() {
    require(content_ && !busy_, E_UNEXPECTED);
    if (!domReleased_) updateFile(true);
    const std::shared_ptr<CompiledContent> content = compiled();
    if (std::exchange(domReleased_, true)) return;
    documentChanges_.disconnect();

    const Ptr<IDocManager> manager = manager_;
    const Ptr<IQorDocument> original = document_;
    const Ptr<IXMLDOMDocument> dom = get(original, &IQorDocument::get_Object);
    const Bstr url = get(original, &IQorDocument::get_url);
    const Ptr<IQorDocument> temporary = document_ = get(manager, &IDocManager::getNewDocument);
    // Nobody else would take the original out of the manager, even when some object could not let go of it.
    const com::Finally remove([&] { call(manager, &IDocManager::removeDocument, original); });
    call(temporary, &IQorDocument::initFromDOMRoot, dom, url);
    content->releaseElements(temporary);
}

void CompiledFile::destroyFile() {
    require(document_, E_UNEXPECTED);
    if (content_) uncompile();
    documentChanges_.disconnect();
    returnDocument();
    model_ = nullptr;
}

}  // namespace vantrel
