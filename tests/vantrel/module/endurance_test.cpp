/*
 * Takes a whole tour of a site again and again and checks that memory, objects and files end as
 * they should. One test repeats an undisturbed tour in a single long-lived server; the other makes
 * a new model for each tour and lets the host interfere at one numbered call, taking the calls in
 * turn. Both turn string caching off before they count, as cached strings would look alive, and
 * both let each tour end before the count.
 */
#include "tests/support/checked_heap.h"
#include "tests/support/servers.h"
#include "tests/support/trial.h"
#include "tests/vantrel/module/tour.h"
#include "vantrel/foundation/media.h"
#include "vantrel/model/model.h"

namespace vantrel {
namespace {

using testing::Combine;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::Values;
using testing::ValuesIn;

TEST(Endurance, TwoHundredRoundsLeaveNothingInTheServer) {
    checked_heap::stopCachingStrings();
    const Files files = filesOf(Sample::bakery);
    SiteCopy site(files);
    Ptr<IModel> server = com::createInstance<IModel>(L"Vantrel.Model");
    // The descriptor names media by this program's numbering.
    ASSERT_EQ(get(server, &IModel::computeMediasMask, L"screen"), static_cast<LONG>(mediasToMask(L"screen")));

    // The tour saves into the site, so each round starts from the original files. A failed ASSERT
    // leaves just this lambda, which is why the loop below asks HasFailure as well.
    const auto round = [&] {
        site.reset(files);
        Tour tour(server, site);
        tour.open();
        tour.work();
        ASSERT_THAT(tour.failures, IsEmpty());
        EXPECT_THAT(test::toUtf8(get(get(tour.home, &IQorDocument::get_meta), &IXMLDOMNode::get_xml).view()),
                    testing::AllOf(HasSubstr("Sourdough"), HasSubstr("Opening hours")));
        EXPECT_THAT(site.changes()[L"site/home.xml"], HasSubstr("Opening hours"));
    };
    // The first round loads DLLs and type information for good, and gives the model's maps their names.
    round();
    // Taken before the blocks are counted, because this string is itself a block that stays alive
    // to the end.
    const Bstr statistics = get(server, &IModel::getModelStat);
    const std::size_t blocks = checked_heap::liveBlocksInProcess();
    for (int count = 0; count < 200 && !HasFailure(); ++count) round();

    EXPECT_LE(checked_heap::liveBlocksInProcess(), blocks);
    EXPECT_EQ(get(server, &IModel::getModelStat), statistics);
    // The last reference has to go first, or the server would still be in use.
    server = nullptr;
    EXPECT_OK(test::canUnloadNow(L"Vantrel"));
}

// What a host does from inside one of the calls it receives.
struct Interference {
    const char* name;
    void (*action)(Tour&);
};

// The Bakery tests take the first three rows, so the order matters. ignoreFailure swallows a
// refusal, since the model may turn down such a call in the middle of another, while Fails lets
// its error go back as the host's answer.
const Interference interferences[] = {
    {"Fails", [](Tour&) { com::fail(E_FAIL); }},
    {"Destroys", [](Tour& tour) { tour.model->destroy(); }},
    {"Reloads", [](Tour& tour) { ignoreFailure([&] { call(tour.home, &IQorDocument::reload); }); }},
    {"Saves", [](Tour& tour) { ignoreFailure([&] { get(tour.home, &IQorDocument::save); }); }},
    {"ClearsTocs", [](Tour& tour) { ignoreFailure([&] { call(tour.home, &IQorDocument::clearTocs); }); }},
    {"Restarts",
     [](Tour& tour) {
         ignoreFailure([&] { call(tour.model, &IModel::loadComponents, tour.site.path(), true); });
     }},
    {"Recompiles", [](Tour& tour) { ignoreFailure([&] { tour.recompile(); }); }},
};

std::multiset<std::wstring> titlesIn(const std::string& file) {
    std::multiset<std::wstring> titles;
    for (const xml::Element& titled : xml::Node(parseFile(file)).select(L"//*[@title]"))
        titles.insert(titled.attribute(L"title"));
    // The tour adds this title itself. Erasing by value removes each copy of it, and the multiset
    // counts the other titles, so a doubled one is noticed.
    titles.erase(L"Opening hours");
    return titles;
}

class HostCalls : public testing::TestWithParam<std::tuple<Sample, Interference>> {
protected:
    // Returns the number of host calls. The call 0 never comes.
    std::size_t trial(std::size_t n) {
        const test::Trial named(L"call " + std::to_wstring(n));
        site.reset(files);
        const std::size_t count = tourInterferingWith(n);
        // Fewer calls than n would mean that the interference never ran.
        EXPECT_GE(count, n);
        expectNoObjects();
        expectFilesWhole();
        return count;
    }

    bool heapGrowsOverTrials(std::size_t first, std::size_t last) {
        const std::size_t bytes = checked_heap::liveBytes();
        const std::size_t blocks = checked_heap::liveBlocksInProcess();
        for (std::size_t n = first; n <= last && !HasFailure(); ++n) trial(n);
        return checked_heap::liveBytes() > bytes || checked_heap::liveBlocksInProcess() > blocks;
    }

private:
    std::size_t tourInterferingWith(std::size_t n) {
        site.reset(files);
        Tour tour(make<model>(), site);
        // Set before open, so that the calls made while opening can be hit too.
        tour.host.duringCall(n, [&] { std::get<Interference>(GetParam()).action(tour); });
        tour.open();
        tour.work();
        // A disturbed tour may report failures; the undisturbed one, with n at 0, may not.
        EXPECT_TRUE(n > 0 || tour.failures.empty()) << testing::PrintToString(tour.failures);
        return tour.host.calls().size();
    }

    void expectFilesWhole() {
        const Files changes = site.changes();
        expectOnlySaves(changes);
        for (const auto& [name, content] : changes) {
            // A save may add the tour's own title but must neither lose nor repeat another.
            EXPECT_EQ(titlesIn(content), titlesIn(files.at(name)));
            EXPECT_THAT(content, Not(testing::AnyOf(HasSubstr("ocRoot"), HasSubstr("qor:subsites"),
                                                    HasSubstr("qor:languages"))));
        }
    }

    const Files files = filesOf(std::get<Sample>(GetParam()));
    SiteCopy site{files};
};

TEST_P(HostCalls, LeakNothingAndDamageNoFile) {
    checked_heap::stopCachingStrings();
    // The undisturbed tour tells how many calls there are to interfere with, and so sets the range
    // of the loop.
    const std::size_t count = trial(0);
    ASSERT_GT(count, 50U);
    constexpr std::size_t batch = 16;
    for (std::size_t first = 1; first <= count && !HasFailure(); first += batch) {
        // With 100 calls the last batch starts at 97, and its end is cut from 112 to 100.
        const std::size_t last = std::min(first + batch - 1, count);
        // The system and the run time allocate on their first use of a path. Only a leak does so again.
        if (!heapGrowsOverTrials(first, last)) continue;
        EXPECT_FALSE(heapGrowsOverTrials(first, last)) << "calls " << first << " to " << last;
    }
}

std::string nameOf(const testing::TestParamInfo<HostCalls::ParamType>& info) {
    // The sample can be left out, because the prefix Bakery or Everything already tells the tests
    // apart.
    return std::get<Interference>(info.param).name;
}

// The first three are enough here: the other sample holds this one.
INSTANTIATE_TEST_SUITE_P(Bakery, HostCalls,
                         Combine(Values(Sample::bakery), ValuesIn(interferences, interferences + 3)), nameOf);
INSTANTIATE_TEST_SUITE_P(Everything, HostCalls, Combine(Values(Sample::everything), ValuesIn(interferences)),
                         nameOf);

}  // namespace
}  // namespace vantrel
