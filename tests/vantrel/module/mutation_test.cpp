// Whatever is wrong with a file, the answer is an HRESULT or a warning.
#include <random>

#include "tests/support/trial.h"
#include "tests/vantrel/module/object_walk.h"
#include "vantrel/model/model.h"

namespace vantrel {
namespace {

// clang-format off
constexpr const wchar_t* oddValues[] = {
    L"", L" ", L"true", L"false", L"0", L"-1", L"2147483647", L"1e999", L"0001", L"0002", L"ffff", L"7fffffff",
    L"80000001", L"ffffffff", L".", L"..", L"..\\pictures", L"../../application", L"a:b", L":", L"core:", L"nul",
    L"'\"<&]", L"@", L"$", L"%1", L"\u00e9\U0001F950", L"en", L"main", L"screen print", L"urn:bakery:core"};

// Those that steer the loaders, for elements that never had them.
constexpr const wchar_t* oddAttributes[] = {
    L"name", L"basedOn", L"type", L"bind", L"namespace", L"format", L"medias", L"siteMapFolder", L"zone",
    L"xml:lang", L"subsiteGID", L"maxid", L"maxgid", L"qor:id", L"qor:gid", L"qor:hidden", L"qor:medias",
    L"qor:rdate", L"qor:rebuildToc"};
// clang-format on

class Mutator {
public:
    // Every random choice draws from random_, so one seed repeats the same mutation.
    explicit Mutator(unsigned seed) : random_(seed) {}

    // Returns a reference into the range, which must not be empty and must outlive the use of the
    // result.
    template <class Range>
    const auto& pick(const Range& range) {
        return range[below(std::size(range))];
    }

    // One file in 50 is cut short; the others get 1 to 4 changes that succeed, since a refused one
    // does not lower the count and another is drawn. The file must not be empty.
    std::string mutate(const std::string& file) {
        // The new length is below the old one, so at least one byte is lost and the result may be
        // empty.
        if (below(50) == 0) return file.substr(0, below(file.size()));
        const Ptr<IXMLDOMDocument> dom = parseFile(file);
        // Declared on the root before any change, so that the qor: names among oddAttributes have
        // a bound prefix.
        xml::Node(dom).firstElement().setAttribute(L"xmlns:qor", ns::system);
        // The DOM refuses some changes, such as moving an element into itself.
        for (std::size_t left = 1 + below(4); left > 0;) left -= SUCCEEDED(guard([&] { change(dom); }));
        return test::toUtf8(get(dom, &IXMLDOMNode::get_xml).view());
    }

private:
    // Answers 0 to limit - 1. A limit of 0 would divide by zero.
    std::size_t below(std::size_t limit) { return random_() % limit; }

    // Makes one change in the DOM or throws, which mutate() turns into another attempt. Two of the
    // eight cases overwrite an existing attribute, so that is twice as likely as any other change.
    void change(const xml::Node& dom) {
        const std::vector<xml::Element> elements = dom.select(L"//*");
        // Both picks may fall on the same element.
        const xml::Element element = pick(elements);
        const xml::Element other = pick(elements);
        switch (below(8)) {
            case 0:
                return element.removeAttribute(attributeOf(element).nodeName());
            case 1:
            case 2:
                return setAttribute(element, attributeOf(element).nodeName(), other);
            case 3:
                return setAttribute(element, pick(oddAttributes), other);
            case 4:
                return other.append(element);
            case 5:
                // The deep copy brings its names and ids along, so it also makes duplicates.
                return other.append(element.clone(true));
            case 6:
                return element.parentElement().insertBefore(element.clone(true), element);
            default:
                // The root element has no parent element and must stay, or the document would be
                // left without content.
                require(element.parentElement(), E_FAIL);
                return element.detach();
        }
    }

    // A value from elsewhere in the file makes duplicates and circles.
    void setAttribute(const xml::Element& element, const std::wstring& name, const xml::Element& other) {
        element.setAttribute(name, below(2) ? pick(oddValues) : attributeOf(other).value());
    }

    // Leaves out declarations with the xmlns prefix, so that the prefixes stay bound. It fails if
    // nothing remains, because pick() needs a choice.
    xml::Node attributeOf(const xml::Element& element) {
        std::vector<xml::Node> attributes = element.attributes();
        std::erase_if(attributes, [](const xml::Node& each) { return each.prefix() == L"xmlns"; });
        require(!attributes.empty(), E_FAIL);
        return pick(attributes);
    }

    std::mt19937 random_;
};

// The parameter numbers a batch of seeds: 3 stands for seeds 300 to 399. A failure stops its
// batch, so that the troubled seed is the last one run.
class Mutations : public testing::TestWithParam<unsigned> {
protected:
    static constexpr unsigned seedsPerTest = 100;

    // Each seed mutates one of the named files.
    void run(Sample sample, std::vector<std::wstring> names) {
        // Mutations start from this untouched copy and do not add up from seed to seed.
        const Files original = filesOf(sample);
        SiteCopy site(original);
        unsigned troubled = 0;
        for (unsigned index = 0; index < seedsPerTest && !HasFailure(); ++index) {
            const unsigned seed = GetParam() * seedsPerTest + index;
            Mutator mutator(seed);
            Files files = original;
            // The mutator itself chooses the file, so the seed alone settles that too.
            const std::wstring name = mutator.pick(names);
            const test::Trial trial(concat(L"seed ", std::to_wstring(seed), L" ", name));
            files[name] = mutator.mutate(original.at(name));
            SCOPED_TRACE(files[name]);

            // Undoes the last round, whose writes the call of changes() below has noted.
            site.reset(files);
            troubled += !tourGoesWell(site, seed % 2 == 0);
            // The tour has ended inside tourGoesWell(), so nothing may be alive by now.
            expectNoObjects();
            expectOnlySaves(site.changes());
        }
        // Single failures are fine, but 50 troubled seeds of 100 would mean that the mutations
        // hardly test the later steps.
        EXPECT_LT(troubled, seedsPerTest / 2) << "most mutations should get as far as the save";
    }

    // Reading everything first resolves what the work would meet unresolved.
    static bool tourGoesWell(const SiteCopy& site, bool readFirst) {
        // The tour is destroyed on return, after its failures have been looked at.
        Tour tour(make<model>(), site);
        tour.open();
        if (readFirst) readEverything(tour);
        tour.work();
        if (!readFirst) readEverything(tour);
        return tour.failures.empty();
    }
};

TEST_P(Mutations, OfTheExample) {
    // The names must be keys of filesOf(), because run() looks them up with at().
    run(Sample::bakery, {L"application/components/core/model.cmp", L"application/components/pages/model.cmp",
                         L"application/components/shop/model.cmp", L"application/themes/HTML/crust/theme.xml",
                         L"site/home.xml", L"site/shop.xml"});
}

TEST_P(Mutations, OfTheWholeVocabulary) {
    run(Sample::everything, {L"application/components/whole/model.cmp",
                             L"application/themes/HTML/whole/theme.xml", L"site/home.xml"});
}

// The end is left out: parameters 0 to 11 give seeds 0 to 1199 for both tests.
INSTANTIATE_TEST_SUITE_P(Seeded, Mutations, testing::Range(0U, 12U));

}  // namespace
}  // namespace vantrel
