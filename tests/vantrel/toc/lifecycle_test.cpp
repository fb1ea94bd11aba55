/*
 * Puts the generated trees of a document under stress while they are built, saved, cleared and
 * replaced. The first fixture runs an action at one call after another to the host or the
 * descriptor, such as a failure, a nested request, a save or a reload, and then checks the result
 * and the next request. The second throws blocks away in many ways and checks that neither the ids
 * nor the heap hold on to them. Both work on the middle document of one small site, and a table of
 * tree requests drives most checks.
 */
#include "tests/support/checked_heap.h"
#include "tests/vantrel/toc/toc_fixture.h"
#include "vantrel/foundation/conversions.h"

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

    // The order counts: one test lists the generated roots in the order in which these requests
    // create them, and takes the first entry to be the local tree.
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
                // Each pass moves the action one call further, until a build ends before its n-th
                // call. An n still at 1 would mean that no call was made and nothing was tested.
                std::size_t n = 1;
                while (interrupt(request, isRefresh, n, action, result)) ++n;
                EXPECT_GT(n, 1U);
            }
        }
    }

    // Returns false when the build made fewer than n calls. The action has then not run, and the
    // outcome is not looked at.
    bool interrupt(const Request& request, bool isRefresh, std::size_t n, const std::function<void()>& action,
                   const testing::Matcher<HRESULT>& result) {
        // A refresh keeps the trees and marks one page as changed; a first build starts with no
        // trees at all.
        if (isRefresh) {
            changed(own, find(own, L"b"));
        } else {
            call(own, &IQorDocument::clearTocs);
        }
        get(own, &IQorDocument::get_maskMedias);

        // Counting starts after the medias mask has been read, so whatever that read asks of the
        // host is not among the n calls.
        std::size_t calls = 0;
        const auto count = [&] {
            // The test is for equality, so the action runs once. If it asks for trees itself, its
            // own calls push the count past n and cannot start it again.
            if (++calls == n) action();
        };
        host.during(L"evaluateModelDynValue", count);
        descriptor.during(count);
        const HRESULT outcome = guard([&] { request.tree(own); });
        // The hooks refer to local variables of this function and must be gone before it returns,
        // and before the request below, which has to run undisturbed. The guard above brings
        // control here even after a failure.
        host.during(L"evaluateModelDynValue", nullptr);
        descriptor.during(nullptr);
        if (calls < n) return false;

        EXPECT_THAT(outcome, result) << "call " << n;
        // Reloading takes the descriptor away.
        call(own, &IQorDocument::put_subsitesDescriptor, descriptor.object());
        EXPECT_EQ(outline(request.tree(own)), request.expected) << "call " << n << ", refresh " << isRefresh;
        return true;
    }

    // The roots in document order, each with its name and media run together: the web tree of
    // "map" reads mediaTocRoot:mapweb.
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
        // Temporary ids have the highest of 32 bits set, as blocksIn tests too, so one like
        // 80000001 begins with 8 and would be found here.
        EXPECT_THAT(directory.read(L"0002.xml"), Not(HasSubstr("qor:id=\"8")));
    }

    Document own;
};

TEST_F(Lifecycle, TheTreesStayOutOfTheFileAndComeBackInOrder) {
    std::vector<Element> blocks;
    for (const Request& request : requests()) blocks.push_back(request.tree(own).firstElement());
    saveWithoutTrees();
    EXPECT_THAT(directory.read(L"0002.xml"), HasSubstr("qor:gid="));
    // There are more roots than requests, because the split trees, the list of subsites and the
    // languages come along.
    EXPECT_EQ(generatedRoots(),
              L"tocRoot:map tocRoot:split globalTocRoot:map mediaTocRoot:mapweb globalTocRoot:split "
              L"subsitesList subsitesTree languages newTocRoot:map newGlobalTocRoot:map");
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        // Getting the very same elements shows that saving put the trees back and did not leave
        // them to be built anew.
        EXPECT_EQ(requests()[i].tree(own).firstElement(), blocks[i]);
    }

    call(own, &IQorDocument::clearTocs);
    EXPECT_EQ(generatedRoots(), L"");
    // The old block is still held in the list, so a new one cannot be mistaken for it by reusing
    // its address.
    EXPECT_NE(localToc(own).firstElement(), blocks[0]);
}

TEST_F(Lifecycle, BuildsAllTreesOnlyForANewDateOrMedia) {
    const auto buildAll = [&](const Variant& media) { call(own, &IQorDocument::buildAllTocs, media); };
    buildAll(Variant::null());
    EXPECT_EQ(generatedRoots(),
              L"globalTocRoot:map tocRoot:map subsitesTree subsitesList globalTocRoot:split tocRoot:split "
              L"languages");
    // The new toc "late" changes neither the document's date nor the media, so the next call must
    // not notice it; the call with another media does.
    loadComponent(L"u", L"<elementDefinition name='u'><toc name='late'/></elementDefinition>");
    buildAll(Variant::null());
    EXPECT_THAT(generatedRoots(), Not(HasSubstr(L"late")));
    buildAll(L"print");
    EXPECT_THAT(generatedRoots(), HasSubstr(L"mediaTocRoot:lateprint"));

    const Element global = globalToc(own);
    set(own, L"c", L"title", L"C");
    // The failure hits the next call to the host. The build after it gets no new edit, so it
    // completes the tree only if the failed one was not counted as done.
    host.failCall(1);
    EXPECT_FAILS(buildAll(Variant::null()), E_FAIL);
    buildAll(Variant::null());
    // The element was fetched before the edit and shows C now, so the tree was refreshed in place.
    EXPECT_EQ(outline(global), L"r(a(b i) C s)");
}

TEST_F(Lifecycle, AFailedBuildIsReportedAndCompletedByTheNextRequest) {
    // The descriptor's own documents have their trees by now, so that it fails only when it is told to.
    for (const Request& request : requests()) request.tree(own);
    // The code thrown inside the hook must come out of the request unchanged, not as a general
    // failure.
    interruptEveryCall([] { com::fail(E_ACCESSDENIED); }, E_ACCESSDENIED);
}

TEST_F(Lifecycle, TheHostMayAskForAnyTreeDuringABuild) {
    interruptEveryCall(
        [&] {
            for (const Request& request : requests()) request.tree(own);
        },
        S_OK);
    // One last look at the trees together, since a nested request may have built any of them while
    // another was unfinished.
    for (const Request& request : requests()) EXPECT_EQ(outline(request.tree(own)), request.expected);
}

TEST_F(Lifecycle, TheHostMaySaveDuringABuild) {
    // Saving takes the half-built tree out of the file's content and has to put it back where the
    // running build can go on with it.
    interruptEveryCall([&] { saveWithoutTrees(); }, S_OK);
}

TEST_F(Lifecycle, ClearingTheTreesEndsARunningBuild) {
    // The build must not go on filling a tree that has been cleared under it, so it gives up with
    // E_ABORT, and the next request starts over.
    interruptEveryCall([&] { call(own, &IQorDocument::clearTocs); }, E_ABORT);
    saveWithoutTrees();
}

TEST_F(Lifecycle, ReloadingEndsARunningBuild) {
    interruptEveryCall([&] { call(own, &IQorDocument::reload); }, E_ABORT);
    saveWithoutTrees();
}

TEST_F(Lifecycle, TheHostMayLetGoOfTheDocumentDuringABuild) {
    Document document = loadSite(L"<page title='a'/><page title='b'/>", L"0004");
    // The exchange empties the local pointer and the manager drops the document while getToc is
    // still running on it. The call has to keep its own object alive, and afterwards only the
    // returned tree is used.
    host.duringCall(
        1, [&] { call(documents(), &IDocManager::removeDocument, std::exchange(document, nullptr)); });
    Ptr<IXMLDOMElement> root;
    EXPECT_OK(document->getToc(Bstr(L"map").get(), Bstr(L"en").get(), VARIANT_TRUE, root.put()));
    EXPECT_EQ(outline(root), L"a b");
}

// A block that a tree throws away must leave the document's ids, or the document holds it, and all that is
// below it, for as long as it is loaded.
class DiscardedBlocks;

struct Round {
    const char* name;
    // What holds the blocks to watch, once it is up to date.
    Element (*ask)(DiscardedBlocks&);
    // What has some of them thrown away by the next request.
    void (*change)(DiscardedBlocks&);
};

class DiscardedBlocks : public Lifecycle, public testing::WithParamInterface<Round> {
public:
    // The lambdas capture nothing, since Round holds plain function pointers; they get what they
    // need through the test passed in.
    static std::vector<Round> rounds() {
        const auto edit = [](DiscardedBlocks& test) {
            // A number not used before makes each edit a real change, and the note leaves titles
            // and structure as they are.
            test.set(test.own, L"b", L"note", std::to_wstring(++test.edits));
        };
        const auto subsites = [](DiscardedBlocks& test) { test.subsitesChanged(test.own); };
        return {
            {"GlobalAfterAnEdit", [](DiscardedBlocks& test) { return globalToc(test.own); }, edit},
            {"GlobalAfterTheSubsites", [](DiscardedBlocks& test) { return globalToc(test.own); }, subsites},
            {"MediaAfterAnEdit", [](DiscardedBlocks& test) { return mediaToc(test.own); }, edit},
            {"LocalWithoutAPage", [](DiscardedBlocks& test) { return localToc(test.own); },
             [](DiscardedBlocks& test) { test.removeForARequest(localToc); }},
            {"NewLocalWithoutAPage", [](DiscardedBlocks& test) { return newLocalToc(test.own); },
             [](DiscardedBlocks& test) { test.removeForARequest(newLocalToc); }},
            {"NewGlobalWithoutAPage", [](DiscardedBlocks& test) { return newGlobalToc(test.own); },
             [](DiscardedBlocks& test) { test.removeForARequest(newGlobalToc); }},
            {"NewGlobalAfterTheSubsites", [](DiscardedBlocks& test) { return newGlobalToc(test.own); },
             subsites},
            {"SubsitesAfterAnEdit", [](DiscardedBlocks& test) { return subsitesTree(test.own); }, edit},
            {"SubsitesAfterTheSubsites", [](DiscardedBlocks& test) { return subsitesTree(test.own); },
             subsites},
            {"AllAfterAnEdit", [](DiscardedBlocks& test) { return test.builtAll(); }, edit},
            {"AllCleared", [](DiscardedBlocks& test) { return test.askedForAll(); },
             [](DiscardedBlocks& test) { call(test.own, &IQorDocument::clearTocs); }},
        };
    }

protected:
    // The request in the middle is what throws the block of c away. The page then goes back, and
    // as c was the last one, appending restores the order, so that the next round finds the same
    // document.
    void removeForARequest(Element (*tree)(const Document&)) {
        const Element page = find(own, L"c");
        remove(own, page);
        tree(own);
        site(own).append(page);
        changed(own, page);
    }

    Element builtAll() {
        call(own, &IQorDocument::buildAllTocs, Variant::null());
        return meta(own);
    }

    Element askedForAll() {
        for (const Request& request : requests()) request.tree(own);
        return meta(own);
    }

    // Those with a temporary id, by that id.
    static std::map<std::wstring, Element> blocksIn(const Element& top) {
        std::map<std::wstring, Element> blocks;
        for (const Element& element : top.select(L"descendant-or-self::*[@qor:id]")) {
            const std::wstring id = element.attribute(L"qor:id");
            // Ids without the top bit belong to the document's lasting content, which no tree
            // throws away.
            if (parseHex(id) & 0x8000'0000) blocks.emplace(id, element);
        }
        return blocks;
    }

    // The way up from a detached block ends at a null parent and not at a document node.
    static bool isInDocument(xml::Node node) {
        while (node && node.type() != NODE_DOCUMENT) node = node.parent();
        return static_cast<bool>(node);
    }

    // Where the host and the descriptor keep what they were asked, which is not the server's memory.
    void forgetCalls() {
        host.clear();
        descriptor.calls().clear();
    }

    int edits = 0;
};

TEST_P(DiscardedBlocks, LeaveTheIdsOfTheDocument) {
    const Round& round = GetParam();
    std::size_t thrownAway = 0;
    for (int repeat = 0; repeat < 3; ++repeat) {
        // The map keeps the blocks alive after the trees drop them, so they can still be compared
        // below.
        const std::map<std::wstring, Element> blocks = blocksIn(round.ask(*this));
        ASSERT_FALSE(blocks.empty());
        round.change(*this);
        round.ask(*this);
        for (const auto& [id, block] : blocks) {
            const Element found = get(own, &IQorDocument::nodeFromID, id, false);
            // Both directions count: a block still in the document must be found by its id, and a
            // detached one must not.
            EXPECT_EQ(found == block, isInDocument(block)) << test::toUtf8(id);
            // An id may lead nowhere, but not to another block that was given the same one.
            EXPECT_TRUE(!found || found == block) << test::toUtf8(id);
            thrownAway += !isInDocument(block);
        }
    }
    // A round that throws nothing away would pass the checks above without testing anything.
    EXPECT_GT(thrownAway, 0U);
}

TEST_P(DiscardedBlocks, LeaveNoMemoryBehind) {
    // A cached string would count as a live block after its release and blur the figures.
    checked_heap::stopCachingStrings();
    const Round& round = GetParam();
    const auto repeat = [&](int times) {
        for (int count = 0; count < times; ++count) {
            round.change(*this);
            round.ask(*this);
            forgetCalls();
        }
        // Signed, because the later count may be the smaller one and the difference then negative.
        return static_cast<std::ptrdiff_t>(checked_heap::liveBlocksInProcess());
    };
    round.ask(*this);
    // Enough for the caches and the hash tables to be as large as they get.
    const std::ptrdiff_t before = repeat(5);
    constexpr int rounds = 20;
    // One block left behind in each round would add 20 and fail. Up to 19 in total are put down to
    // chance growth.
    EXPECT_LT(repeat(rounds) - before, rounds);
}

INSTANTIATE_TEST_SUITE_P(Trees, DiscardedBlocks, testing::ValuesIn(DiscardedBlocks::rounds()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vantrel
