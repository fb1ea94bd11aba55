/*
 * Loads themes from XML text and checks what each getter gives back, then how the answers change
 * when the file is rewritten, the XML is released or the model is destroyed. The first three tests
 * share one text with duplicates, strays and nested containers, so an expected value there often
 * shows which of two rivals won. The last test follows steps to groups in both the theme and a
 * component.
 */
#include "tests/vantrel/support/host.h"
#include "vantrel/foundation/dispatch_maps.h"

namespace vantrel {
namespace {

using Themes = ModelTest;

// Several entries are there to lose: the page under cmp:types gives way to the later one of the
// same name, pages under unknown and cmp:renders must not surface, and the init without a value is
// dropped. The font init has an empty value, which still counts as one.
constexpr std::wstring_view everything =
    LR"(
    <pages>
        <accessory name='colour'/><accessory name='blue:colour'/>
        <cmp:types><page name='home' path='old.xsl'/></cmp:types>
        <page name='home' path='home.xsl'/>
    </pages>
    <unknown><page name='hidden'/></unknown>
    <cmp:renders><page name='hidden'/></cmp:renders>
    <accessoryGroup name='looks' format='PDF'><html:p/></accessoryGroup>
    <accessorySteps><accessoryStep name='looks'/><accessoryStep name='looks'/></accessorySteps>
    <accessoryInit name='size' value='1'/><accessoryInit name='valueless'/>
    <hiddenAccessoryGroup name='secret'><accessoryInit name='size' value='2'/></hiddenAccessoryGroup>
    <hiddenAccessoryGroup><accessoryInit name='font' value=''/></hiddenAccessoryGroup>
    <profile name='wide'/>
    <copySample name='sample'/>
    <simpleCopyOperation name='logo'/>
    <copyOperationsReferences><simpleCopyOperationReference name='shared'/></copyOperationsReferences>
    <stylesheets>
        <css:stylesheet format='PDF'><css:style element='p'/></css:stylesheet>
        <css:stylesheet><css:style class='x'/></css:stylesheet>
        <xsl:stylesheet/><stylesheet/>
    </stylesheets>
    <flows><xsl:flow name='flow'/></flows>
    <cmp:destinationConfiguration/>
    <cmp:eventHandler event='onSave'>save</cmp:eventHandler>
    <cmp:scripts><cmp:script>code</cmp:script><cmp:eventHandler event='onSave'>hidden</cmp:eventHandler></cmp:scripts>)";

// The parameter has the type of one getter, so it takes just those getters of ITheme that share
// its signature.
LONG countOf(const Ptr<ITheme>& theme, decltype(&ITheme::get_flows) list) {
    return get(get(theme, list), &IObjectList::get_Count);
}

TEST_F(Themes, EveryElementOfTheVocabularyIsFiledWhateverItsContainer) {
    const auto blue = loadTheme(L"Mail", L"blue", everything, L"sharedVersion=''");
    const std::wstring path = directory.path(L"application/themes/Mail/blue") + L"\\";

    EXPECT_EQ(get(blue, &ITheme::get_path), path);
    // An empty sharedVersion stays an empty string; the next test expects null from a file that
    // gives none.
    EXPECT_EQ(test::describe(get(blue, &ITheme::get_sharedVersion)), L"\"\"");
    EXPECT_EQ(get(get(blue, &ITheme::getAccessory, L"colour"), &ISimpleType::get_name), L"colour");
    EXPECT_FALSE(get(blue, &ITheme::getAccessory, L"Colour"));
    // The group says PDF, but the format of the theme it stands in wins.
    EXPECT_EQ(eachOf(get(blue, &ITheme::get_accessoryGroups), &IAccessoryGroup::get_format), L"Mail");
    EXPECT_EQ(joined(stringsOf(get(blue, &ITheme::get_steps))), L"looks looks");
    // The second hidden group has no name and so adds nothing here, although its font init is
    // still filed.
    EXPECT_EQ(joined(stringsOf(get(blue, &ITheme::get_hiddenGroups))), L"secret");
    EXPECT_EQ(namesOf(get(blue, &ITheme::get_accessoryInits)), L"size font");
    // The init inside the hidden group comes later in the text and replaces the first value, 1.
    EXPECT_EQ(get(get(blue, &ITheme::get_accessoryInits), &IPropertiesMap::get_Item, L"size"), L"2");
    EXPECT_EQ(namesOf(get(blue, &ITheme::get_profiles)), L"wide");
    EXPECT_EQ(namesOf(get(blue, &ITheme::get_copySamples)), L"sample");
    EXPECT_EQ(namesOf(get(blue, &ITheme::get_copyOperations)), L"logo");
    EXPECT_EQ(joined(stringsOf(get(blue, &ITheme::get_copyOperationReferences))), L"shared");
    // Both css:stylesheet elements contribute, even the one marked PDF in a Mail theme. The
    // element p becomes the selector p, and the class x becomes .x.
    EXPECT_EQ(get(blue, &ITheme::get_csss), L"\tp {\n\t}\n\t.x {\n\t}\n");
    EXPECT_EQ(countOf(blue, &ITheme::get_stylesheets), 1);
    EXPECT_EQ(countOf(blue, &ITheme::get_flows), 1);
    EXPECT_TRUE(get(blue, &ITheme::get_destinationConfiguration));
    EXPECT_EQ(joined(stringsOf(get(blue, &ITheme::get_scripts))), L"code");
    // The handler inside cmp:scripts is not filed, or hidden would follow save.
    EXPECT_EQ(joined(stringsOf(get(blue, &IEventHandlersHolder::getEventHandlers, L"onSave"))), L"save");

    const auto pages = objectsOf<IPageTemplate>(get(blue, &ITheme::get_pages));
    // Both pages named home have become one. The assertion ends the test before pages[0] could be
    // read from an empty list.
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(get(pages[0].value, &IPageTemplate::get_path), path + L"pages\\home.xsl");
}

TEST_F(Themes, NothingOfTheOldFileSurvivesARecompile) {
    const auto blue = loadTheme(L"Mail", L"blue", everything, L"sharedVersion='2'");
    // The new text names no format, and the theme that was loaded as Mail then answers HTML. The
    // rewrite has to come before update, which compiles the new text.
    rewrite(get(blue, &ITheme::get_document), themeXml(L"", L"blue", L""));
    call(blue, &ITheme::update, false);

    EXPECT_EQ(get(blue, &ITheme::get_format), L"HTML");
    EXPECT_TRUE(get(blue, &ITheme::get_sharedVersion).isNull());
    EXPECT_FALSE(get(blue, &ITheme::get_destinationConfiguration));
    // With nothing to hold, the hidden groups come back as null, while the groups and flows below
    // are still lists with a count of 0.
    EXPECT_FALSE(get(blue, &ITheme::get_hiddenGroups));
    EXPECT_FALSE(get(blue, &ITheme::getAccessory, L"colour"));
    EXPECT_EQ(joined(stringsOf(get(blue, &ITheme::get_copyOperationReferences))), L"");
    EXPECT_EQ(countOf(blue, &ITheme::get_accessoryGroups), 0);
    EXPECT_EQ(countOf(blue, &ITheme::get_flows), 0);
}

TEST_F(Themes, NoElementOfTheFileIsKeptAfterTheRelease) {
    const auto blue = loadTheme(L"HTML", L"blue", everything);
    call(blue, &IThemeConstruct::releaseXMLDOM);

    // Profiles, stylesheets and flows are given up with the XML, but the pages outlive it and the
    // document can still be asked for.
    EXPECT_EQ(namesOf(get(blue, &ITheme::get_profiles)), L"");
    EXPECT_EQ(countOf(blue, &ITheme::get_stylesheets), 0);
    EXPECT_EQ(countOf(blue, &ITheme::get_flows), 0);
    EXPECT_EQ(xml::rootOf(get(blue, &ITheme::get_document)).lastChild().baseName(), L"p");
    EXPECT_EQ(namesOf(get(blue, &ITheme::get_pages)), L"home");
}

TEST_F(Themes, StepsLeadToTheGroupsOfTheFormatWhoeverDeclaresThem) {
    // The step print leads to a group for PDF, so an HTML theme must not collect paper from it.
    loadComponent(L"base",
                  LR"(
        <thm:accessory name='font'/><thm:accessory name='paper'/>
        <thm:accessoryGroup name='text' format='HTML'><thm:accessoryUse name='font'/></thm:accessoryGroup>
        <thm:accessoryGroup name='print' format='PDF'><thm:accessoryUse name='paper'/></thm:accessoryGroup>)");
    // No step names the group unvisited, so its accessory stays out. The group looks gives no
    // format and is followed all the same.
    const auto blue = loadTheme(L"HTML", L"blue",
                                LR"(
        <accessory name='colour'/><accessory name='unused'/>
        <accessoryGroup name='looks'><accessoryUse name='colour'/></accessoryGroup>
        <accessoryGroup name='unvisited'><accessoryUse name='unused'/></accessoryGroup>
        <accessoryStep name='print'/><accessoryStep name='text'/><accessoryStep name='looks'/>)");

    const auto accessories = make<ObjectSet>();
    call(blue, &ITheme::fillAccessorySetFromSteps, accessories);
    // The set promises no order, so either one will do.
    EXPECT_THAT(eachOf(itemsOf<IAccessory>(accessories), &IAccessory::get_name),
                testing::AnyOf(L"font colour", L"colour font"));

    EXPECT_HR(blue->fillAccessorySetFromSteps(nullptr), E_INVALIDARG);
    // Without its model the theme refuses the same call with the same set that it filled before.
    call(model, &IModel::destroy);
    EXPECT_FAILS(call(blue, &ITheme::fillAccessorySetFromSteps, accessories), E_INVALIDARG);
}

}  // namespace
}  // namespace vantrel
