#include "tests/vantrel/support/host.h"

#include <filesystem>
#include <fstream>

#include "vantrel/model/model.h"

namespace vantrel {
namespace {

constexpr double oneSecond = 1000;

std::wstring compiledFileXml(std::wstring_view root, std::wstring_view vocabulary, std::wstring_view name,
                             std::wstring_view attributes, std::wstring_view body) {
    const std::wstring uri = namespaceFor(name);
    return concat(L"<", root, L" name='", name, L"' namespace='", uri, L"' xmlns:", name, L"='", uri,
                  L"' xmlns='", vocabulary, L"'", standardPrefixes(), L" ", attributes, L">", body, L"</",
                  root, L">");
}

std::wstring parentOf(const std::wstring& path) { return path.substr(0, path.rfind(L'\\')); }

}  // namespace

std::wstring standardPrefixes() {
    return concat(L" xmlns:qor='", ns::system, L"' xmlns:cmp='", ns::component, L"' xmlns:thm='", ns::theme,
                  L"' xmlns:css='", ns::css, L"' xmlns:html='", ns::html, L"' xmlns:xsl='", ns::xslt, L"'");
}

std::wstring namespaceFor(std::wstring_view name) { return concat(L"urn:", name); }

std::wstring componentXml(std::wstring_view name, std::wstring_view body, std::wstring_view attributes) {
    return compiledFileXml(L"component", ns::component, name, attributes, body);
}

std::wstring themeXml(std::wstring_view format, std::wstring_view name, std::wstring_view body,
                      std::wstring_view attributes) {
    return compiledFileXml(L"theme", ns::theme, name, concat(L"format='", format, L"' ", attributes), body);
}

Ptr<IXMLDOMDocument> parseDom(std::wstring_view text) {
    auto dom = com::createInstance<IXMLDOMDocument>(L"Msxml2.DOMDocument.4.0");
    require(get(dom, &IXMLDOMDocument::loadXML, text), E_FAIL);
    return dom;
}

xml::Element parseElement(std::wstring_view text) {
    return xml::Node(parseDom(componentXml(L"test", text))).firstElement().firstElement();
}

HMODULE domModule() {
    const Ptr<IXMLDOMDocument> dom = parseDom(L"<a/>");
    // Its table of methods lies in the DLL, which COM keeps loaded.
    const auto* methods = *reinterpret_cast<const wchar_t* const*>(dom.get());
    HMODULE module = nullptr;
    require(GetModuleHandleExW(
                GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                methods, &module),
            E_FAIL);
    return module;
}

ModelTest::ModelTest() : model(make<vantrel::model>()) { initialize(); }

ModelTest::~ModelTest() {
    host.restore();
    EXPECT_OK(model->destroy());
}

void ModelTest::initialize() {
    call(model, &IModel::initialize, host.context(), host.factory(), host.console());
}

std::wstring ModelTest::writeFile(std::wstring_view name, std::wstring_view text) const {
    return directory.write(name, test::toUtf8(text));
}

std::wstring ModelTest::writeComponent(std::wstring_view name, std::wstring_view body,
                                       std::wstring_view attributes) const {
    return parentOf(writeFile(concat(L"application/components/", name, L"/model.cmp"),
                              componentXml(name, body, attributes)));
}

std::wstring ModelTest::writeTheme(std::wstring_view format, std::wstring_view name, std::wstring_view body,
                                   std::wstring_view attributes) const {
    return parentOf(writeFile(concat(L"application/themes/", format, L"/", name, L"/theme.xml"),
                              themeXml(format, name, body, attributes)));
}

void ModelTest::loadApplication(bool realize) const {
    call(model, &IModel::loadComponents, directory.path(), realize);
}

Ptr<IComponent> ModelTest::loadComponent(std::wstring_view name, std::wstring_view body,
                                         std::wstring_view attributes) const {
    call(model, &IModel::loadComponent, writeComponent(name, body, attributes));
    return get(model, &IModel::getComponent, namespaceFor(name));
}

Ptr<ITheme> ModelTest::loadTheme(std::wstring_view format, std::wstring_view name, std::wstring_view body,
                                 std::wstring_view attributes) const {
    call(model, &IModel::loadTheme, writeTheme(format, name, body, attributes));
    return get(model, &IModel::getThemeByNamespace, namespaceFor(name));
}

Ptr<IElementDefinition> ModelTest::definition(std::wstring_view componentName, std::wstring_view name) const {
    return get(model, &IModel::getDefinitionByName, name, namespaceFor(componentName));
}

Ptr<IDocManager> ModelTest::documents() const { return get(model, &IModel::get_docManager); }

Ptr<IQorDocument> ModelTest::newDocument() const { return get(documents(), &IDocManager::getNewDocument); }

Ptr<IQorDocument> ModelTest::loadDocument(std::wstring_view text, std::wstring_view name) const {
    Ptr<IQorDocument> loaded = newDocument();
    require(get(loaded, &IQorDocument::load, writeFile(name, text)), E_FAIL);
    return loaded;
}

void ModelTest::touch(const Ptr<IQorDocument>& source) {
    call(source, &IQorDocument::put_lastModified, get(source, &IQorDocument::get_lastModified) + oneSecond);
}

void ModelTest::rewrite(const Ptr<IQorDocument>& source, std::wstring_view text) {
    const double before = get(source, &IQorDocument::get_lastModified);
    const std::filesystem::path path = get(source, &IQorDocument::get_path).str();
    std::ofstream(path, std::ios::binary) << test::toUtf8(text);
    call(source, &IQorDocument::reload);
    call(source, &IQorDocument::put_lastModified,
         std::max(before, get(source, &IQorDocument::get_lastModified)) + oneSecond);
}

}  // namespace vantrel
