#include "tests/vantrel/support/host.h"
#include "tests/vantrel/support/properties.h"
#include "vantrel/foundation/collections.h"
#include "vantrel/foundation/dispatch_maps.h"

namespace vantrel {
namespace {

constexpr std::wstring_view keptElements =
    L"<wizardScreen name='a' mark='a'/><wizardScreen name='b' mark='b'/>"
    L"<wizardInit><first mark='init'/></wizardInit><wizardSequence mark='sequence'/>";

class Wizards : public ModelTest {
protected:
    Ptr<IWizard> loadWizard(std::wstring_view children, std::wstring_view attributes = L"") {
        const Ptr<IComponent> owner =
            loadComponent(L"c", concat(L"<simpleType name='base' title='inherited'/><wizard ", attributes,
                                       L">", children, L"</wizard>"));
        return itemsOf<IWizard>(get(owner, &IComponent::get_wizards)).at(0);
    }
};

// The marks of the sequence, the init element and the screens; only those under `parent` when one is given.
std::wstring marksOf(const Ptr<IWizard>& dialogue, const xml::Element& parent = nullptr) {
    std::vector<xml::Element> elements{get(dialogue, &IWizard::get_sequence),
                                       get(dialogue, &IWizard::get_init)};
    for (const auto& screen : objectsOf<IXMLDOMElement>(get(dialogue, &IWizard::get_screens))) {
        elements.push_back(screen.value);
    }
    std::vector<Bstr> marks;
    for (const xml::Element& element : elements) {
        if (!parent || element.parent() == parent) marks.push_back(element.attribute(L"mark"));
    }
    return joined(marks);
}

TEST_F(Wizards, Attributes) {
    EXPECT_EQ(propertiesOf(loadWizard(L"", L"name='n' title='t' width='300' priority='-2'")),
              LR"(name="n" title="t" parameters=object screens=object sequence=null object init=null object )"
              LR"(width="300" height=null priority=-2)");
    EXPECT_THAT(propertiesOf(loadWizard(L"", L"height='' priority='high'")),
                testing::EndsWith(LR"(width=null height="" priority=0)"));
}

TEST_F(Wizards, LaterChildrenReplaceEarlierOnesAndNamelessOnesAreDropped) {
    const Ptr<IWizard> dialogue = loadWizard(concat(
        keptElements,
        L"<wizardSequence mark='sequence2'/><thm:wizardSequence mark='foreign'/>"
        L"<wizardInit><!-- note --><html:p mark='init2'/><second/></wizardInit><wizardInit>text</wizardInit>"
        L"<wizardScreen name='a' mark='a2'/><wizardScreen name='' mark='nameless'/>"
        L"<param name='p' title='replaced'/><param/><param name='p' type='base'/>"
        L"<eventHandler event='e'>script</eventHandler>"));
    EXPECT_EQ(marksOf(dialogue), L"sequence2 init2 a2 b");
    EXPECT_EQ(joined(stringsOf(get(dialogue, &IEventHandlersHolder::getEventHandlers, L"e"))), L"script");

    const auto parameters = objectsOf<ISimpleType>(get(dialogue, &IWizard::get_parameters));
    ASSERT_EQ(parameters.size(), 1u);
    EXPECT_EQ(get(parameters[0].value, &ISimpleType::get_title).toString(), L"inherited");
}

TEST_F(Wizards, ReleasingResolvesTheParametersAndMovesTheElementsOnce) {
    const Ptr<IWizard> dialogue = loadWizard(concat(keptElements, L"<param name='p' title='written'/>"));
    const xml::Element source = xml::Node(get(dialogue, &IWizard::get_sequence)).nextElement();
    // Reading an unknown name leaves an empty member.
    get(get(dialogue, &IWizard::get_screens), &INamedObjectSet::get_Item, L"unknown");
    get(get(dialogue, &IWizard::get_parameters), &INamedObjectSet::get_Item, L"unknown");

    const Ptr<IQorDocument> temporary = loadDocument(L"<temporary/>");
    call(dialogue, &IWizardConstruct::releaseXMLDOM, temporary);
    call(dialogue, &IWizardConstruct::releaseXMLDOM, temporary);
    EXPECT_EQ(marksOf(dialogue, xml::rootOf(temporary)), L"sequence init a b");
    EXPECT_EQ(host.callsOf(L"copyElement").size(), 4u);

    source.setAttribute(L"title", L"too late");
    const auto parameters = objectsOf<ISimpleType>(get(dialogue, &IWizard::get_parameters));
    EXPECT_EQ(get(parameters.at(0).value, &ISimpleType::get_title).toString(), L"written");
}

TEST_F(Wizards, AFailedCopyIsReportedOnceAndLosesNothing) {
    const Ptr<IWizard> dialogue = loadWizard(keptElements);
    const Ptr<IQorDocument> temporary = loadDocument(L"<temporary/>");
    host.failCall(3, E_ACCESSDENIED);
    EXPECT_FAILS(call(dialogue, &IWizardConstruct::releaseXMLDOM, temporary), E_ACCESSDENIED);
    call(dialogue, &IWizardConstruct::releaseXMLDOM, temporary);
    EXPECT_EQ(marksOf(dialogue, xml::rootOf(temporary)), L"sequence init");
    EXPECT_EQ(marksOf(dialogue), L"sequence init a b");
}

TEST_F(Wizards, TheHostMayDestroyTheModelDuringACopy) {
    const Ptr<IWizard> dialogue = loadWizard(keptElements);
    const Ptr<IQorDocument> temporary = loadDocument(L"<temporary/>");
    host.duringCall(1, [&] { call(model, &IModel::destroy); });
    EXPECT_FAILS(call(dialogue, &IWizardConstruct::releaseXMLDOM, temporary), E_UNEXPECTED);
    EXPECT_EQ(marksOf(dialogue), L"sequence init a b");
    initialize();
}

TEST_F(Wizards, TheLastReferenceDestroysTheParameters) {
    Ptr<IWizard> dialogue = loadWizard(L"<param name='p' type='base'/><param name='q' type='missing'/>");
    call(dialogue, &IWizardConstruct::realizeAll);
    call(model, &IModel::destroy);
    initialize();

    std::vector<DISPID> events;
    std::vector<com::Connection> connections;
    for (const auto& parameter : objectsOf(get(dialogue, &IWizard::get_parameters))) {
        connections.push_back(com::listen<_ISimpleTypeEvents>(
            parameter.value, [&](const com::Event& event) { events.push_back(event.id()); }));
    }
    host.clear();
    dialogue = nullptr;
    constexpr DISPID onBeforeSimpleTypeDestroy = 2;
    EXPECT_EQ(events, std::vector<DISPID>(2, onBeforeSimpleTypeDestroy));

    connections.clear();
    EXPECT_EQ(liveCount(L"simpleType"), 0);
}

}  // namespace
}  // namespace vantrel
