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

bool isReadAfterFailure(const Inheritable<Values>& property) {
    return property.fills(&Values::canBeDestroyed) || property.fills(&Values::isAlbum) ||
           property.fills(&Values::isLink);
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
    // A base fails only once, so what lies past a failure in the first 27 attributes can still be inherited.
    const auto secondGroup =
        std::ranges::find_if(properties, [](auto& row) { return row.fills(&Values::path); });
    const HRESULT firstGroup = guard([&] {
        for (auto& row : std::span(properties, secondGroup)) readProperty(row, element, base);
    });
    for (auto& row : std::span(secondGroup, std::end(properties))) readProperty(row, element, base);
    readOptions(element, base);
    com::check(firstGroup);
}

void SimpleTypeCore::readValuesAfterFailure(const xml::Element& element) {
    for (const Inheritable<Values>& property : properties) {
        if (isReadAfterFailure(property)) property.readOwn(element, values_);
    }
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
