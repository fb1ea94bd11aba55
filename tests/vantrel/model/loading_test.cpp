/*
 * Drives a model through loading, refreshing, replacing and destroying component and theme files.
 * A test writes files, loads them, marks their documents as changed with touch or rewrite, and
 * then asks the model something; events, output lines and counts of live objects show what was
 * compiled and what was freed. Changed files are compiled by a later lookup or by updateAll, not
 * at the change itself, so the order of edit, lookup and count matters. The last fixture repeats a
 * whole life of a model and breaks in at one call out after another.
 */
#include "tests/vantrel/support/host.h"
#include "vantrel/foundation/collections.h"
#include "vantrel/foundation/dispatch_maps.h"

namespace vantrel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

class LoadingTest : public ModelTest {
protected:
    std::wstring namespaces() { return joined(stringsOf(get(model, &IModel::getAllComponentNamespaces))); }
    // The overloads for components and themes let a test change a source through the very document
    // that the file reports as its own.
    static Ptr<IQorDocument> sourceOf(const Ptr<IComponent>& file) {
        return get(file, &IComponent::get_document);
    }
    static Ptr<IQorDocument> sourceOf(const Ptr<ITheme>& file) { return get(file, &ITheme::get_document); }
};

// A folder without a usable file costs one warning, and the rest still load. Loose files beside
// the folders, such as plain.txt, are passed over without a warning.
TEST_F(LoadingTest, TheScanReportsUnreadableFilesAndGoesOn) {
    writeComponent(L"a", L"");
    writeFile(L"application/components/.b/model.cmp", componentXml(L"b", L""));
    writeFile(L"application/components/plain.txt", L"");
    writeFile(L"application/components/missing/other.txt", L"");
    writeComponent(L"broken", L"<open>");
    writeTheme(L"HTML", L"blue", L"");
    writeTheme(L"HTML", L"torn", L"<open>");
    writeFile(L"application/themes/PDF/plain.txt", L"");
    // Even the output of the warnings fails here. The scan must go on regardless, and the test
    // host still records the lines.
    host.fails(L"dump");

    // The load takes a file URL with forward slashes, while the warnings below name ordinary
    // paths.
    std::wstring url = L"file:///" + directory.path();
    std::ranges::replace(url, L'\\', L'/');
    call(model, &IModel::loadComponents, url, false);

    EXPECT_EQ(namespaces(), L"urn:a urn:b");
    EXPECT_EQ(namesOf(get(model, &IModel::get_themes)), L"HTML");
    EXPECT_THAT(host.events(),
                ElementsAre(L"onComponentCompiled", L"onComponentCompiled", L"onThemeCompiled"));
    const auto warning = [&](const wchar_t* kind, const wchar_t* path) {
        return concat(L"WARNING. Can't create ", kind, L" '", directory.path(path), L"' !");
    };
    EXPECT_THAT(host.lines(), UnorderedElementsAre(warning(L"component", L"application/components/missing"),
                                                   warning(L"component", L"application/components/broken"),
                                                   warning(L"theme", L"application/themes/HTML/torn")));
    // These are the sources of a, .b and blue; the documents of the two broken files must be gone.
    EXPECT_EQ(liveCount(L"document"), 3);
}

TEST_F(LoadingTest, ASecondLoadStartsAfreshButKeepsTheHostsDocuments) {
    // This document does not come from the scan, so it must outlive the second load, although the
    // prefix it brought along does not.
    const Ptr<IQorDocument> site = loadDocument(L"<site xmlns:early='urn:early'/>");
    writeComponent(L"a", L"");
    loadApplication();
    EXPECT_FALSE(get(model, &IModel::getNamespace, Bstr(L"early")).isNull());
    const Ptr<IComponent> first = get(model, &IModel::getComponent, Bstr(L"urn:a"));
    const Ptr<INamedObjectSet> live = get(model, &IModel::get_components);

    EXPECT_OK(model->releaseXMLDOM());
    // The load is refused, but the file of b has been written by then, so the second scan finds
    // both a and b.
    EXPECT_FAILS(loadComponent(L"b", L""), E_UNEXPECTED);
    loadApplication();
    // The set was fetched before the second load and still shows the present components.
    EXPECT_EQ(objectsOf(live).size(), 2U);
    EXPECT_FAILS(get(first, &IComponent::get_name), E_UNEXPECTED);
    EXPECT_TRUE(get(model, &IModel::getNamespace, Bstr(L"early")).isNull());
    EXPECT_EQ(get(documents(), &IDocManager::getDocumentFromNode, xml::rootOf(site)), site);
    // One event from the first load and two from the second; the refused load adds none.
    EXPECT_EQ(host.events().size(), 3U);
}

TEST_F(LoadingTest, EveryDocumentLearnsThePrefixesOfTheScan) {
    const auto knowsAll = [](const Ptr<IQorDocument>& each) {
        // An XPath expression with an undeclared prefix fails, so this succeeds only if the
        // document knows a, b and blue.
        return guard([&] { xml::rootOf(each).select(L"a:x | b:x | blue:x"); });
    };
    const Ptr<IQorDocument> site = loadDocument(L"<site/>");
    writeComponent(L"a", L"");
    writeComponent(L"b", L"");
    writeTheme(L"HTML", L"blue", L"");
    // Starts as a failure, so that the check below also fails if the event does not come.
    HRESULT duringTheScan = E_FAIL;
    host.onEvent(L"onThemeCompiled", [&](const Ptr<IDispatch>&) { duringTheScan = knowsAll(site); });
    loadApplication();
    EXPECT_OK(duringTheScan);

    const Ptr<IQorDocument> source = sourceOf(get(model, &IModel::getComponent, Bstr(L"urn:a")));
    EXPECT_OK(knowsAll(source));
    // The prefix is registered after the document was loaded. The select finds nothing, but it
    // would throw if the document had not learned the prefix.
    call(model, &IModel::registerNamespace, Bstr(L"urn:late"), Bstr(L"late"));
    EXPECT_THAT(xml::rootOf(source).select(L"late:x"), IsEmpty());
}

TEST_F(LoadingTest, RealizesOnlyForExactlyTrue) {
    writeComponent(
        L"a", L"<elementDefinition name='e' siteMapFolder='f'><attribute name='x'/></elementDefinition>");
    // VARIANT_TRUE is -1, so a 1 does not count as true and neither the attribute nor the folder
    // is built.
    call(model, &IModel::loadComponents, directory.path(), VARIANT_BOOL{1});
    EXPECT_EQ(liveCount(L"attribute") + liveCount(L"siteMapFolder"), 0);
    loadApplication(true);
    EXPECT_EQ(liveCount(L"attribute") + liveCount(L"siteMapFolder"), 2);

    // updateAll with VARIANT_TRUE builds the attribute again, but the old folder goes and no new
    // one is made by the update.
    touch(sourceOf(get(model, &IModel::getComponent, Bstr(L"urn:a"))));
    EXPECT_OK(model->updateAll(VARIANT_TRUE));
    EXPECT_EQ(liveCount(L"attribute"), 1);
    EXPECT_EQ(liveCount(L"siteMapFolder"), 0);
}

TEST_F(LoadingTest, AReplacedComponentIsGoneForGood) {
    const Ptr<IComponent> older = loadComponent(L"a", L"<custom name='old'/><evolution timeStamp='1'/>");
    // The older component is out of date when it is replaced, so a refresh is due for something
    // about to vanish. The lookups and the release below must not stumble over it.
    touch(sourceOf(older));
    const Ptr<IComponent> newer = loadComponent(L"a", L"<custom name='new'/>");
    EXPECT_NE(newer, older);
    EXPECT_FAILS(get(older, &IComponent::get_name), E_UNEXPECTED);
    EXPECT_FALSE(get(model, &IModel::getCustom, Bstr(L"a:old")));
    EXPECT_TRUE(get(model, &IModel::getCustom, Bstr(L"a:new")));
    EXPECT_THAT(itemsOf(get(model, &IModel::getEvolutions)), IsEmpty());
    EXPECT_OK(model->releaseXMLDOM());
}

TEST_F(LoadingTest, AFileThatRefusesToBeDestroyedLeavesTheOthersForTheNextTime) {
    // Destroyed directly, the component refuses the second destroy that comes from the model. The
    // theme is then still alive and goes with the next destroy.
    call(loadComponent(L"a", L""), &IComponentConstruct::destroy);
    const Ptr<ITheme> blue = loadTheme(L"HTML", L"blue", L"");
    EXPECT_HR(model->destroy(), E_UNEXPECTED);
    EXPECT_FAILS(documents(), E_UNEXPECTED);
    EXPECT_EQ(get(blue, &ITheme::get_name), L"blue");

    initialize();
    EXPECT_OK(model->destroy());
    EXPECT_FAILS(get(blue, &ITheme::get_name), E_UNEXPECTED);
}

TEST_F(LoadingTest, AThemeReplacesOneOfItsNamespaceOrOfItsFormatAndName) {
    const auto blue = [&](const wchar_t* format) {
        return get(model, &IModel::getTheme, Bstr(format), Bstr(L"blue"));
    };
    // Both themes have the namespace urn:blue, so the HTML one replaces the PDF one despite the
    // different format.
    loadTheme(L"PDF", L"blue", L"");
    const Ptr<ITheme> second = loadTheme(L"HTML", L"blue", L"");
    EXPECT_EQ(blue(L"HTML"), second);
    EXPECT_EQ(namesOf(get(model, &IModel::get_themes)), L"HTML");

    // The namespace differs now, but the name is the same and the theme is filed under HTML
    // although it states no format. So it replaces the other by format and name.
    writeFile(L"other/theme.xml", L"<theme name='blue' namespace='urn:other'/>");
    call(model, &IModel::loadTheme, directory.path(L"other"));
    EXPECT_EQ(get(blue(L"HTML"), &ITheme::get_namespace), L"urn:other");
    EXPECT_FALSE(get(model, &IModel::getThemeByNamespace, Bstr(L"urn:blue")));
}

TEST_F(LoadingTest, ALookupOfOneFileRefreshesOnlyThatFile) {
    const Ptr<IComponent> a = loadComponent(L"a", L""), b = loadComponent(L"b", L"");
    const Ptr<ITheme> blue = loadTheme(L"HTML", L"blue", L"");
    rewrite(sourceOf(a), componentXml(L"a", L"<elementDefinition name='e'/>"));
    rewrite(sourceOf(b), componentXml(L"renamed", L""));
    touch(sourceOf(blue));
    host.clear();

    // A definition of a needs a alone, hence one event. The list of namespaces needs the
    // components, so b follows and turns from urn:b into urn:renamed, while the theme is still
    // waiting.
    EXPECT_TRUE(definition(L"a", L"e"));
    EXPECT_EQ(host.events().size(), 1U);
    EXPECT_EQ(namespaces(), L"urn:a urn:renamed");
    EXPECT_EQ(host.events().size(), 2U);
    get(model, &IModel::dumpThesaurus, nullptr, nullptr);
    EXPECT_OK(model->updateAll(VARIANT_FALSE));
    // One event for each file shows that nothing was compiled twice.
    EXPECT_THAT(host.events(),
                ElementsAre(L"onComponentCompiled", L"onComponentCompiled", L"onThemeCompiled"));
}

TEST_F(LoadingTest, AFailedRefreshKeepsWhatItDidNotTry) {
    const Ptr<ITheme> blue = loadTheme(L"HTML", L"blue", L"");
    for (const wchar_t* name : {L"a", L"b", L"c"}) touch(sourceOf(loadComponent(name, L"")));
    touch(sourceOf(blue));
    host.clear();

    // The failure hits the first component tried, which is not tried again: of three touched
    // components, two are left for updateAll, beside the theme.
    host.failCall(1, E_ABORT);
    EXPECT_FAILS(get(model, &IModel::get_wizards), E_ABORT);
    EXPECT_THAT(host.events(), IsEmpty());
    EXPECT_OK(model->updateAll(VARIANT_FALSE));
    EXPECT_THAT(host.events(),
                ElementsAre(L"onComponentCompiled", L"onComponentCompiled", L"onThemeCompiled"));
}

TEST_F(LoadingTest, ACompileThatBrokeOffTakesNothingOfOthersWithIt) {
    const std::wstring declarations = L"<render name='r' format='HTML'/><folder name='f'/>";
    loadComponent(L"a", declarations);
    const Ptr<IQorDocument> source = sourceOf(loadComponent(L"b", L""));
    // b declares the same render and folder names as a, and its compile breaks off at the warning
    // about unknown:c. Taking back what b had entered must not remove r and f, which a still
    // declares.
    rewrite(source, componentXml(L"b", declarations + L"<custom name='unknown:c'/>"));
    // After the recompile line comes the warning about the prefix.
    host.failCall(2, E_ABORT);
    EXPECT_HR(model->updateAll(VARIANT_FALSE), E_ABORT);

    rewrite(source, componentXml(L"b", L""));
    EXPECT_EQ(namespaces(), L"urn:a urn:b");
    EXPECT_EQ(namesOf(get(model, &IModel::getRenders, Bstr(L"HTML"))), L"r");
    EXPECT_EQ(namesOf(get(model, &IModel::get_siteMapFolders)), L"f");
}

TEST_F(LoadingTest, AFileThatIsOutOfDateWhenItsDomIsReleasedIsIndexedInFull) {
    const Ptr<IComponent> file = loadComponent(L"a", L"");
    // Nothing looks at the file between this change and the release, so releaseXMLDOM has to
    // compile it while its source is still there.
    rewrite(sourceOf(file),
            componentXml(L"a",
                         L"<thm:profile name='p' format='HTML'/><xsl:flow name='f' format='HTML'/>"
                         L"<elementDefinition name='e'><toc name='main'/></elementDefinition>"
                         L"<destinationRequirement media='print'/>"));
    EXPECT_OK(model->releaseXMLDOM());
    EXPECT_EQ(get(model, &IModel::hasToc, Bstr(L"main")), 1);
    EXPECT_TRUE(get(model, &IModel::getDestinationRequirements, Bstr(L"print")));
    // Tocs and requirements still answer without the documents, but profiles and flows are
    // refused, although the file declares both.
    EXPECT_FAILS(get(model, &IModel::getProfiles, Bstr(L"HTML")), E_UNEXPECTED);
    EXPECT_FAILS(get(model, &IModel::getFlow, Bstr(L"HTML"), Bstr(L"f")), E_UNEXPECTED);
}

// A whole life of an application, disturbed at each of the places where it calls out.
class DisturbedLifeTest : public LoadingTest {
protected:
    DisturbedLifeTest() {
        // Declared by both a and b, so that entries of the same names meet and have to be taken
        // apart again.
        const std::wstring shared =
            L"<render name='r' format='HTML'/><wizard name='w'><wizardSequence/></wizard><folder name='f'/>"
            L"<thm:accessoryGroup name='g' format='HTML'/><destinationRequirement media='print'/>";
        writeComponent(L"a", shared +
                                 L"<simpleType name='s'/><complexType name='c'/>"
                                 L"<elementDefinition name='base' siteMapFolder='f'><toc name='t'/><init/>"
                                 L"<sqlQuery name='q'/><dbTableSpec name='d'/></elementDefinition>");
        writeComponent(L"b", shared +
                                 L"<elementDefinition name='derived' basedOn='a:base' xmlns:a='urn:a'/>"
                                 L"<elementDefinition name='orphan' basedOn='unknown:base'/>");
        // Prefix a means urn:a in b and urn:conflict here, so the load also runs into a conflict
        // of prefixes.
        writeFile(L"application/components/c/model.cmp", L"<c namespace='urn:c' xmlns:a='urn:conflict'/>");
        writeComponent(L"broken", L"<open>");
        writeTheme(L"HTML", L"blue", L"<accessory name='x'/><xsl:flow name='f'/>");
    }

    // Any step may fail.
    void live() {
        ignoreFailure([&] { loadApplication(true); });
        ignoreFailure([&] { touch(sourceOf(get(model, &IModel::getComponent, Bstr(L"urn:a")))); });
        ignoreFailure([&] { touch(sourceOf(get(model, &IModel::getFirstTheme, Bstr(L"HTML")))); });
        lookAround();
        model->releaseXMLDOM();
    }

    void lookAround() {
        // The result is dropped, as a disturbance may make this call fail and the lookups after it
        // must still be tried.
        model->updateAll(VARIANT_TRUE);
        for (const auto index :
             {&IModel::get_sqlQueries, &IModel::get_siteMapFolders, &IModel::get_dbTableSpecs}) {
            ignoreFailure([&] { get(model, index); });
        }
        ignoreFailure([&] { get(model, &IModel::get_tocNames); });
    }

    std::vector<std::function<void()>> disturbances() {
        // The first action simply fails. The others call back into the model while it is at work,
        // to read, destroy, release or load.
        return {[] { com::fail(E_ABORT); },
                [&] { lookAround(); },
                [&] { model->destroy(); },
                [&] { model->releaseXMLDOM(); },
                [&] { loadApplication(true); },
                [&] { call(model, &IModel::loadComponent, directory.path(L"application/components/a")); }};
    }

    // `disturbAt` arranges for the action to run at the n-th call out, until there is no such call.
    void expectNothingLeftBehind(const std::function<void(int n, std::function<void()> action)>& disturbAt) {
        // The model's maps keep a member for every name they have held, so the count starts after one life.
        live();
        host.clear();
        EXPECT_OK(model->destroy());
        initialize();
        // Taken from a fresh model. getModelStat also answers after destroy, so the comparison
        // below can come before the next initialize.
        const Bstr before = get(model, &IModel::getModelStat);
        for (const auto& disturb : disturbances()) {
            int n = 0;
            // The condition tests the flag and clears it in one step, so another round needs the
            // action to have run. If a life makes seven calls out, rounds 1 to 7 are disturbed,
            // and round 8 finds no such call and ends the loop.
            for (bool reached = true; std::exchange(reached, false);) {
                disturbAt(++n, [&] {
                    reached = true;
                    disturb();
                });
                live();
                host.restore();
                host.clear();
                EXPECT_OK(model->destroy()) << "call " << n;
                ASSERT_EQ(get(model, &IModel::getModelStat), before) << "call " << n;
                initialize();
            }
            // The last n was not reached, so more than 5 means that at least five calls out were
            // disturbed.
            EXPECT_GT(n, 5);
        }
    }
};

TEST_F(DisturbedLifeTest, SurvivesTheHost) {
    expectNothingLeftBehind([&](int n, auto action) { host.duringCall(n, action); });
}

TEST_F(DisturbedLifeTest, SurvivesAListenerToTheModel) {
    com::Connection connection;
    expectNothingLeftBehind([&](int n, auto action) {
        // The lambda counts down its own copy of n. It meets zero once, so later events, including
        // those the action causes, do not start the action again.
        connection = com::listen<_IModelEvents>(model, [n, action](const com::Event&) mutable {
            if (--n == 0) action();
        });
    });
}

}  // namespace
}  // namespace vantrel
