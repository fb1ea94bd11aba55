/*
 * Plays a host that takes a model through a whole session. The constructor installs the host's
 * answers and initializes the model, open() loads application and documents, work() uses, edits
 * and saves them, and the destructor destroys the model. step() turns a failure into an entry in
 * failures, so later steps run even on what an earlier one left incomplete. open() has to come
 * before work(), which uses home, shop and page. The functions at the end check what a finished
 * tour leaves behind.
 */
#include "tests/vantrel/module/tour.h"

#include "tests/support/servers.h"
#include "tests/vantrel/support/host.h"
#include "vantrel/foundation/conversions.h"
#include "vantrel/foundation/dispatch_maps.h"
#include "vantrel/foundation/files.h"

namespace vantrel {
namespace {

constexpr const wchar_t* tocName = L"main";

// At least 1 above the document's own date, so the result is later even if that date is ahead of
// the clock.
double laterThan(const Ptr<IQorDocument>& document) {
    return std::max(currentDate(), get(document, &IQorDocument::get_lastModified) + 1);
}

void touch(const Ptr<IQorDocument>& document) {
    call(document, &IQorDocument::put_lastModified, laterThan(document));
}

// A value such as "@title" stands for that attribute of the element in the second argument; any
// other value is returned as it is.
Variant evaluate(const Arguments& arguments) {
    const std::wstring value = arguments.at(0).toString().str();
    if (!value.starts_with(L'@')) return value;
    return xml::Element(arguments.at(1).toObject<IXMLDOMElement>()).optionalAttribute(value.substr(1));
}

// The effective default is the declared one, or an empty string where there is none.
Variant realize(const Arguments& arguments) {
    const Ptr<IDispatch> type = arguments.at(0).toObject();
    com::putProperty(type, L"effectiveDefaultValue",
                     com::getProperty(type, L"defaultValue").tryString().value_or(L""));
    return {};
}

}  // namespace

// The answers are installed first, so that they are ready for calls made during initialize(). The
// tour keeps only a reference to files, which must outlive it.
Tour::Tour(Ptr<IModel> theModel, const SiteCopy& files) : site(files), model(std::move(theModel)) {
    answerLikeTheExample();
    call(model, &IModel::initialize, host.context(), host.factory(), host.console());
}

Tour::~Tour() {
    host.restore();
    // An expectation reports a failure without throwing, as a destructor requires.
    EXPECT_OK(model->destroy());
}

void Tour::answerLikeTheExample() {
    host.on(L"evaluateModelDynValue", evaluate);
    host.on(L"realizeSimpleType", realize);
    // The handler captures this, so it must not be called once the tour is gone.
    host.on(L"modifyNode", [this](const Arguments& arguments) {
        modifyNode(arguments.at(0).toObject<IXMLDOMElement>());
        return Variant();
    });
    descriptor_.during([this] { com::invoke(host.console(), L"dump", L"descriptor"); });
}

// Stamps the element, its ancestors and the owning document with one date. It is computed once,
// before the document changes, so that all of them agree.
void Tour::modifyNode(const xml::Element& element) const {
    const Ptr<IQorDocument> owner =
        get(get(model, &IModel::get_docManager), &IDocManager::getDocumentFromNode, element);
    const double date = laterThan(owner);
    for (xml::Element each = element; each; each = each.parentElement())
        each.setAttribute(L"qor:rdate", date);
    call(owner, &IQorDocument::put_lastModified, date);
    call(owner, &IQorDocument::put_modified, 1);
}

// guard() turns an exception into an HRESULT, which is noted under the step's name, and the tour
// goes on.
void Tour::step(const char* name, const std::function<void()>& action) {
    const HRESULT result = guard(action);
    if (FAILED(result)) failures.push_back(std::string(name) + ": " + com::Error(result).what());
}

void Tour::open() {
    step("application", [&] { call(model, &IModel::loadComponents, site.path(), false); });
    step("home", [&] { load(home, L"site/home.xml"); });
    step("shop", [&] { load(shop, L"site/shop.xml"); });
    step("subsites", [&] { describeSubsites(); });
    step("page", [&] { page = xml::Element(get(home, &IQorDocument::getFirstSite)).firstElement(); });
}

// The document is assigned before it is loaded, so after a failed load it is a new document and
// not null.
void Tour::load(Ptr<IQorDocument>& document, std::wstring_view name) const {
    document = get(get(model, &IModel::get_docManager), &IDocManager::getNewDocument);
    require(get(document, &IQorDocument::load, site.path(name)), E_FAIL);
}

// Both documents are added before the description is made, and their subsite dates are set only
// after it.
void Tour::describeSubsites() {
    descriptor_.add(home);
    descriptor_.add(shop);
    descriptor_.describe(tocName, L"en");
    for (const auto& document : {home, shop})
        call(document, &IQorDocument::put_subsitesLastModified, currentDate());
}

// The order is deliberate: tables of contents are built before and after the edit, the saves
// follow the edit, and the DOM is released last, since earlier steps work on its nodes.
void Tour::work() {
    step("definition",
         [&] { get(get(model, &IModel::getDefinition, page), &IElementDefinition::get_attributes); });
    step("accessories", [&] { get(home, &IQorDocument::getAccessoryValues, L"HTML"); });
    step("no accessory", [&] { call(home, &IQorDocument::setAccessory, L"PDF", L"lost", L""); });
    step("album", [&] { get(home, &IQorDocument::get_album); });
    step("previews", [&] { get(home, &IQorDocument::updateZonesDirectories, site.path(L"site/preview")); });
    buildTocs(L"fr");
    step("filtered", [&] { call(home, &IQorDocument::buildAllTocs, L"print"); });
    step("edit", [&] { edit(); });
    buildTocs(L"en");
    step("refused save", [&] {
        // While this handle is open, save() has to answer false; true would fail the step. The
        // handle closes with the step, so the real save below finds the file free.
        const FileHandle inTheWay = openForWriting(site.path(L"site/home.xml"));
        require(!get(home, &IQorDocument::save), E_FAIL);
    });
    step("lock", [&] { require(get(home, &IQorDocument::acquiredFile), E_FAIL); });
    step("save home", [&] { require(get(home, &IQorDocument::save), E_FAIL); });
    step("save shop", [&] { require(get(shop, &IQorDocument::save), E_FAIL); });
    step("recompile", [&] { recompile(); });
    step("release", [&] { call(model, &IModel::releaseXMLDOM); });
}

void Tour::buildTocs(const Bstr& lang) {
    step("global", [&] { get(home, &IQorDocument::getToc, tocName, lang, true); });
    step("new global", [&] { get(home, &IQorDocument::getNewGlobalToc, tocName, lang); });
    step("subsites tree", [&] { get(home, &IQorDocument::getSubsitesTree, lang); });
    step("pivot", [&] { get(home, &IQorDocument::getPivotInFilteredToc, tocName, lang, L"print", page); });
}

// The new element is appended before modifyNode(), whose walk to the root then passes through the
// page and its ancestors as well.
void Tour::edit() {
    const xml::Element added = get(home, &IQorDocument::createNode, L"basket", L"urn:bakery:shop", false);
    added.setAttribute(L"title", L"Opening hours");
    page.append(added);
    modifyNode(added);
    call(home, &IQorDocument::setAccessory, L"HTML", L"siteName", L"The Bakery");
}

// Dates the documents of all components and HTML themes later than before, so that updateAll()
// finds them changed.
void Tour::recompile() const {
    for (const auto& [name, file] : objectsOf<IComponent>(get(model, &IModel::get_components)))
        touch(get(file, &IComponent::get_document));
    for (const auto& [name, file] : objectsOf<ITheme>(get(model, &IModel::getThemes, L"HTML")))
        touch(get(file, &ITheme::get_document));
    call(model, &IModel::updateAll, true);
}

// To be called when the tour has ended, since a living tour holds the model.
void expectNoObjects() {
    EXPECT_EQ(com::module::lockCount(), 0) << test::toUtf8(ObjectStatistics::report());
    EXPECT_OK(test::canUnloadNow(L"XmlDom"));
}

void expectOnlySaves(const Files& changes) {
    for (const auto& [name, content] : changes) {
        EXPECT_THAT(name, testing::AnyOf(L"site/home.xml", L"site/shop.xml"));
        // A deleted document is listed without content, which does not parse, so it fails here as
        // well.
        EXPECT_FAILS(parseFile(content), S_OK) << content;
    }
}

Ptr<IXMLDOMDocument> parseFile(std::string_view bytes) {
    // UTF-8 never has fewer bytes than UTF-16 has units, so this is room enough. The two bytes of
    // "é" become one unit, and resize() cuts off the rest.
    std::wstring text(bytes.size(), L'\0');
    text.resize(MultiByteToWideChar(CP_UTF8, 0, bytes.data(), bytes.size(), text.data(), text.size()));
    return parseDom(text);
}

}  // namespace vantrel
