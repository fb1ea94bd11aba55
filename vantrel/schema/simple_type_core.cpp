#include "vantrel/schema/simple_type_core.h"

#include "vantrel/schema/option.h"
#include "vantrel/schema/part_loading.h"

namespace vantrel {
namespace {

using Values = SimpleTypeValues;

// In reading order.
constexpr Inheritable<Values> properties[] = {
    {L"kind", &Values::kind},
    {L"locale", &Values::locale},
    {L"default", &Values::defaultValue},
    {L"check", &Values::check},
    {L"min", &Values::min},
    {L"max", &Values::max},
    {L"icon", &Values::icon},
    {L"precision", &Values::precision},
    {L"toc", &Values::toc},
    {L"localToc", &Values::localToc},
    {L"root", &Values::root},
    {L"group", &Values::group},
    {L"title", &Values::title},
    {L"tooltip", &Values::tooltip},
    {L"active", &Values::active},
    {L"visible", &Values::visible},
    {L"comment", &Values::comment},
    {L"control", &Values::controlName},
    {L"width", &Values::width},
    {L"height", &Values::height},
    {L"columns", &Values::columns},
    {L"triggerRefresh", &Values::triggerRefresh},
    {L"style", &Values::style},
    {L"mode", &Values::mode},
    {L"linkType", &Values::linkType},
    {L"extension", &Values::extension},
    {L"preview", &Values::preview},
    {L"path", &Values::path},
    {L"canBeDestroyed", &Values::canBeDestroyed, FlagTest::allButFalse},
    {L"profile", &Values::profile},
    {L"copyOperation", &Values::copyOperation},
    {L"copySample", &Values::copySample},
    {L"isAlbum", &Values::isAlbum},
    {L"isLink", &Values::isLink},
    {L"bind", &Values::bind},
    {L"medias", &Values::medias},
};
static_assert(std::size(properties) == 36);

// What a resolution has come to so far: the answer of the last step that asked the base.
class RunningResult {
public:
    explicit RunningResult(HRESULT start = S_OK) noexcept : running_(start), firstFailure_(start) {}

    bool succeeds() const noexcept { return SUCCEEDED(running_); }
    void record(HRESULT result) noexcept {
        running_ = result;
        if (SUCCEEDED(firstFailure_)) firstFailure_ = result;
    }
    // A base that answers again after failing does not make the failure a success.
    HRESULT outcome() const noexcept { return succeeds() ? firstFailure_ : running_; }

private:
    HRESULT running_;
    HRESULT firstFailure_;
};

// The opening steps of a group run whatever went before; the others only while the running result succeeds.
struct Group {
    const Inheritable<Values>* begin;
    const Inheritable<Values>* end;
    std::ptrdiff_t opening;
};

std::array<Group, 3> groups() {
    const auto rowOf = [](auto field) {
        return std::ranges::find_if(properties, [&](auto& row) { return row.fills(field); });
    };
    const auto second = rowOf(&Values::path);
    const auto third = rowOf(&Values::isAlbum);
    return {{{std::begin(properties), second, 1}, {second, third, 2}, {third, std::end(properties), 2}}};
}

// A text of its own is kept only while the running result succeeds, a flag of its own in any case. An absent
// one is asked of the base, whose answer becomes the running result.
void readStep(const Inheritable<Values>& row, const xml::Element& element, SimpleTypeCore* base,
              Values& values, RunningResult& result) {
    if (row.isGivenBy(element)) {
        if (row.isFlag() || result.succeeds()) row.readOwn(element, values);
    } else if (base) {
        result.record(guard([&] { row.inherit(base->resolvedValues(), values); }));
    }
}

void readGroups(std::span<const Group> groups, const xml::Element& element, SimpleTypeCore* base,
                Values& values, RunningResult& result) {
    for (const Group& group : groups) {
        for (const Inheritable<Values>* row = group.begin; row != group.end; ++row) {
            if (row - group.begin >= group.opening && !result.succeeds()) break;
            readStep(*row, element, base, values, result);
        }
    }
}

}  // namespace

void SimpleTypeCore::load(IXMLDOMElement* source, IQorDocument* document, BSTR sourceNamespace,
                          IModel* model) {
    requireUnloaded();
    keepSource(xml::argument(source), model);
    readBasedOn(L"type", document, sourceNamespace);
}

SimpleTypeCore::Effective& SimpleTypeCore::effective() {
    requireLoaded();
    return effective_;
}

void SimpleTypeCore::resetValues() {
    values_ = {.kind = L"implied"};
    effective_ = {};
}

void SimpleTypeCore::read(const xml::Element& element, SimpleTypeCore* base) {
    RunningResult result;
    readGroups(groups(), element, base, values_, result);
    if (result.succeeds()) result.record(guard([&] { readOptions(element, base); }));
    com::check(result.outcome());
}

// Without a base the first group is skipped and the others run as after a failure in it. Which failure does
// not matter here: the follower reports it.
void SimpleTypeCore::readValuesAfterFailure(const xml::Element& element) {
    RunningResult failed(E_FAIL);
    const auto all = groups();
    readGroups(std::span(all).subspan(1), element, nullptr, values_, failed);
}

void SimpleTypeCore::readOptions(const xml::Element& element, SimpleTypeCore* base) {
    if (const Ptr<ObjectList> inherited = base ? base->resolvedValues().options : nullptr) {
        values_.options = make<ObjectList>();
        call(values_.options, &IObjectListConstruct::merge, inherited);
    }
    for (const xml::Element& child : element.children()) {
        if (!child.is(ns::component, L"option") && !child.is(ns::theme, L"option")) continue;
        const auto option = loadPart<Option>(child);
        madeOnDemand(values_.options).insert(option);
    }
}

}  // namespace vantrel
