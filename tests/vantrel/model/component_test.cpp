/*
 * Checks what a component makes of its file: which collection each element ends up in, what a
 * recompile replaces and what is left after the release of the DOM. The tests load a component
 * named shop through the model, read its collections as joined strings and compare them with the
 * XML. The large body called everything serves the tests of filing, recompile and release, so a
 * change to it affects the expectations of all three.
 */
#include "vantrel/model/component.h"

#include "tests/vantrel/support/host.h"
#include "vantrel/foundation/checksum.h"

namespace vantrel {
namespace {

using Components = ModelTest;

// These lists hold XML elements and not objects of the model, so the name is read from the
// attribute.
std::wstring elementNames(const Ptr<IObjectList>& elements) {
    std::vector<Bstr> names;
    for (const xml::Element element : itemsOf<IXMLDOMElement>(elements))
        names.push_back(element.attribute(L"name"));
    return joined(names);
}

// Some entries are there for an edge case: hidden sits in an element outside the vocabulary, inner
// inside a definition and second among the scripts, news appears twice, and one evolution has no
// time stamp.
constexpr std::wstring_view everything =
    LR"(
    <renders>
        <simpleType name='shop:price'/>
        <thm:pages><customs><complexType name='list'/></customs></thm:pages>
        <render name='main' format='HTML'/>
    </renders>
    <unknown><render name='hidden'/></unknown>
    <elementDefinition name='item'><xsl:stylesheet name='inner' type='HTML'/></elementDefinition>
    <xsl:stylesheet name='outer' type='HTML'/>
    <xsl:flow name='flow' format='HTML'/>
    <custom name='mode'/>
    <wizard name='setup'><wizardSequence/></wizard>
    <folder name='news' title='Old'/><folder name='news' title='News'/>
    <evolution timeStamp='5' title='five'/><evolution timeStamp='3' title='three'/><evolution title='undated'/>
    <serverResource name='counter'/>
    <destinationRequirement name='ftp' media='web'/>
    <thm:accessory name='colour'/>
    <thm:accessoryGroup name='looks' format='PDF'><html:p/></thm:accessoryGroup>
    <thm:profile name='wide' format='HTML'/>
    <thm:page name='home' path='home.xsl'/>
    <thm:copySample name='plain' srcPath='a.gif'/>
    <thm:simpleCopyOperation name='logo' format='HTML' srcPath='b.gif'/>
    <css:stylesheet format='HTML'><css:style element='p'/></css:stylesheet>
    <scripts><script>code</script><eventHandler event='onSave'>save</eventHandler><render name='second'/></scripts>)";

TEST_F(Components, EveryElementOfTheVocabularyIsFiledWhateverItsContainer) {
    const auto shop = loadComponent(L"shop", everything);
    const std::wstring path = directory.path(L"application/components/shop");

    EXPECT_EQ(get(shop, &IComponent::get_path), path);
    EXPECT_EQ(get(shop, &IComponent::get_prefix), L"shop");
    // The component's own prefix is dropped, so shop:price is filed as price. It is found although
    // it stands among the renders.
    EXPECT_EQ(namesOf(get(shop, &IComponent::get_simpleTypes)), L"price");
    EXPECT_EQ(namesOf(get(shop, &IComponent::get_complexTypes)), L"list");
    EXPECT_EQ(namesOf(get(shop, &IComponent::get_elementDefinitions)), L"item");
    // Known elements are found in any known container, but nothing inside unknown is read, so
    // hidden is missing.
    EXPECT_EQ(eachOf(get(shop, &IComponent::get_renders), &IRender::get_name), L"main second");
    // A custom, unlike a type, answers its name with the prefix of the component.
    EXPECT_EQ(eachOf(get(shop, &IComponent::get_customs), &ICustom::get_name), L"shop:mode");
    EXPECT_EQ(eachOf(get(shop, &IComponent::get_wizards), &IWizard::get_name), L"setup");
    EXPECT_EQ(eachOf(get(shop, &IComponent::get_accessoryGroups), &IAccessoryGroup::get_format), L"PDF");
    EXPECT_EQ(eachOf(get(shop, &IComponent::get_serverResources), &IServerResource::get_name), L"counter");
    EXPECT_EQ(eachOf(get(shop, &IComponent::get_destinationRequirements), &IDestRequirment::get_name),
              L"ftp");
    // The sheet inside the definition counts as well, in document order.
    EXPECT_EQ(elementNames(get(shop, &IComponent::getXSLStylesheets, L"HTML")), L"inner outer");
    EXPECT_EQ(elementNames(get(shop, &IComponent::get_flows)), L"flow");
    EXPECT_EQ(elementNames(get(shop, &IComponent::get_profiles)), L"wide");
    // For two folders of the same name the later title stands.
    EXPECT_EQ(get(get(shop, &IComponent::get_siteMapFolders), &IPropertiesMap::get_Item, L"news"), L"News");
    // The answer is three, although five has the higher time stamp and the undated one comes last
    // in the file.
    EXPECT_EQ(get(get(shop, &IComponent::getLastEvolution), &IEvolution::get_title), L"three");
    // The accessory has no format and is found whatever format is asked for.
    EXPECT_TRUE(get(shop, &IComponent::getAccessory, L"any format", L"colour"));
    EXPECT_EQ(joined(stringsOf(get(shop, &IComponent::get_scripts))), L"code");
    EXPECT_EQ(joined(stringsOf(get(shop, &IEventHandlersHolder::getEventHandlers, L"onSave"))), L"save");

    const auto member = [](const Ptr<INamedObjectSet>& set, const wchar_t* name) {
        return get(set, &INamedObjectSetConstruct::getAt, name);
    };
    // Relative paths are made absolute, but from different places: a page from the pages folder of
    // the component, a sample from the component's own folder.
    EXPECT_EQ(get(member(get(shop, &IComponent::get_pages), L"home"), &IPageTemplate::get_path),
              path + L"\\pages\\home.xsl");
    EXPECT_EQ(get(member(get(shop, &IComponent::getCopySamples, L""), L"plain"), &ICopySample::get_srcPath),
              path + L"\\a.gif");
    EXPECT_EQ(namesOf(get(shop, &IComponent::getSimpleCopyOperations, L"HTML")), L"logo");
    // The sample has no format and is filed under the empty one, and asking for HTML does not fall
    // back to it.
    EXPECT_FALSE(get(shop, &IComponent::getCopySamples, L"HTML"));
}

TEST_F(Components, ARecompileKeepsTheCollectionsAndNothingOfTheirContent) {
    const auto shop = loadComponent(L"shop", everything);
    // Both collections are fetched before the recompile and read after it, so they must be
    // refilled in place and not replaced by new ones.
    const auto renders = get(shop, &IComponent::get_renders);
    const auto definitions = get(shop, &IComponent::get_elementDefinitions);

    rewrite(get(shop, &IComponent::get_document),
            componentXml(L"shop", L"<render name='new'/><elementDefinition name='other'/>"));
    call(shop, &IComponent::update, false);

    EXPECT_EQ(eachOf(renders, &IRender::get_name), L"new");
    EXPECT_EQ(namesOf(definitions), L"other");
    // These members answer null when the file has nothing for them, while the stylesheets,
    // profiles and site map folders below answer an empty string or collection.
    for (const auto list :
         {&IComponent::get_flows, &IComponent::get_evolutions, &IComponent::get_serverResources}) {
        EXPECT_FALSE(get(shop, list));
    }
    EXPECT_FALSE(get(shop, &IComponent::get_destinationRequirements));
    EXPECT_FALSE(get(shop, &IComponent::getLastEvolution));
    EXPECT_FALSE(get(shop, &IComponent::get_scripts));
    EXPECT_FALSE(get(shop, &IEventHandlersHolder::get_eventHandlers));
    EXPECT_EQ(get(shop, &IComponent::getCSSStylesheet, L"HTML"), L"");
    EXPECT_EQ(elementNames(get(shop, &IComponent::getXSLStylesheets, L"HTML")), L"");
    EXPECT_EQ(elementNames(get(shop, &IComponent::get_profiles)), L"");
    EXPECT_EQ(namesOf(get(shop, &IComponent::get_siteMapFolders)), L"");
    // Counting live objects shows that the old parts are really gone and not just unlisted. render
    // and elementDefinition are not in the list because the new file has one of each.
    for (const wchar_t* kind : {L"simpleType", L"complexType", L"accessory", L"accessoryGroup", L"custom",
                                L"wizard", L"pageTemplate", L"copySample", L"simpleCopyOperation"}) {
        EXPECT_EQ(liveCount(kind), 0) << test::toUtf8(kind);
    }
}

TEST_F(Components, TheLastTypeOrDefinitionOfANameWinsButTheFirstAccessory) {
    // Each pair shares one key: t and shop:t are the same name within shop, so the second either
    // replaces the first or is ignored.
    const auto shop = loadComponent(L"shop",
                                    LR"(
        <simpleType name='t'/><simpleType name='shop:t'/>
        <complexType name='c'/><complexType name='shop:c'/>
        <elementDefinition name='d'/><elementDefinition name='d'><type value='second'/></elementDefinition>
        <thm:accessory name='a'/><thm:accessory name='shop:a'/>)");

    EXPECT_EQ(get(get(shop, &IComponent::getSimpleType, L"t"), &ISimpleType::get_name), L"shop:t");
    EXPECT_EQ(get(get(shop, &IComponent::getComplexType, L"c"), &IComplexType::get_name), L"shop:c");
    EXPECT_EQ(get(definition(L"shop", L"d"), &IElementDefinition::hasType, L"second"), 1);
    // Accessories go the other way: the first one stays, so the name comes back without the
    // prefix.
    EXPECT_EQ(get(get(shop, &IComponent::getAccessory, L"", L"a"), &ISimpleType::get_name), L"a");
}

TEST_F(Components, StylesheetsOfAFormatAddUp) {
    const auto shop = loadComponent(L"shop",
                                    LR"(
        <css:stylesheet format='HTML'>
            <css:style color='red' element='p' class='note' xsl:margin='0'/><css:style color='nowhere'/><style element='b'/>
        </css:stylesheet>
        <css:stylesheet><css:style element='i'/></css:stylesheet>
        <css:stylesheet format='HTML'><css:style class='x'/></css:stylesheet>)");

    // The element and class form the selector p.note, and the other attributes become
    // declarations, with margin losing its prefix. The style without element or class and the one
    // without the css prefix are left out. The second HTML sheet is appended, giving .x with no
    // declarations.
    EXPECT_EQ(get(shop, &IComponent::getCSSStylesheet, L"HTML"),
              L"\tp.note {\n\t\tcolor: red ;\n\t\tmargin: 0 ;\n\t}\n\t.x {\n\t}\n");
    // A sheet without a format is kept apart under the empty one and not added to the others.
    EXPECT_EQ(get(shop, &IComponent::getCSSStylesheet, L""), L"\ti {\n\t}\n");
}

TEST_F(Components, WalksOverDefinitionsSurviveAScriptsReadAndARecompileHalfway) {
    // b has the type page only through its base a, which stands later in the file, so the walk
    // over the definitions has to look up another one on its way.
    const auto shop = loadComponent(L"shop",
                                    LR"(
        <elementDefinition name='b' basedOn='a'/>
        <elementDefinition name='c'/>
        <elementDefinition name='a'><type value='page'/></elementDefinition>)");
    get(get(shop, &IComponent::get_elementDefinitions), &INamedObjectSet::get_Item, L"unknown");
    const auto pages = [&] {
        return eachOf(get(shop, &IComponent::getDefinitionsByType, L"page"), &IElementDefinition::get_name);
    };

    // Looking up the base of b refreshes the component.
    touch(get(shop, &IComponent::get_document));
    // The definitions are replaced while this walk is under way. The test leaves open how many are
    // found and asks only that the last is the a that the component holds now.
    const auto found = itemsOf(get(shop, &IComponent::getDefinitionsByType, L"page"));
    ASSERT_FALSE(found.empty());
    EXPECT_TRUE(com::sameObject(found.back(), definition(L"shop", L"a")));

    get(get(shop, &IComponent::get_elementDefinitions), &INamedObjectSet::get_Item, L"unknown");
    // Without a recompile in between, the walk gives b through its base and then a, in document
    // order. c has no type and is left out.
    EXPECT_EQ(pages(), L"b a");
    call(shop, &IComponentConstruct::releaseXMLDOM);
}

TEST_F(Components, TheChecksumIsThatOfTheFileAsItIsNow) {
    const auto shop = loadComponent(L"shop", L"");
    // A component without attributes has the checksum 0, the neutral value of the exclusive or
    // used below.
    EXPECT_EQ(get(shop, &IComponent::get_attributesChecksum), 0);

    // No update is called after this, so the getter itself has to notice the newer document.
    rewrite(get(shop, &IComponent::get_document), componentXml(L"shop",
                                                               LR"(
        <elementDefinition name='a'><attribute name='x'/></elementDefinition>
        <elementDefinition name='b'><attribute name='y'/></elementDefinition>)"));
    // Each attribute adds the checksum of its definition's name, a slash and its own name. With
    // exclusive or, the order of the definitions makes no difference.
    EXPECT_EQ(get(shop, &IComponent::get_attributesChecksum),
              static_cast<LONG>(stringChecksum(L"a/x") ^ stringChecksum(L"b/y")));
}

TEST_F(Components, NoElementOfTheFileIsKeptAfterTheRelease) {
    const auto shop = loadComponent(L"shop", everything);
    call(shop, &IComponentConstruct::releaseXMLDOM);

    // Only the document that took the place of the original is left, so nothing may still hold an
    // element of the file.
    EXPECT_EQ(liveCount(L"document"), 1);
    EXPECT_FALSE(get(shop, &IComponent::get_flows));
    EXPECT_EQ(elementNames(get(shop, &IComponent::get_profiles)), L"");
    EXPECT_EQ(elementNames(get(shop, &IComponent::getXSLStylesheets, L"HTML")), L"");
    // The render itself is still listed, but its element can no longer be had.
    EXPECT_FAILS(get(itemsOf(get(shop, &IComponent::get_renders)).at(0), &IRender::get_element),
                 E_UNEXPECTED);
    // The CSS is still available after the release, unlike the XSL stylesheets, whose list is now
    // empty.
    EXPECT_EQ(get(shop, &IComponent::getCSSStylesheet, L"HTML"), L"\tp {\n\t}\n");

    std::vector<Bstr> copied;
    for (const xml::Element& child : xml::rootOf(get(shop, &IComponent::get_document)).children()) {
        copied.push_back(child.baseName());
    }
    // The sequence of the wizard, the three evolutions and the p of the accessory group live on as
    // copies under the root of the new document.
    EXPECT_EQ(joined(copied), L"meta wizardSequence evolution evolution evolution p");
}

TEST_F(Components, OnlyTheStylesheetsAnswerBeforeALoad) {
    const auto fresh = make<component>();
    // The stylesheets answer an empty list even when nothing has been loaded, while other members
    // fail with E_UNEXPECTED.
    EXPECT_EQ(get(get(fresh, &IComponent::getXSLStylesheets, L"HTML"), &IObjectList::get_Count), 0);
    // A null pointer for the result is refused with E_INVALIDARG, on a fresh component here and on
    // a loaded one below.
    EXPECT_HR(fresh->getXSLStylesheets(nullptr, nullptr), E_INVALIDARG);
    EXPECT_FAILS(get(fresh, &IComponent::get_renders), E_UNEXPECTED);
    EXPECT_FAILS(get(fresh, &IComponent::get_attributesChecksum), E_UNEXPECTED);
    EXPECT_HR(loadComponent(L"shop", L"")->get_document(nullptr), E_INVALIDARG);
}

}  // namespace
}  // namespace vantrel
