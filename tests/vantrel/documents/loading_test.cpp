#include "tests/vantrel/documents/document_fixture.h"
#include "vantrel/foundation/conversions.h"

namespace vantrel {
namespace {

using Loading = DocumentTest;
using Manager = DocumentTest;

TEST_F(Loading, MembersNeedALoadedDocument) {
    doc = newDocument();
    EXPECT_EQ(get(doc, &IQorDocument::get_objectType), L"document");
    EXPECT_TRUE(get(doc, &IQorDocument::get_Object));
    EXPECT_FAILS(get(doc, &IQorDocument::get_path), E_UNEXPECTED);
    EXPECT_FAILS(save(), E_UNEXPECTED);
    EXPECT_HR(doc->reload(), E_UNEXPECTED);
    EXPECT_HR(doc->load(nullptr, nullptr), E_INVALIDARG);
    EXPECT_HR(doc->put_modified(1), E_UNEXPECTED);
    open(L"");
    EXPECT_HR(doc->get_path(nullptr), E_POINTER);
}

TEST_F(Loading, ReadsTheRootAndKeepsTheUrlThroughAReload) {
    const std::wstring path =
        writeFile(L"site.xml", siteXml(L"", L"namespace='' build='12' xmlns:n=\"urn:it's\""));
    std::wstring url = L"FILE:///" + path;
    std::ranges::replace(url, L'\\', L'/');
    doc = newDocument();
    ASSERT_EQ(get(doc, &IQorDocument::load, url), 1);
    reload();

    EXPECT_EQ(get(doc, &IQorDocument::get_url), url);
    EXPECT_EQ(get(doc, &IQorDocument::get_path), path);
    EXPECT_EQ(get(doc, &IQorDocument::get_previewPath), directory.path(L"preview"));
    EXPECT_EQ(get(doc, &IQorDocument::get_build), 12);
    EXPECT_EQ(test::describe(get(doc, &IQorDocument::get_namespace)), L"\"\"");
    EXPECT_EQ(get(doc, &IQorDocument::getNamespace, Bstr(L"n")).toString(), L"urn:it's");
    EXPECT_NEAR(get(doc, &IQorDocument::get_lastModified), currentDate(), 600'000);

    open(L"", L"build='abc'");
    EXPECT_EQ(get(doc, &IQorDocument::get_build), 0);
    EXPECT_TRUE(get(doc, &IQorDocument::get_namespaceURI).isNull());
}

TEST_F(Loading, ABadFileLeavesADocumentThatCannotBeSavedButCanLoadAgain) {
    open(L"<page/>");
    const Bstr good = get(doc, &IQorDocument::get_url);
    for (const std::wstring& url :
         {directory.path(L"missing.xml"), directory.path(), std::wstring(L"site.xml"), std::wstring(),
          directory.write(L"empty.xml", ""), directory.write(L"cut.xml", "<site><pa"),
          directory.write(L"crossed.xml", "<a><b></a></b>"),
          directory.write(L"binary.xml", "<a>\xFF\xFE\x01</a>")}) {
        SCOPED_TRACE(test::toUtf8(url));
        EXPECT_EQ(get(doc, &IQorDocument::load, url), 0);
        EXPECT_EQ(get(doc, &IQorDocument::get_url), url);
        EXPECT_FALSE(meta());
        EXPECT_FAILS(save(), E_UNEXPECTED);
        EXPECT_FAILS(get(doc, &IQorDocument::getAccessoriesCache, Bstr(L"HTML")), E_UNEXPECTED);
        EXPECT_HR(doc->setLastEvolution(good.get(), 1), E_UNEXPECTED);
        EXPECT_HR(doc->put_globalSiteURL(Variant::null()), E_UNEXPECTED);
        EXPECT_EQ(get(doc, &IQorDocument::getFirstLang), L"");
        EXPECT_HR(doc->reload(), E_FAIL);
        EXPECT_EQ(get(doc, &IQorDocument::load, good), 1);
    }
}

TEST_F(Loading, ClearsWhatEarlierRunsLeft) {
    open(L"<qor:meta docid='3'><qor:tocRoot/><kept/></qor:meta><page qor:rebuildToc='1'/>");
    EXPECT_FALSE(meta().hasAttribute(L"docid"));
    EXPECT_EQ(meta().firstChild().nodeName(), L"kept");
    EXPECT_FALSE(find(L"page").hasAttribute(L"qor:rebuildToc"));
}

TEST_F(Loading, OnlyTheFirstNodeCanBeTheMeta) {
    open(L" <qor:meta maxid='00000100'/>");
    EXPECT_EQ(root().select(L"qor:meta").size(), 2U);
    EXPECT_TRUE(meta() == root().firstChild());
    EXPECT_EQ(get(doc, &IQorDocument::get_maxId), 4);
}

TEST_F(Loading, DeclaresTheSystemPrefix) {
    for (const wchar_t* text :
         {L"<site><page/></site>", L"<site xmlns:qor='urn:other'><page qor:id='7'/></site>"}) {
        doc = loadDocument(text);
        EXPECT_EQ(root().attribute(L"xmlns:qor"), ns::system);
        EXPECT_EQ(save(), 1);
        reload();
        EXPECT_EQ(root().select(L"//*[@qor:id]").size(), 3U);
    }
    EXPECT_THAT(host.alerts(), testing::IsEmpty());
}

TEST_F(Loading, AnnouncesEachDateAndStartsAfresh) {
    open(L"");
    int announced = 0;
    const com::Connection sink = com::listen<_IQorDocumentEvents>(doc, [&](const com::Event& event) {
        announced += com::sameObject(event.argument(0).toObject(), doc);
        com::fail(E_FAIL);
    });
    EXPECT_OK(doc->put_lastModified(5));
    EXPECT_EQ(get(doc, &IQorDocument::get_lastModified), 5);
    call(doc, &IQorDocument::put_isTheme, 2);
    EXPECT_EQ(get(doc, &IQorDocument::get_isTheme), 1);
    const Ptr<IDispatch> album = get(doc, &IQorDocument::get_album);
    EXPECT_EQ(get(doc, &IQorDocument::get_album), album);

    reload();
    EXPECT_EQ(announced, 2);
    EXPECT_EQ(get(doc, &IQorDocument::get_isTheme), 0);
    EXPECT_NE(get(doc, &IQorDocument::get_album), album);
}

TEST_F(Loading, FromADomKeepsTheFileIdentity) {
    open(L"<old/>");
    call(doc, &IQorDocument::put_previewPath, Bstr(L"elsewhere"));
    call(doc, &IQorDocument::reloadFromDOM, parseDom(L"<site build='4'><new/></site>"));
    EXPECT_EQ(get(doc, &IQorDocument::get_previewPath), L"elsewhere");
    EXPECT_EQ(save(), 1);
    EXPECT_THAT(directory.read(L"site.xml"), AllOf(HasSubstr("<new qor:id="), HasSubstr("build=\"5\"")));

    find(L"new").setAttribute(L"title", L"unsaved");
    EXPECT_HR(doc->reloadFromDOM(nullptr), E_INVALIDARG);
    call(doc, &IQorDocument::reloadFromDOM, get(doc, &IQorDocument::get_Object));
    EXPECT_EQ(save(), 1);
    EXPECT_THAT(directory.read(L"site.xml"), HasSubstr("unsaved"));

    EXPECT_FAILS(call(doc, &IQorDocument::reloadFromDOM, get(newDocument(), &IQorDocument::get_Object)),
                 E_INVALIDARG);
    EXPECT_FAILS(save(), E_UNEXPECTED);
}

TEST_F(Loading, FromATemplateTakesItsPrologAndRootOnly) {
    const auto source = parseDom(
        L"<?style a?><!--no-->" +
        siteXml(L"<page/>", L"xmlns='urn:d' xmlns:n='urn:n' n:a='1' qor:id='00000009' namespace='urn:n'"));
    const std::wstring path = writeFile(L"site.xml", L"<onDisk/>");
    doc = newDocument();
    call(doc, &IQorDocument::initFromDOMRoot, source, path);

    const xml::Node dom = get(doc, &IQorDocument::get_Object);
    EXPECT_EQ(dom.firstChild().nodeName(), L"style");
    EXPECT_TRUE(dom.firstChild().nextSibling() == root());
    EXPECT_TRUE(root().is(L"urn:d", L"site"));
    EXPECT_EQ(root().attribute(L"qor:id"), L"00000001");
    EXPECT_TRUE(root().lastChild() == meta());
    EXPECT_THAT(get(dom, &IXMLDOMNode::get_xml).str(), HasSubstr(L"xmlns:n=\"urn:n\" n:a=\"1\""));
    EXPECT_EQ(get(doc, &IQorDocument::get_namespace).toString(), L"urn:n");
    EXPECT_TRUE(get(model, &IModel::getNamespace, Bstr(L"n")).isNull());

    EXPECT_FAILS(call(doc, &IQorDocument::initFromDOMRoot, source, path), E_UNEXPECTED);
    EXPECT_FAILS(save(), E_UNEXPECTED);
    reload();
    EXPECT_EQ(save(), 1);
    EXPECT_HR(newDocument()->initFromDOMRoot(nullptr, nullptr), E_POINTER);
}

TEST_F(Manager, FindsItsDocumentsUntilTheyAreRemoved) {
    open(L"");
    const Bstr id = get(doc, &IQorDocument::get_docId);
    EXPECT_EQ(std::stoi(get(newDocument(), &IQorDocument::get_docId).str()), std::stoi(id.str()) + 1);
    EXPECT_EQ(get(documents(), &IDocManager::getDocumentFromId, id), doc);
    EXPECT_EQ(get(documents(), &IDocManager::getDocumentFromNode, create(L"loose")), doc);
    EXPECT_EQ(get(documents(), &IDocManager::getDocumentIdFromNode, meta()), id);
    EXPECT_EQ(get(documents(), &IDocManager::getDocumentIdFromNode, parseElement(L"<a/>")), Bstr(L""));

    EXPECT_OK(documents()->removeDocument(doc.get()));
    EXPECT_OK(documents()->removeDocument(doc.get()));
    EXPECT_FALSE(get(documents(), &IDocManager::getDocumentFromId, id));
    EXPECT_FALSE(get(documents(), &IDocManager::getDocumentFromNode, meta()));
    EXPECT_EQ(save(), 1);
    EXPECT_EQ(liveCount(L"document"), 2);
    doc = nullptr;
    EXPECT_EQ(liveCount(L"document"), 1);
}

TEST_F(Manager, GivesItsSelectionNamespacesToEveryDocument) {
    const Ptr<IQorDocument> earlier = loadDocument(L"<a><b xmlns='urn:n'/></a>");
    const Bstr declarations =
        concat(get(documents(), &IDocManager::get_selectionNamespaces), L" xmlns:n='urn:n'");
    call(documents(), &IDocManager::put_selectionNamespaces, declarations);
    for (const auto& each : {earlier, loadDocument(L"<a><b xmlns='urn:n'/></a>")}) {
        EXPECT_EQ(xml::rootOf(each).select(L"n:b").size(), 1U);
    }

    EXPECT_FAILS(call(documents(), &IDocManager::put_selectionNamespaces, Bstr(L"nonsense")), E_FAIL);
    EXPECT_FAILS(newDocument(), E_FAIL);
    call(documents(), &IDocManager::put_selectionNamespaces, declarations);
    EXPECT_TRUE(newDocument());
}

}  // namespace
}  // namespace vantrel
