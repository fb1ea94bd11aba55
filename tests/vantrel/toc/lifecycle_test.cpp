#include "tests/vantrel/toc/toc_fixture.h"

namespace vantrel {
namespace {

using testing::HasSubstr;
using testing::Not;

// The document in the middle of a site of three.
class Lifecycle : public TocTest {
protected:
    struct Request {
        const char* name;
        std::function<Element(const Document&)> tree;
        const wchar_t* expected;
    };

    Lifecycle() {
        addSubsite(L"0001", L"<page title='r'><call gid='0002'/><page title='s'/></page>");
        own = addSubsite(L"0002",
                         L"<page title='a'><page title='b'/><call gid='0003'/></page><page title='c'/>");
        addSubsite(L"0003", L"<page title='i'/>");
    }

    static std::vector<Request> requests() {
        return {{"local", localToc, L"a(b >0003) c"},
                {"global", globalToc, L"r(a(b i) c s)"},
                {"media", [](const Document& document) { return mediaToc(document); }, L"r(a(b i) c s)"},
                {"new local", newLocalToc, L"a(b >0003) c"},
                {"new global", newGlobalToc, L"r(a(b i) c s)"},
                {"subsites", subsitesTree, L"0001(0002(0003))"}};
    }

    // For each tree, in a first build and in a refresh: runs the action at each call to the host or the
    // descriptor in turn. The request after that must give the whole tree.
    void interruptEveryCall(const std::function<void()>& action, testing::Matcher<HRESULT> result) {
        for (const Request& request : requests()) {
            SCOPED_TRACE(request.name);
            request.tree(own);
            for (const bool isRefresh : {false, true}) {
                std::size_t n = 1;
                while (interrupt(request, isRefresh, n, action, result)) ++n;
                EXPECT_GT(n, 1U);
            }
        }
    }

    bool interrupt(const Request& request, bool isRefresh, std::size_t n, const std::function<void()>& action,
                   const testing::Matcher<HRESULT>& result) {
        if (isRefresh) {
            changed(own, find(own, L"b"));
        } else {
            call(own, &IQorDocument::clearTocs);
        }
        get(own, &IQorDocument::get_maskMedias);

        std::size_t calls = 0;
        const auto count = [&] {
            if (++calls == n) action();
        };
        host.during(L"evaluateModelDynValue", count);
        descriptor.during(count);
        const HRESULT outcome = guard([&] { request.tree(own); });
        host.during(L"evaluateModelDynValue", nullptr);
        descriptor.during(nullptr);
        if (calls < n) return false;

        EXPECT_THAT(outcome, result) << "call " << n;
        // Reloading takes the descriptor away.
        call(own, &IQorDocument::put_subsitesDescriptor, descriptor.object());
        EXPECT_EQ(outline(request.tree(own)), request.expected) << "call " << n << ", refresh " << isRefresh;
        return true;
    }

    std::wstring generatedRoots() const {
        std::vector<Bstr> roots;
        for (const Element& root : meta(own).children()) {
            const std::wstring name = root.attribute(L"name") + root.attribute(L"media");
            roots.push_back(name.empty() ? root.baseName() : root.baseName() + L":" + name);
        }
        return joined(roots);
    }

    void saveWithoutTrees() {
        EXPECT_EQ(get(own, &IQorDocument::save), 1);
        EXPECT_THAT(directory.read(L"0002.xml"), Not(HasSubstr("qor:id=\"8")));
    }

    Document own;
};

TEST_F(Lifecycle, TheTreesStayOutOfTheFileAndComeBackInOrder) {
    std::vector<Element> blocks;
    for (const Request& request : requests()) blocks.push_back(request.tree(own).firstElement());
    saveWithoutTrees();
    EXPECT_THAT(directory.read(L"0002.xml"), HasSubstr("qor:gid="));
    EXPECT_EQ(generatedRoots(),
              L"tocRoot:map tocRoot:split globalTocRoot:map mediaTocRoot:mapweb globalTocRoot:split "
              L"subsitesList subsitesTree languages newTocRoot:map newGlobalTocRoot:map");
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        EXPECT_EQ(requests()[i].tree(own).firstElement(), blocks[i]);
    }

    call(own, &IQorDocument::clearTocs);
    EXPECT_EQ(generatedRoots(), L"");
    EXPECT_NE(localToc(own).firstElement(), blocks[0]);
}

TEST_F(Lifecycle, BuildsAllTreesOnlyForANewDateOrMedia) {
    const auto buildAll = [&](const Variant& media) { call(own, &IQorDocument::buildAllTocs, media); };
    buildAll(Variant::null());
    EXPECT_EQ(generatedRoots(),
              L"globalTocRoot:map tocRoot:map subsitesTree subsitesList globalTocRoot:split tocRoot:split "
              L"languages");
    loadComponent(L"u", L"<elementDefinition name='u'><toc name='late'/></elementDefinition>");
    buildAll(Variant::null());
    EXPECT_THAT(generatedRoots(), Not(HasSubstr(L"late")));
    buildAll(L"print");
    EXPECT_THAT(generatedRoots(), HasSubstr(L"mediaTocRoot:lateprint"));

    const Element global = globalToc(own);
    set(own, L"c", L"title", L"C");
    host.failCall(1);
    EXPECT_FAILS(buildAll(Variant::null()), E_FAIL);
    buildAll(Variant::null());
    EXPECT_EQ(outline(global), L"r(a(b i) C s)");
}

TEST_F(Lifecycle, AFailedBuildIsReportedAndCompletedByTheNextRequest) {
    // The descriptor's own documents have their trees by now, so that it fails only when it is told to.
    for (const Request& request : requests()) request.tree(own);
    interruptEveryCall([] { com::fail(E_ACCESSDENIED); }, E_ACCESSDENIED);
}

TEST_F(Lifecycle, TheHostMayAskForAnyTreeDuringABuild) {
    interruptEveryCall(
        [&] {
            for (const Request& request : requests()) request.tree(own);
        },
        S_OK);
    for (const Request& request : requests()) EXPECT_EQ(outline(request.tree(own)), request.expected);
}

TEST_F(Lifecycle, TheHostMaySaveDuringABuild) {
    interruptEveryCall([&] { saveWithoutTrees(); }, S_OK);
}

TEST_F(Lifecycle, ClearingTheTreesEndsARunningBuild) {
    interruptEveryCall([&] { call(own, &IQorDocument::clearTocs); }, E_ABORT);
    saveWithoutTrees();
}

TEST_F(Lifecycle, ReloadingEndsARunningBuild) {
    interruptEveryCall([&] { call(own, &IQorDocument::reload); }, E_ABORT);
    saveWithoutTrees();
}

TEST_F(Lifecycle, TheHostMayLetGoOfTheDocumentDuringABuild) {
    Document document = loadSite(L"<page title='a'/><page title='b'/>", L"0004");
    host.duringCall(
        1, [&] { call(documents(), &IDocManager::removeDocument, std::exchange(document, nullptr)); });
    Ptr<IXMLDOMElement> root;
    EXPECT_OK(document->getToc(Bstr(L"map").get(), Bstr(L"en").get(), VARIANT_TRUE, root.put()));
    EXPECT_EQ(outline(root), L"a b");
}

}  // namespace
}  // namespace vantrel
