/*
 * Checks the lookups of a model over loaded components and themes: what is found, which of several
 * entries of one name wins, and what stays once a file gives up its declarations. Most tests load,
 * look up, edit and look up again, where the edit changes the source and the next lookup compiles
 * it. The kinds of entry follow different rules: some leave by name, some by owner, some come back
 * when a later one goes, and some are shared until the last reference is gone.
 */
#include "tests/vantrel/support/host.h"
#include "vantrel/foundation/collections.h"
#include "vantrel/foundation/dispatch_maps.h"
#include "vantrel/model/site_map_folder.h"

namespace vantrel {
namespace {

using testing::ElementsAre;

class LookupTest : public ModelTest {
protected:
    // Gives a loaded component a new content, which the next lookup compiles.
    void edit(std::wstring_view name, std::wstring_view body) {
        const Ptr<IComponent> file = get(model, &IModel::getComponent, namespaceFor(name));
        rewrite(get(file, &IComponent::get_document), componentXml(name, body));
    }

    template <class Interface>
    static Ptr<Interface> member(const Ptr<INamedObjectSet>& set, const Bstr& name) {
        // A name that is not in the set ends as a null pointer, which the table spec test relies
        // on.
        return as<Interface>(get(set, &INamedObjectSetConstruct::getAt, name));
    }

    const Bstr html = L"HTML", x = L"x";
};

TEST_F(LookupTest, AnnouncesTypesThenDefinitionsThenTellsTheHost) {
    std::vector<std::wstring> heard;
    const com::Connection connection = com::listen<_IModelEvents>(model, [&](const com::Event& event) {
        heard.push_back(concat(std::to_wstring(event.id()), L" ", event.argument(0).toString(), L" ",
                               event.argument(1).toString(), L" ", test::describe(event.argument(2))));
    });
    host.onEvent(L"onComponentCompiled", [&](const Ptr<IDispatch>& event) {
        heard.push_back(get(com::getProperty(event, L"component").toObject(), &IComponent::get_name).str());
    });
    // The source lists definition, complex type and simple type, but they are announced the other
    // way round, and the host hears of the component after all three.
    loadComponent(L"a", L"<elementDefinition name='e'/><complexType name='c'/><simpleType name='s'/>");
    EXPECT_THAT(heard, ElementsAre(L"2 urn:a s object", L"3 urn:a c object", L"1 urn:a e object", L"a"));
}

TEST_F(LookupTest, FindsTheSchemaByNamespaceAndName) {
    const Bstr a = L"urn:a";
    loadComponent(L"a", L"<elementDefinition name='x'/><complexType name='x'/><simpleType name='x'/>");
    EXPECT_TRUE(get(model, &IModel::getSimpleTypeByName, x, a));
    EXPECT_TRUE(get(model, &IModel::getComplexTypeByName, x, a));
    // Namespaces are compared with regard to case, so urn:A does not find urn:a.
    EXPECT_FALSE(get(model, &IModel::getSimpleTypeByName, x, Bstr(L"urn:A")));
    EXPECT_FALSE(definition(L"a", L"y"));

    // An element finds its definition by namespace and local name; the prefix p is registered
    // nowhere else. A text node or null finds nothing, which is not an error.
    const xml::Element element = parseElement(L"<p:x xmlns:p='urn:a'>text</p:x>");
    EXPECT_TRUE(definition(L"a", x));
    EXPECT_EQ(get(model, &IModel::getDefinition, element), definition(L"a", x));
    EXPECT_FALSE(get(model, &IModel::getDefinition, element.firstChild()));
    EXPECT_FALSE(get(model, &IModel::getDefinition, nullptr));
}

TEST_F(LookupTest, RendersProfilesAndFlowsLeaveByNameButCustomsAndGroupsByOwner) {
    const wchar_t* body =
        L"<render name='x' format='HTML'/><thm:profile name='x' format='HTML'/><xsl:flow name='x' "
        L"format='HTML'/>"
        L"<xsl:flow name='formatless'/><custom name='qor:x'/><thm:accessoryGroup name='x' format='HTML'/>";
    loadComponent(L"a", body);
    const Ptr<IComponent> later = loadComponent(L"b", body);
    // Under the same format and name, the render of the later component takes the place of the
    // earlier one.
    EXPECT_EQ(get(model, &IModel::getRender, html, x),
              itemsOf<IRender>(get(later, &IComponent::get_renders)).at(0));
    EXPECT_TRUE(get(model, &IModel::getProfile, html, x));
    EXPECT_TRUE(get(model, &IModel::getFlow, html, x));
    // A flow without a format is not filed under the empty format either.
    EXPECT_EQ(namesOf(get(model, &IModel::getFlows, Bstr(L""))), L"");
    EXPECT_EQ(joined(stringsOf(get(model, &IModel::getAccessorySteps, html))), L"x x");

    // b still declares x, yet emptying a takes that name out of the renders, profiles and flows.
    // Customs and groups go by their owner, so those of b remain.
    edit(L"a", L"");
    for (const auto sets : {&IModel::getRenders, &IModel::getProfiles, &IModel::getFlows}) {
        const Ptr<INamedObjectSet> set = get(model, sets, html);
        EXPECT_EQ(namesOf(set), L"");
        // Two lookups that find nothing give two different empty sets, so a caller's set is its
        // own.
        EXPECT_NE(get(model, sets, html), set);
        EXPECT_FAILS(call(model, sets, html, nullptr), E_INVALIDARG);
    }
    EXPECT_TRUE(get(model, &IModel::getCustom, Bstr(L"qor:x")));
    EXPECT_TRUE(get(model, &IModel::getAccessoryGroupByName, html, x));
    EXPECT_EQ(joined(stringsOf(get(model, &IModel::getAccessorySteps, html))), L"x");

    edit(L"b", L"");
    EXPECT_FALSE(get(model, &IModel::getCustom, Bstr(L"qor:x")));
    EXPECT_FALSE(get(model, &IModel::getAccessoryGroupByName, html, x));
    // With the last group gone the steps are null, not an empty set.
    EXPECT_FALSE(get(model, &IModel::getAccessorySteps, html));
}

TEST_F(LookupTest, TheWizardOfHighestPriorityIsActive) {
    const auto load = [&](const wchar_t* name, const wchar_t* priority) {
        loadComponent(name, concat(L"<wizard name='x' title='", name, L"' priority='", priority, L"'/>"));
    };
    const auto active = [&] {
        return get(member<IWizard>(get(model, &IModel::get_wizards), x), &IWizard::get_title);
    };
    // Of equal priorities the one loaded first wins, so first stays ahead of tie. Then high takes
    // over with 7, and as the files are emptied the title falls back to tie with 5 and to low with
    // -1.
    load(L"first", L"5");
    load(L"tie", L"5");
    load(L"low", L"-1");
    EXPECT_EQ(active(), L"first");
    load(L"high", L"7");
    edit(L"first", L"");
    EXPECT_EQ(active(), L"high");
    edit(L"high", L"");
    EXPECT_EQ(active(), L"tie");
    edit(L"tie", L"");
    EXPECT_EQ(active(), L"low");
    edit(L"low", L"");
    EXPECT_EQ(namesOf(get(model, &IModel::get_wizards)), L"");
}

TEST_F(LookupTest, RequirementsAreFiledUnderEachMedium) {
    const auto count = [&](const Bstr& medium) {
        return itemsOf(get(model, &IModel::getDestinationRequirements, medium)).size();
    };
    // The repeated print and the double space add nothing: a is filed once under print and once
    // under screen, where b makes it two.
    loadComponent(L"a", L"<destinationRequirement media='print print  screen'/>");
    loadComponent(L"b", L"<destinationRequirement media='screen'/>");
    EXPECT_EQ(count(L"print"), 1U);
    EXPECT_EQ(count(L"screen"), 2U);
    edit(L"a", L"");
    // A medium that has lost its last requirement gives null instead of an empty set.
    EXPECT_FALSE(get(model, &IModel::getDestinationRequirements, Bstr(L"print")));
    EXPECT_EQ(count(L"screen"), 1U);
}

TEST_F(LookupTest, TheFirstThemeIsTheHostsChoiceOrTheFirstThatIsNotShared) {
    const auto first = [&] { return get(model, &IModel::getFirstTheme, html); };
    EXPECT_FALSE(get(model, &IModel::getThemes, html));
    loadTheme(html, L"shared", L"");
    // The theme named shared is not chosen, even when it is the sole one.
    EXPECT_FALSE(first());
    const Ptr<ITheme> green = loadTheme(html, L"green", L""), blue = loadTheme(html, L"blue", L"");
    host.answers(L"getDefaultTheme", L"blue");
    EXPECT_EQ(first(), blue);
    // An answer that names no loaded theme leads to green, the first one loaded after shared. A
    // host that fails has the same effect.
    host.answers(L"getDefaultTheme", L"red");
    EXPECT_EQ(first(), green);
    host.fails(L"getDefaultTheme");
    EXPECT_EQ(first(), green);
}

TEST_F(LookupTest, AThemeHidesTheAccessoriesOfAComponentOfItsNamespace) {
    const auto find = [&](const Bstr& format) {
        return get(model, &IModel::getAccessoryByName, format, x, Bstr(L"urn:a"));
    };
    // The accessory states no format and is found for PDF. The group g of that format reaches the
    // same object through its accessoryUse.
    loadComponent(L"a",
                  L"<thm:accessory name='x'/><thm:accessoryGroup name='g' format='PDF'>"
                  L"<thm:accessoryUse name='x'/></thm:accessoryGroup>");
    const auto used = make<ObjectSet>();
    call(model, &IModel::fillAccessorySetFromSteps, Bstr(L"PDF"), used);
    EXPECT_THAT(itemsOf<IAccessory>(used), ElementsAre(find(L"PDF")));

    // This theme shares the namespace urn:a. From here on the lookup asks the theme instead of the
    // component: HTML finds the theme's x, and PDF finds nothing, although the component still
    // declares one.
    const auto blue =
        loadTheme(html, L"a", L"<accessory name='x'/><accessoryGroup name='h'/><xsl:flow name='x'/>");
    EXPECT_EQ(find(html), get(blue, &ITheme::getAccessory, x));
    EXPECT_FALSE(find(L"PDF"));
    EXPECT_TRUE(get(model, &IModel::getAccessoryGroupByName, html, Bstr(L"h")));
    // The theme's group h is found by name above but adds no accessory steps.
    EXPECT_FALSE(get(model, &IModel::getAccessorySteps, html));
    EXPECT_TRUE(get(model, &IModel::getFlow, html, x));
}

TEST_F(LookupTest, GathersEvolutionsByDateAndAllServerResources) {
    loadComponent(L"a",
                  L"<evolution title='e' timeStamp='5'/><evolution title='b' timeStamp='3'/>"
                  L"<evolution title='c' timeStamp='3'/><serverResource name='r'/>");
    loadComponent(L"b",
                  L"<evolution title='d' timeStamp='4'/><evolution title='a' timeStamp='1'/><serverResource "
                  L"name='s'/>");
    loadComponent(L"none", L"");
    std::wstring titles;
    // The time stamps 1, 3, 3, 4 and 5 give a, b, c, d and e. The two with 3 keep their order in
    // the file.
    for (const auto& each : itemsOf(get(model, &IModel::getEvolutions)))
        titles += get(each, &IEvolution::get_title);
    EXPECT_EQ(titles, L"abcde");
    EXPECT_EQ(itemsOf(get(model, &IModel::getServerResources)).size(), 2U);
}

TEST_F(LookupTest, GivesTheEventHandlersOfAHolderAnElementOrEverybody) {
    const auto handler = [](const wchar_t* text) {
        return concat(L"<cmp:eventHandler event='x'>", text, L"</cmp:eventHandler>");
    };
    const auto scripts = [&](const Variant& owner) {
        return joined(stringsOf(get(model, &IModel::getEventHandlers, owner, x)));
    };
    EXPECT_TRUE(get(model, &IModel::getEventHandlers, Variant::null(), x));
    const Ptr<ITheme> blue = loadTheme(html, L"blue", handler(L"theme"));
    loadComponent(L"a", handler(L"component"));
    // The theme was loaded first, yet the handlers of components come before those of themes.
    EXPECT_EQ(scripts(Variant::null()), L"component theme");
    EXPECT_EQ(scripts(Ptr<IDispatch>()), L"component theme");
    EXPECT_EQ(scripts(blue), L"theme");
    EXPECT_EQ(scripts(parseElement(L"<e>" + handler(L"element") + L"</e>")), L"element");
    // A null asks for everybody, but an empty variant, a number and an object that is no holder of
    // handlers are refused.
    for (const Variant& other : {Variant(), Variant(1), Variant(host.factory())})
        EXPECT_FAILS(scripts(other), E_INVALIDARG);
}

TEST_F(LookupTest, AMadeSimpleTypeIsResolvedOnceAndFollowsNothing) {
    loadComponent(L"a", L"<simpleType name='base' title='old'/>");
    const auto site = loadDocument(L"<site namespace='urn:a'><field name='x' type='base'/></site>");
    // The type name base is resolved in the namespace of the site, urn:a, at the moment the type
    // is made.
    const Ptr<ISimpleType> type = get(model, &IModel::makeSimpleType, xml::rootOf(site).lastChild());
    edit(L"a", L"<simpleType name='base' title='new'/>");
    EXPECT_OK(model->updateAll(VARIANT_TRUE));
    // The made type keeps what it read then; the new title does not reach it, not even through a
    // full update.
    EXPECT_EQ(get(type, &ISimpleType::get_title).toString(), L"old");
    EXPECT_FAILS(get(model, &IModel::makeSimpleType, parseElement(L"<field/>")), E_UNEXPECTED);
}

TEST_F(LookupTest, TocNamesFollowTheDefinitionsAndTheirBases) {
    const auto names = [&] { return joined(stringsOf(get(model, &IModel::get_tocNames))); };
    loadComponent(L"a",
                  L"<elementDefinition name='base'><toc name='main'/><toc name='side'/></elementDefinition>");
    loadComponent(L"b",
                  L"<elementDefinition name='derived' basedOn='a:base'/>"
                  L"<elementDefinition name='own'><toc name='main'/></elementDefinition>");
    EXPECT_EQ(names(), L"main side");
    // derived has no tocs of its own and takes those of a:base. So this edit removes side and
    // brings new for both, while main survives through own.
    edit(L"a", L"<elementDefinition name='base'><toc name='new'/></elementDefinition>");
    EXPECT_EQ(get(model, &IModel::hasToc, Bstr(L"side")), 0);
    EXPECT_EQ(names(), L"main new");
    edit(L"b", L"");
    EXPECT_EQ(names(), L"new");
}

TEST_F(LookupTest, AQueryThatWasHiddenComesBack) {
    const auto declare = [](const wchar_t* value) {
        return concat(L"<elementDefinition name='e'><sqlQuery name='x' value='", value,
                      L"'/></elementDefinition>");
    };
    const auto value = [&] {
        return get(member<ISQLQuery>(get(model, &IModel::get_sqlQueries), x), &ISQLQuery::getValue,
                   Variant::null());
    };
    loadComponent(L"a", declare(L"first"));
    EXPECT_EQ(value(), L"first");
    loadComponent(L"b", declare(L"second"));
    EXPECT_EQ(value(), L"second");
    // The second query hid the first without removing it, unlike the renders above, where the name
    // is lost.
    edit(L"b", L"");
    EXPECT_EQ(value(), L"first");
}

TEST_F(LookupTest, ATableSpecIsSharedAndGoesWithItsLastDefinition) {
    const auto spec = [&] { return member<IDBTableSpec>(get(model, &IModel::get_dbTableSpecs), x); };
    const wchar_t* body = L"<elementDefinition name='e'><dbTableSpec name='x'/></elementDefinition>";
    loadComponent(L"a", body);
    loadComponent(L"b", body);
    // Holding the old object keeps its address in use, so the EXPECT_NE below cannot be misled by
    // a new spec at the same address.
    const Ptr<IDBTableSpec> shared = spec();
    edit(L"a", L"");
    EXPECT_EQ(spec(), shared);
    edit(L"b", L"");
    EXPECT_FALSE(spec());
    edit(L"b", body);
    EXPECT_NE(spec(), shared);
    EXPECT_EQ(get(spec(), &IDBTableSpec::get_name), x);
}

TEST_F(LookupTest, AFolderLastsWhileAComponentOrADefinitionRefersToIt) {
    const auto folder = [&] { return member<ISiteMapFolder>(get(model, &IModel::get_siteMapFolders), x); };
    const auto contents = [&] {
        return concat(get(folder(), &ISiteMapFolder::get_title), L"|",
                      joined(stringsOf(get(folder(), &ISiteMapFolder::get_elements))));
    };
    loadComponent(L"a", L"<folder name='x' title='A'/><elementDefinition name='e' siteMapFolder='x'/>");
    loadComponent(L"b", L"<folder name='x' title='B'/><elementDefinition name='elsewhere'/>");
    loadComponent(L"c", L"<elementDefinition name='e' siteMapFolder='x'/>");
    // The title is that of b, the later declaration. b:elsewhere is not listed, as declaring a
    // folder does not place a file's definitions in it; that takes siteMapFolder.
    EXPECT_EQ(contents(), L"B|a:e c:e");
    edit(L"b", L"");
    // The title stays after b has withdrawn, because a still declares the folder.
    EXPECT_EQ(contents(), L"B|a:e c:e");
    edit(L"a", L"");
    // No component declares the folder any more, so its title is gone, but c:e still refers to it
    // and keeps it in the set.
    EXPECT_EQ(contents(), L"|c:e");
    edit(L"c", L"");
    EXPECT_EQ(namesOf(get(model, &IModel::get_siteMapFolders)), L"");
}

TEST_F(LookupTest, ADefinitionThatChangesLeavesItsFolderUntilTheNextRead) {
    const auto folder = [&] { return member<ISiteMapFolder>(get(model, &IModel::get_siteMapFolders), x); };
    loadComponent(L"a", L"<elementDefinition name='base'/>");
    loadComponent(L"b", L"<elementDefinition name='e' basedOn='a:base' siteMapFolder='x'/>");
    const Ptr<ISiteMapFolder> first = folder();
    // The edit does not touch e itself, but its base changes, and that is enough for e to leave
    // the old folder object. The next read makes a new one that holds b:e.
    edit(L"a", L"<elementDefinition name='base'/>");

    EXPECT_NE(folder(), first);
    EXPECT_EQ(joined(stringsOf(get(first, &ISiteMapFolder::get_elements))), L"");
    EXPECT_EQ(joined(stringsOf(get(folder(), &ISiteMapFolder::get_elements))), L"b:e");
}

TEST(SiteMapFolder, IsNamedOnce) {
    const auto folder = make<siteMapFolder>();
    EXPECT_FAILS(get(folder, &ISiteMapFolder::get_elements), E_UNEXPECTED);
    // An unnamed folder answers E_UNEXPECTED even to null arguments, so the state is what gets
    // reported.
    EXPECT_HR(folder->addComponentRef(nullptr, nullptr), E_UNEXPECTED);
    EXPECT_OK(folder->initialize(Bstr(L"f").get()));
    EXPECT_HR(folder->initialize(Bstr(L"g").get()), E_UNEXPECTED);
    EXPECT_EQ(get(folder, &ISiteMapFolder::get_name), L"f");
}

}  // namespace
}  // namespace vantrel
