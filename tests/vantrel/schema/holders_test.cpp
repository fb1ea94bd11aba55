#include "tests/vantrel/support/host.h"
#include "tests/vantrel/support/properties.h"
#include "vantrel/foundation/collections.h"
#include "vantrel/schema/event_handlers.h"

namespace vantrel {
namespace {

using Holders = ModelTest;

std::wstring handlersOf(const Ptr<IDispatch>& holder, const wchar_t* event) {
    const Ptr<IStringList> scripts = get(holder, &IEventHandlersHolder::getEventHandlers, event);
    return scripts ? joined(stringsOf(scripts)) : L"null";
}

TEST_F(Holders, HandlersAreListedByEventInDocumentOrder) {
    const Ptr<IEventHandlersHolder> holder = make<EventHandlersHolder>();
    EXPECT_FALSE(get(holder, &IEventHandlersHolder::get_eventHandlers));

    const xml::Element element = parseElement(
        L"<e><eventHandler event='save'>one</eventHandler><eventHandler "
        L"event='load'>t<b>w</b>o</eventHandler>"
        L"<eventHandler event='save'>three</eventHandler><eventHandler>nameless</eventHandler>"
        L"<thm:eventHandler event='foreign'/></e>");
    call(holder, &IEventHandlersHolderConstruct::loadXML, element);
    EXPECT_FAILS(call(holder, &IEventHandlersHolderConstruct::loadXML, element), E_UNEXPECTED);

    EXPECT_EQ(handlersOf(holder, L"save"), L"one three");
    EXPECT_EQ(handlersOf(holder, L"load"), L"two");
    EXPECT_EQ(handlersOf(holder, L"Save"), L"null");
    EXPECT_EQ(namesOf(get(holder, &IEventHandlersHolder::get_eventHandlers)), L"save load");
}

TEST_F(Holders, ADefinitionAddsToCopiesOfItsBasesHandlers) {
    writeComponent(L"a", L"<elementDefinition name='root'/>");
    writeComponent(L"b",
                   L"<elementDefinition name='base' basedOn='a:root'>"
                   L"  <eventHandler event='e'>base</eventHandler></elementDefinition>"
                   L"<elementDefinition name='derived' basedOn='base'>"
                   L"  <eventHandler event='e'>own</eventHandler></elementDefinition>");
    loadApplication();
    const auto base = definition(L"b", L"base");
    // Reading an unknown name leaves a member without a list.
    get(get(base, &IEventHandlersHolder::get_eventHandlers), &INamedObjectSet::get_Item, L"unknown");

    for (int resolution = 0; resolution < 2; ++resolution) {
        const auto derived = definition(L"b", L"derived");
        EXPECT_EQ(handlersOf(derived, L"e"), L"base own");
        EXPECT_EQ(handlersOf(derived, L"unknown"), L"null");
        EXPECT_EQ(handlersOf(base, L"e"), L"base");

        const Ptr<IComponent> a = get(model, &IModel::getComponent, L"urn:a");
        touch(get(a, &IComponent::get_document));
        call(a, &IComponent::update, false);
    }
}

TEST_F(Holders, ScriptsElementsNestAndOnlyAComponentTakesHandlersFromThem) {
    const std::wstring_view body =
        L"<cmp:scripts><cmp:script>one</cmp:script><thm:script>foreign</thm:script>"
        L"  <cmp:scripts><cmp:script>two</cmp:script></cmp:scripts>"
        L"  <cmp:method name='m' args='a, b'>body</cmp:method><cmp:method/>"
        L"  <cmp:eventHandler event='e'>inside</cmp:eventHandler>"
        L"</cmp:scripts><cmp:eventHandler event='e'>outside</cmp:eventHandler>";
    const Ptr<IDispatch> theTheme = loadTheme(L"HTML", L"t", body);
    const Ptr<IDispatch> theComponent = loadComponent(L"c", body);

    for (const auto& holder : {theComponent, theTheme}) {
        EXPECT_EQ(joined(stringsOf(get(holder, &IScriptsHolder::get_scripts))), L"one two");
        const auto methods = itemsOf(get(holder, &IScriptsHolder::get_scriptMethods));
        EXPECT_EQ(propertiesOf(methods.at(0)), LR"(name="m" arguments="a, b" scriptCode="body")");
        EXPECT_EQ(propertiesOf(methods.at(1)), LR"(name="" arguments="" scriptCode="")");
    }
    EXPECT_EQ(handlersOf(theComponent, L"e"), L"inside outside");
    EXPECT_EQ(handlersOf(theTheme, L"e"), L"outside");
}

TEST_F(Holders, TheListsGoWithARecompileAndTheAnswersWithTheOwner) {
    const Ptr<IComponent> owner = loadComponent(L"c", L"<script/><method/><eventHandler event='e'/>");
    rewrite(get(owner, &IComponent::get_document), componentXml(L"c", L""));
    call(owner, &IComponent::update, false);
    EXPECT_EQ(propertiesOf(as<IScriptsHolder>(owner)), L"scriptMethods=null object scripts=null object");
    EXPECT_EQ(handlersOf(owner, L"e"), L"null");

    loadApplication();
    EXPECT_FAILS(get(owner, &IScriptsHolder::get_scripts), E_UNEXPECTED);
    EXPECT_FAILS(handlersOf(owner, L"e"), E_UNEXPECTED);
}

}  // namespace
}  // namespace vantrel
