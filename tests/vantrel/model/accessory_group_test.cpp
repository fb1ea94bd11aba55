/*
 * Tries out accessory groups as a theme file describes them, through the COM interfaces the model
 * hands out. Most tests write a small theme with loadGroup, fetch its group g from the model and
 * compare what the group and its items answer with the XML. The later tests cover the two calls
 * that reach beyond one group: filling sets across groups linked by steps, and moving the HTML of
 * a group into another document.
 */
#include "vantrel/model/accessory_group.h"

#include "tests/vantrel/support/host.h"
#include "vantrel/model/accessory_group_item.h"
#include "vantrel/schema/part_loading.h"

namespace vantrel {
namespace {

using Item = IAccessoryGroupItem;

class AccessoryGroups : public ModelTest {
protected:
    // The group "g" of a theme that has the accessories a, b and c.
    Ptr<IAccessoryGroup> loadGroup(std::wstring_view items, std::wstring_view furtherGroups = L"") const {
        // furtherGroups goes in after the closing tag of g, so these groups are siblings that a
        // step in g can name.
        loadTheme(L"HTML", L"blue",
                  concat(L"<accessory name='a'/><accessory name='b'/><accessory name='c'/>"
                         L"<accessoryGroup name='g'>",
                         items, L"</accessoryGroup>", furtherGroups));
        return get(model, &IModel::getAccessoryGroupByName, L"HTML", L"g");
    }

    static std::vector<Ptr<Item>> items(const Ptr<IAccessoryGroup>& group) {
        return itemsOf<Item>(get(group, &IAccessoryGroup::get_accessoryGroupItems));
    }
};

TEST_F(AccessoryGroups, LocationsAreCutAtEveryBlank) {
    // The part is built straight from a parsed element, with null for two of its arguments, so no
    // theme is needed to test one attribute.
    const auto locations = [](std::wstring_view attribute) {
        const xml::Element element = parseElement(concat(L"<thm:accessoryGroup ", attribute, L"/>"));
        const auto group = loadPart<AccessoryGroup>(element, nullptr, L"urn:x", nullptr);
        return stringsOf(get(group, &IAccessoryGroup::get_locations));
    };
    // The repeated top is dropped and the answer is in alphabetical order, not in that of the
    // attribute.
    EXPECT_THAT(locations(L"locations='top left top'"), testing::ElementsAre(L"left", L"top"));
    // Two blanks in a row enclose an empty piece, which is kept and sorts first. A missing
    // attribute likewise gives one empty string, not an empty set.
    EXPECT_THAT(locations(L"locations='top  left'"), testing::ElementsAre(L"", L"left", L"top"));
    EXPECT_THAT(locations(L""), testing::ElementsAre(L""));
}

TEST_F(AccessoryGroups, EachKindOfItemAnswersItsOwnMembers) {
    loadComponent(L"base", L"");
    // Eight elements go in and six items come out: unknown is skipped, and so is the accessoryUse
    // with the prefix cmp.
    const auto all = items(loadGroup(
        L"<accessoryUse name='a'/><accessoryReference name='base:x'/><unknown/><cmp:accessoryUse name='b'/>"
        L"<accessoryStep name='next' profile='p' content='c'/><profilePreview name='no' profile='q'/>"
        L"<accessoryGroupText>Hello</accessoryGroupText><html:hr/>"));

    EXPECT_EQ(eachOf(all, &Item::get_type),
              L"accessoryUse accessoryReference accessoryStep profilePreview text html");
    ASSERT_EQ(all.size(), 6u);
    // What the name is depends on the kind: the preview answers its profile q, not its name
    // attribute, the text item its text, and the HTML item an empty string, hence the blank at the
    // end.
    EXPECT_EQ(eachOf(all, &Item::get_name), L"a base:x next q Hello ");
    EXPECT_EQ(get(all[0], &Item::get_namespace), L"urn:blue");
    EXPECT_EQ(get(all[1], &Item::get_namespaceURI), L"urn:base");
    EXPECT_EQ(get(all[1], &Item::get_baseName), L"x");
    EXPECT_EQ(get(all[2], &Item::get_profile), L"p");
    EXPECT_EQ(get(all[2], &Item::get_content), L"c");
    EXPECT_EQ(get(all[4], &Item::get_text), L"Hello");
    EXPECT_FALSE(get(all[5], &Item::get_accessoryGroupItems));

    // Asking an item for a member of another kind is a failure, not an empty answer.
    EXPECT_FAILS(get(all[4], &Item::get_baseName), E_UNEXPECTED);
    EXPECT_FAILS(get(all[0], &Item::get_text), E_UNEXPECTED);
    EXPECT_FAILS(get(all[2], &Item::get_htmlElement), E_UNEXPECTED);
    // The group passes over an unknown element, but building an item directly from one fails.
    EXPECT_FAILS(loadPart<AccessoryGroupItem>(parseElement(L"<unknown/>"), nullptr, nullptr), E_UNEXPECTED);
}

TEST_F(AccessoryGroups, ItemsInsideHtmlCountInDocumentOrder) {
    const auto group = loadGroup(
        L"<accessoryUse name='b'/><accessoryStep name='one'/>"
        L"<html:table><html:td><accessoryUse name='a'><accessoryUse name='c'/></accessoryUse></html:td>"
        L"<accessoryGroupText><accessoryStep name='two'/></accessoryGroupText></html:table>"
        L"<accessoryUse name='missing'/><accessoryReference name='b'/><accessoryStep name='one'/>");

    // The search goes down through td and accessoryGroupText but stops at an item, so c, inside
    // the use of a, is not found.
    EXPECT_EQ(eachOf(get(items(group).at(2), &Item::get_accessoryGroupItems), &Item::get_name), L"a two");
    // A use that resolves to nothing is left out, while b counts twice, once as a use and once as
    // a reference.
    EXPECT_EQ(
        eachOf(itemsOf<IAccessory>(get(group, &IAccessoryGroup::get_accessories)), &IAccessory::get_name),
        L"b a b");
    EXPECT_EQ(joined(stringsOf(get(group, &IAccessoryGroup::get_accessorySteps))), L"one two one");
}

TEST_F(AccessoryGroups, FillingFollowsEachStepOnce) {
    // g and h name each other, so a walk that followed a step twice would not end.
    const auto group =
        loadGroup(L"<accessoryUse name='a'/><html:p><accessoryStep name='h'/></html:p>",
                  L"<accessoryGroup name='h'><accessoryStep name='g'/><accessoryStep name='nowhere'/>"
                  L"<accessoryUse name='c'/><accessoryUse name='a'/></accessoryGroup>");
    const auto accessories = make<ObjectSet>();
    const auto steps = make<StringSet>();
    call(group, &IAccessoryGroupConstruct::fillAccessorySet, accessories, steps, model);

    // Accessory a is reached from both groups but comes out once. Either order will do.
    EXPECT_THAT(eachOf(itemsOf<IAccessory>(accessories), &IAccessory::get_name),
                testing::AnyOf(L"a c", L"c a"));
    // A step is noted even when no group has its name.
    EXPECT_EQ(joined(stringsOf(steps)), L"g h nowhere");
}

TEST_F(AccessoryGroups, AChainOfStepsLongerThanTheStackFailsCleanly) {
    std::wstring chain;
    // Group 0 steps to 1, 1 to 2 and so on, all different, so following each step once does not
    // shorten the walk.
    for (int link = 0; link < 20'000; ++link) {
        chain += concat(L"<accessoryGroup name='", std::to_wstring(link), L"'><accessoryStep name='",
                        std::to_wstring(link + 1), L"'/></accessoryGroup>");
    }
    const auto group = loadGroup(L"<accessoryStep name='0'/>", chain);
    EXPECT_FAILS(
        call(group, &IAccessoryGroupConstruct::fillAccessorySet, make<ObjectSet>(), make<StringSet>(), model),
        HRESULT_FROM_WIN32(ERROR_STACK_OVERFLOW));
}

TEST_F(AccessoryGroups, HtmlMovesToTheTemporaryDocumentOnlyOnceTheHostHasCopiedIt) {
    const auto group = loadGroup(L"<accessoryUse name='a'/><html:p>text</html:p>");
    // Fetches the item anew on each call, because the element behind it is expected to change.
    const auto html = [&] { return xml::Element(get(items(group).at(1), &Item::get_htmlElement)); };
    const xml::Element original = html();
    const Ptr<IQorDocument> temporary = loadDocument(L"<root/>");

    host.fails(L"copyElement", E_ACCESSDENIED);
    EXPECT_FAILS(call(group, &IAccessoryGroupConstruct::releaseXMLDOM, temporary), E_ACCESSDENIED);
    // After a failed copy the group must still hold its old element, so that the release can be
    // tried again.
    EXPECT_TRUE(html() == original);

    host.restore();
    call(group, &IAccessoryGroupConstruct::releaseXMLDOM, temporary);
    EXPECT_TRUE(html() == xml::rootOf(temporary).lastChild());
    EXPECT_EQ(html().text(), L"text");
}

}  // namespace
}  // namespace vantrel
