/*
 * Checks how an element definition merges its own XML with that of its base. The fixture mostly
 * loads a pair, "a:base" and "a:heir", and the tests compare lists and maps by the names in them.
 * They cover inheritance of attributes and children, the rebuild after a base has changed,
 * failures in the middle of resolving, and the end of the XML and of the object itself. A
 * definition resolves when a value that needs it is first read, so the order of reads is part of
 * several tests.
 */
#include "vantrel/schema/element_definition.h"

#include "tests/vantrel/schema/type_test.h"
#include "vantrel/foundation/checksum.h"

namespace vantrel {
namespace {

class Definitions : public TypeTest {
protected:
    // Loads "a:heir", based on "a:base", and returns it.
    Ptr<IElementDefinition> loadPair(std::wstring_view baseChildren, std::wstring_view heirChildren) const {
        // Both go into one component, so 'base' needs no prefix. Loading a pair again replaces the
        // previous one, which lets a test call this in a loop.
        loadComponent(
            L"a", concat(named(L"base", L"", baseChildren), named(L"heir", L"basedOn='base'", heirChildren)));
        return definition(L"a", L"heir");
    }
    // Looks the definition up each time, so it always belongs to the pair loaded last.
    Ptr<IElementDefinition> base() const { return definition(L"a", L"base"); }

    static std::wstring named(std::wstring_view name, std::wstring_view attributes,
                              std::wstring_view children = L"") {
        return concat(L"<elementDefinition name='", name, L"' ", attributes, L">", children,
                      L"</elementDefinition>");
    }
    static std::wstring keys(const Ptr<IDispatch>& object, const wchar_t* map) {
        return namesOf(com::getProperty(object, map).toObject<IDispatchEx>());
    }
};

// One of every kind of child, marked with the given word.
std::wstring allChildren(std::wstring_view mark) {
    // Children marked '#' get different names in base and heir and so can stand side by side;
    // those called 'both' collide on purpose. The nested dbDriver elements show that declarations
    // are found at any depth.
    std::wstring text =
        LR"(
        <attribute name='#'/> <type value='#'/> <subForm name='#'/> <action name='#'/> <init name='#'/>
        <wizard name='#'/> <form name='#'/> <adminPage label='#'/> <content model='#'/>
        <structContent model='struct #'/> <render format='#'/> <render format='#' name='named'/>
        <toc name='both' title='#'/> <toc name='#'/> <resourceUse name='#' included='true'/>
        <destinationConfiguration media='#'/> <eventHandler event='both'>#</eventHandler>
        <dbDriver><dbDriver>
            <sqlQuery name='#'/> <dbTableSpec name='#'/>
            <dbTablePusher table='both'><dbRowPusher select='#'/><thm:dbRowPusher/><other/></dbTablePusher>
            <dbTablePusher><dbRowPusher/></dbTablePusher>
        </dbDriver></dbDriver>
        <thm:attribute name='foreign'/> <unknown/>)";
    // The search resumes where the mark was put in, so a mark must not contain '#' itself, or the
    // loop would not end.
    for (std::size_t at = 0; (at = text.find(L'#')) != text.npos;) text.replace(at, 1, mark);
    return text;
}

TEST_F(Definitions, AttributesOfTheElementHaveDefaultsAndAreInherited) {
    // The heir is written before its base: the order within the component does not matter.
    loadComponent(L"a", named(L"bare", L"") + named(L"heir", L"basedOn='base'") +
                            named(L"base",
                                  L"label='l' comment='c' icon='i' mapIcon='m' textSource='t' "
                                  L"titleWidth='w' help='h' siteMapFolder='f' medias='web print' "
                                  L"hasLock='true' visible='false' hideChildren='true' "
                                  L"allAttributes='false' refreshByReload='true'") +
                            named(L"other",
                                  L"basedOn='base' icon='' hasLock='TRUE' visible='False' "
                                  L"hideChildren='true' refreshByReload='1' medias='web'"));
    const auto texts = [&](const wchar_t* name) {
        return read(definition(L"a", name),
                    L"label comment icon mapIcon textSource titleWidth help siteMapFolder medias");
    };
    const auto flags = [&](const wchar_t* name) {
        return read(definition(L"a", name), L"hasLock visible hideChildren allAttributes refreshByReload");
    };
    const auto mask = [&](const wchar_t* name) {
        return static_cast<LONG>(get(definition(L"a", name), &IElementDefinition::get_mediasMask));
    };

    // Without a base, label and comment are empty strings and the others are null.
    EXPECT_EQ(texts(L"bare"), LR"("" "" null null null null null null null)");
    EXPECT_EQ(texts(L"heir"), LR"("l" "c" "i" "m" "t" "w" "h" "f" "web print")");
    EXPECT_EQ(texts(L"other"), LR"("l" "c" "" "m" "t" "w" "h" "f" "web")");
    // Visible and allAttributes are on by default, the other flags off.
    EXPECT_EQ(flags(L"bare"), L"0 1 0 1 false");
    EXPECT_EQ(flags(L"heir"), L"1 0 1 0 true");
    // A flag that is written badly falls back to its default and not to the base: 'TRUE' gives no
    // lock although the base has one, and 'False' leaves it visible although the base is hidden.
    // Only allAttributes, which is not written here, is inherited as 0.
    EXPECT_EQ(flags(L"other"), L"0 1 1 0 false");
    // Without medias every bit is set, which reads as -1 when signed.
    EXPECT_EQ(mask(L"bare"), -1);
    EXPECT_EQ(mask(L"heir"), get(model, &IModel::computeMediasMask, L"web print"));
    // The own medias replace the inherited ones; print is not added.
    EXPECT_EQ(mask(L"other"), get(model, &IModel::computeMediasMask, L"web"));
    EXPECT_EQ(read(definition(L"a", L"heir"), L"name prefixedName namespace namespaceURI basedOnNamespace"),
              LR"("heir" "a:heir" "urn:a" "urn:a" "urn:a")");
}

TEST_F(Definitions, MaxOccursIsUnsignedOrAbsent) {
    loadComponent(L"a", named(L"base", L"maxOccurs='4000000000'") + named(L"heir", L"basedOn='base'") +
                            named(L"word", L"basedOn='base' maxOccurs='many'") +
                            named(L"negative", L"maxOccurs='-1'"));
    // The value is above 2147483647, the largest signed 32-bit number, so it would turn negative
    // if it were read or handed out as signed.
    const Variant inherited = get(definition(L"a", L"heir"), &IElementDefinition::get_maxOccurs);
    EXPECT_EQ(inherited.vt, VT_UI4);
    EXPECT_EQ(inherited.ulVal, 4000000000U);
    // A word that is no number still hides the inherited limit.
    EXPECT_EQ(read(definition(L"a", L"word"), L"maxOccurs"), L"null");
    EXPECT_EQ(read(definition(L"a", L"negative"), L"maxOccurs"), L"null");
}

TEST_F(Definitions, HasDateHasThreeSourcesWhichAnHeirCannotAllDeny) {
    loadComponent(L"a", named(L"none", L"") + named(L"flag", L"hasDate='true'") +
                            named(L"folder", L"siteMapFolder=''") + named(L"toc", L"", L"<toc name='t'/>"));
    // Each row gives a base, what its heir answers, and what an heir answers that says
    // hasDate='false'. The denial beats only the inherited flag; a siteMapFolder, even an empty
    // one, or a toc entry still gives a date.
    for (const auto& [name, inherited, denied] : {std::tuple{L"none", L"0", L"0"},
                                                  {L"flag", L"1", L"0"},
                                                  {L"folder", L"1", L"1"},
                                                  {L"toc", L"1", L"1"}}) {
        const std::wstring basedOn = concat(L"basedOn='a:", name, L"'");
        // Component b is loaded anew in each round, so its definitions follow the base of that
        // round.
        loadComponent(L"b", named(L"heir", basedOn) + named(L"denier", basedOn + L" hasDate='false'"));
        EXPECT_EQ(read(definition(L"b", L"heir"), L"hasDate"), inherited) << name;
        EXPECT_EQ(read(definition(L"b", L"denier"), L"hasDate"), denied) << name;
    }
}

TEST_F(Definitions, ChildrenFollowOrReplaceWhatIsInheritedAndLeaveTheBaseAlone) {
    const Ptr<IElementDefinition> heir = loadPair(allChildren(L"b"), allChildren(L"h"));

    // The heir is checked before the base. If resolving the heir had added to a list or map shared
    // with the base, an 'h' would show up in the second round.
    for (const auto& [def, marks, own] : {std::tuple{heir, L"b h", L"h"}, {base(), L"b", L"b"}}) {
        SCOPED_TRACE(test::toUtf8(own));
        for (const wchar_t* list : {L"attributes", L"subForms", L"actions"}) {
            EXPECT_EQ(each(def, list, L"name"), marks);
        }
        for (const wchar_t* map : {L"serverResourcesUsed", L"sqlQueries", L"destinationConfigurations"}) {
            EXPECT_EQ(keys(def, map), marks);
        }
        EXPECT_EQ(each(def, L"adminPages", L"label"), marks);
        // The common key appears once, and its title, checked further down, is that of the
        // definition's own entry.
        EXPECT_EQ(keys(def, L"tocs"), concat(L"both ", marks));
        EXPECT_EQ(joined(stringsOf(get(def, &IElementDefinition::get_types))), marks);
        EXPECT_EQ(joined(stringsOf(get(def, &IEventHandlersHolder::getEventHandlers, L"both"))), marks);
        // The dbTablePusher without a table is left out, and so are its rows.
        EXPECT_EQ(keys(def, L"dbRowPushers"), L"both");
        // Rows for the same table are collected from base and heir, while the thm row and the
        // unknown child are skipped.
        EXPECT_EQ(each(get(def, &IElementDefinition::get_dbRowPushers), L"both", L"select"), marks);

        // From here on the definition's own children stand alone: the heir shows 'h' without the
        // 'b' of its base.
        EXPECT_EQ(keys(def, L"dbTableSpecs"), own);
        EXPECT_EQ(listed(def, L"inits").size(), 1U);
        EXPECT_EQ(each(def, L"wizards", L"name"), own);
        EXPECT_EQ(get(get(def, &IElementDefinition::getTocEntry, L"both"), &ITocEntry::get_title), own);
        EXPECT_EQ(xml::Element(get(def, &IElementDefinition::get_form)).attribute(L"name"), own);
        EXPECT_EQ(read(get(def, &IElementDefinition::get_contentModel), L"model"), concat(L"\"", own, L"\""));
        EXPECT_EQ(read(get(def, &IElementDefinition::get_structModel), L"model"),
                  concat(L"\"struct ", own, L"\""));
    }
    EXPECT_EQ(get(heir, &IElementDefinition::hasType, L"b"), 1);
    EXPECT_EQ(get(base(), &IElementDefinition::hasType, L"h"), 0);
    EXPECT_TRUE(get(heir, &IElementDefinition::getDestinationConfiguration, L"b"));
    // Renders are not handed down, neither the plain one for a format nor the named ones.
    EXPECT_FALSE(get(heir, &IElementDefinition::getRender, L"b"));
    EXPECT_FALSE(get(heir, &IElementDefinition::getSpecificRenders, L"b"));
}

TEST_F(Definitions, AChangeOfTheBaseLeavesNothingOfItBehind) {
    const Ptr<IComponent> source = loadComponent(
        L"b", named(L"base", L"label='old' medias='web'", allChildren(L"b") + L"<attribute name='zone'/>"));
    loadComponent(L"a", named(L"heir", L"basedOn='b:base'", L"<attribute name='own'/>"));
    const Ptr<IElementDefinition> heir = definition(L"a", L"heir");
    for (const wchar_t* shared : {L"contentModel", L"structModel", L"form"}) {
        // What the heir does not declare itself is the base's very object and not a copy, so these
        // references must be given up when the base changes.
        EXPECT_TRUE(com::sameObject(com::getProperty(heir, shared).toObject(),
                                    com::getProperty(definition(L"b", L"base"), shared).toObject()));
    }
    EXPECT_TRUE(get(heir, &IElementDefinition::hasZone));
    const Ptr<IObjectList> attributes = get(heir, &IElementDefinition::get_attributes);
    std::vector<DISPID> events;
    // Inherited attributes come first, so the last one in the list is the heir's own.
    const com::Connection connection = com::listen<_ISimpleTypeEvents>(
        itemsOf(attributes).back(), [&](const com::Event& event) { events.push_back(event.id()); });

    // The base loses everything it had. Whatever the heir still answers from it below would be a
    // leftover of the first resolution.
    recompile(source, named(L"base", L""));
    EXPECT_EQ(read(heir, L"label hasDate"), LR"("" 0)");
    EXPECT_EQ(get(heir, &IElementDefinition::get_mediasMask), allMedias);
    EXPECT_FALSE(get(heir, &IElementDefinition::hasZone));
    EXPECT_EQ(each(heir, L"attributes", L"name"), L"own");
    // Clients may hold the list, so it stays the same object and only its content is replaced.
    EXPECT_EQ(get(heir, &IElementDefinition::get_attributes), attributes);
    EXPECT_THAT(events, testing::ElementsAre(2)) << "the own attribute is destroyed and made anew";
    // These lists exist even when they are empty, whereas the properties checked further down
    // answer with no object at all.
    for (const wchar_t* list : {L"subForms", L"actions", L"types"}) {
        EXPECT_EQ(read(com::getProperty(heir, list).toObject(), L"Count"), L"0") << list;
    }
    EXPECT_EQ(keys(heir, L"tocs") + keys(heir, L"destinationConfigurations"), L"");
    for (const wchar_t* absent : {L"contentModel", L"structModel", L"form", L"serverResourcesUsed",
                                  L"adminPages", L"sqlQueries", L"dbRowPushers", L"dbTableSpecs"}) {
        EXPECT_FALSE(com::getProperty(heir, absent).tryObject()) << absent;
    }
    EXPECT_FALSE(get(heir, &IEventHandlersHolder::get_eventHandlers));
}

TEST_F(Definitions, ContentModelsGoBeforeTheAttributesInAResetAndAfterThemInTheEnd) {
    // The base sits in a component of its own, so that recompiling it resets 'd' without unloading
    // it.
    const Ptr<IComponent> source = loadComponent(L"b", named(L"base", L""));
    loadComponent(L"a", named(L"d", L"basedOn='b:base'", L"<attribute/><structContent/><content/>"));
    const Ptr<IElementDefinition> def = definition(L"a", L"d");
    std::vector<Bstr> gone;
    std::vector<com::Connection> connections;
    const auto listenToParts = [&] {
        const auto note = [&](const wchar_t* part) {
            // The part is captured by value, because the handler runs long after note has
            // returned.
            return [&gone, part](const com::Event&) { gone.emplace_back(part); };
        };
        connections.push_back(
            com::listen<_ISimpleTypeEvents>(listed(def, L"attributes").at(0), note(L"attribute")));
        for (const wchar_t* part : {L"contentModel", L"structModel"}) {
            connections.push_back(
                com::listen<_IComplexTypeEvents>(com::getProperty(def, part).toObject(), note(part)));
        }
    };

    listenToParts();
    recompile(source, named(L"base", L""));
    // The reset has made new parts, so they need listeners of their own before the component is
    // unloaded.
    listenToParts();
    // Takes the names of the first round out, so that the last check sees only those of the
    // second.
    EXPECT_EQ(joined(std::exchange(gone, {})), L"contentModel structModel attribute");
    // Loading an empty component in its place ends the definition, and here the attribute goes
    // first.
    loadComponent(L"a", L"");
    EXPECT_EQ(joined(gone), L"attribute contentModel structModel");
}

TEST_F(Definitions, AnAttributeTakesThePlaceOfTheFirstWithItsBindOrBaseName) {
    // An attribute of this type has the bind 'x' without writing it, and must match just as if it
    // had.
    loadComponent(L"t", L"<simpleType name='bound' bind='x'/>");
    // The base gives p:one, two with bind x, and q:two with bind y. 'r:two' shares its base name
    // with two of them and takes the place of the first only. 'r:one' with bind z is appended
    // although p:one has the same base name, so an attribute with a bind is matched by that alone.
    // The last row shows that an own attribute can be replaced by a later one as well.
    const struct {
        const wchar_t* own;
        const wchar_t* expected;
    } cases[] = {
        {L"<attribute name='new'/>", L"p:one two q:two new"},
        {L"<attribute name='new' bind='x'/>", L"p:one new q:two"},
        {L"<attribute name='new' type='t:bound'/>", L"p:one new q:two"},
        {L"<attribute name='r:two'/>", L"p:one r:two q:two"},
        {L"<attribute name='r:one' bind='z'/>", L"p:one two q:two r:one"},
        // What has been replaced matches no more.
        {L"<attribute name='new' bind='x'/><attribute name='r:two'/>", L"p:one new r:two"},
        {L"<attribute name='r:two'/><attribute name='new' bind='x'/>", L"p:one r:two q:two new"},
        {L"<attribute name='new' bind='x'/><attribute name='r:new'/>", L"p:one r:new q:two"},
    };
    for (const auto& [own, expected] : cases) {
        const auto heir = loadPair(
            L"<attribute name='p:one'/><attribute name='two' bind='x'/><attribute name='q:two' bind='y'/>",
            own);
        EXPECT_EQ(each(heir, L"attributes", L"name"), expected) << own;
        // The replacement takes place in the heir's list only.
        EXPECT_EQ(each(base(), L"attributes", L"name"), L"p:one two q:two");
    }
    const auto find = [&](const wchar_t* name) {
        return get(definition(L"a", L"heir"), &IElementDefinition::getAttributeDefinition, name);
    };
    // After the last case the heir has p:one, r:new and q:two. The search needs the full name:
    // 'two' has been replaced, and q:two does not answer for it.
    EXPECT_EQ(read(find(L"q:two"), L"bind"), LR"("y")");
    EXPECT_FALSE(find(L"two"));
    // A null name finds nothing and is not an error.
    EXPECT_FALSE(find(nullptr));
}

TEST_F(Definitions, TheChecksumCoversTheFinalAttributesUnderTheOwnName) {
    const auto heir = loadPair(L"<attribute name='p:kept'/><attribute name='replaced' bind='x'/>",
                               L"<attribute name='own' bind='x'/><attribute name='twice' bind='1'/>"
                               L"<attribute name='twice' bind='2'/>");
    // The sums are combined by exclusive or, so the order of the attributes does not count, and
    // the two called 'twice' cancel each other out. What is left is the inherited p:kept, under
    // the heir's name, and 'own', which has taken the place of 'replaced'.
    EXPECT_EQ(get(heir, &IElementDefinition::get_attributesChecksum),
              static_cast<LONG>(stringChecksum(L"heir/p:kept") ^ stringChecksum(L"heir/own")));
}

TEST_F(Definitions, AnUnknownNameReadFromASetDisturbsNeitherHeirsNorTheModel) {
    const auto heir = loadPair(allChildren(L"b"), L"");
    for (const wchar_t* set : {L"tocs", L"dbRowPushers", L"dbTableSpecs", L"sqlQueries"}) {
        // A lookup that left an empty entry behind would go unnoticed here, but the heir, first
        // read after this loop, and the model would then list "unknown" too.
        EXPECT_FALSE(get(com::getProperty(base(), set).toObject(), &INamedObjectSet::get_Item, L"unknown"));
    }
    EXPECT_EQ(keys(heir, L"tocs"), L"both b");
    EXPECT_EQ(keys(heir, L"dbRowPushers"), L"both");
    EXPECT_EQ(joined(stringsOf(get(model, &IModel::get_tocNames))), L"b both");
    EXPECT_EQ(keys(model, L"dbTableSpecs"), L"b");
    EXPECT_EQ(keys(model, L"sqlQueries"), L"b");
}

TEST_F(Definitions, TheLastOfOneKeyWins) {
    const auto heir =
        loadPair(L"<resourceUse name='r' included='true'/><resourceUse name='s' included='true'/>",
                 LR"(
        <render format='HTML' file='1'/> <render format='HTML' file='2'/>
        <render format='HTML' name='n' file='3'/> <render format='HTML' name='n' file='4'/>
        <render format='PDF' name='n'/> <resourceUse name='r'/> <destinationConfiguration/>)");

    // Plain and named renders of one format are kept apart: of the four files, 2 is the last plain
    // one and 4 the last called 'n'.
    EXPECT_EQ(read(get(heir, &IElementDefinition::getRender, L"HTML"), L"file"), LR"("2")");
    const Ptr<INamedObjectSet> specific = get(heir, &IElementDefinition::getSpecificRenders, L"HTML");
    EXPECT_EQ(read(com::getProperty(specific, L"n").toObject(), L"file"), LR"("4")");
    // A named render does not stand in for the plain one of its format.
    EXPECT_FALSE(get(heir, &IElementDefinition::getRender, L"PDF"));
    // Writing r again without 'included' turns the inherited true into false, while s is inherited
    // unchanged.
    EXPECT_EQ(read(get(heir, &IElementDefinition::get_serverResourcesUsed), L"r s"), L"false true");
    // A configuration without a media is found under the null name.
    EXPECT_TRUE(get(heir, &IElementDefinition::getDestinationConfiguration, nullptr));
}

TEST_F(Definitions, InACycleTheOneReadFirstGetsEverything) {
    loadComponent(L"a", named(L"x", L"basedOn='y' hasLock='true'", L"<attribute name='ofX'/>") +
                            named(L"y", L"basedOn='x' label='y'", L"<attribute name='ofY'/>"));
    // Reading x starts resolving it, which resolves y first. There y meets x still in progress and
    // takes nothing from it, so the cycle ends and x gets both attributes.
    EXPECT_EQ(each(definition(L"a", L"x"), L"attributes", L"name"), L"ofY ofX");
    EXPECT_EQ(read(definition(L"a", L"x"), L"label hasLock"), LR"("y" 1)");
    // The result of y stays as it was when the cycle was cut: no ofX and no lock. Reading y before
    // x would change these expectations.
    EXPECT_EQ(each(definition(L"a", L"y"), L"attributes", L"name"), L"ofY");
    EXPECT_EQ(read(definition(L"a", L"y"), L"label hasLock"), LR"("y" 0)");
}

TEST_F(Definitions, AFailingChildEndsTheResolutionAndIsReportedOnce) {
    loadPair(L"<attribute name='first'/><attribute name='bad' type='undeclared:x'/><attribute name='last'/>",
             L"");
    host.fails(L"dump", E_ACCESSDENIED);

    // These come straight from the element and do not start the resolution, so the error is still
    // to be reported.
    EXPECT_EQ(read(base(), L"name prefixedName element"), LR"("base" "a:base" object)");
    EXPECT_FAILS(get(base(), &IEventHandlersHolder::get_eventHandlers), E_ACCESSDENIED);
    // The error went to the previous read. The list ends before the bad attribute, and 'last' is
    // not read at all.
    EXPECT_EQ(each(base(), L"attributes", L"name"), L"first");
}

TEST_F(Definitions, OneMediaNameTooManyEndsTheResolution) {
    std::wstring medias;
    // The loop includes maxMedias itself, so it makes one name more than the limit allows.
    for (std::size_t index = 0; index <= maxMedias; ++index) medias += L" m" + std::to_wstring(index);
    loadComponent(L"a", named(L"base", L"label='before' comment='after' medias='" + medias + L"'"));

    EXPECT_FAILS(get(base(), &IElementDefinition::get_label), tooManyMedias);
    // The comment is written ahead of medias but is empty, so the values are read in a fixed order
    // of the definition's own: label, then medias, then comment. What was read before the failure
    // stays.
    EXPECT_EQ(read(base(), L"label comment"), LR"("before" "")");
}

TEST_F(Definitions, DriversNestedDeeperThanTheStackFailWithAnError) {
    const xml::Element element = parseElement(L"<elementDefinition><dbDriver/></elementDefinition>");
    xml::Element outermost = element.firstElement();
    // Builds the nest from the inside out: each round puts all that exists into a new, empty
    // dbDriver, which then becomes the outermost. With the first one this makes 50001 levels.
    for (int depth = 0; depth < 50000; ++depth) {
        const xml::Element around = outermost.clone(false);
        around.append(std::exchange(outermost, around));
    }
    element.append(outermost);
    const auto def = make<ElementDefinition>();
    call(def, &IElementDefinitionConstruct::loadXML, element, loadComponent(L"a", L""), model);

    // The overflow has to come back as an error code; left alone, it would end the whole process.
    EXPECT_HR(def->realizeAll(), HRESULT_FROM_WIN32(ERROR_STACK_OVERFLOW));
}

TEST_F(Definitions, RealizeAllReachesTheParts) {
    loadPair(
        L"<content><element name='undeclared:x'/></content>"
        L"<structContent><element name='undeclared:y'/></structContent>",
        L"");
    // Resolving the definition makes its content models but does not read their calls, so the
    // undeclared prefixes are not reported yet.
    read(base(), L"label");
    EXPECT_EQ(host.lines().size(), 0U);
    call(base(), &IElementDefinitionConstruct::realizeAll);
    // One report for each content model, which shows that both were reached.
    EXPECT_EQ(host.lines().size(), 2U);
}

TEST_F(Definitions, ReleasingTheXmlMovesWhatIsKeptAndCanBeTriedAgain) {
    const auto heir =
        loadPair(L"<form name='form'/>", L"<init name='1'/><init name='2'/><subForm name='sub'/>");
    const Ptr<IQorDocument> temporary = loadDocument(L"<root/>");
    const xml::Element root = xml::rootOf(temporary);
    // The root is emptied so that its children are exactly the copies made below.
    root.removeChildren();
    const auto release = [&] { call(heir, &IElementDefinitionConstruct::releaseXMLDOM, temporary); };

    host.fails(L"copyElement", E_ACCESSDENIED);
    EXPECT_FAILS(release(), E_ACCESSDENIED);
    // Unlike a sub-form released alone, the definition keeps its element after a failure, and the
    // release can be repeated.
    EXPECT_TRUE(get(heir, &IElementDefinition::get_element));

    host.restore();
    release();
    // The second call adds nothing, or the names below would appear twice.
    release();
    std::vector<Bstr> copies;
    for (const xml::Element& copy : root.children()) copies.emplace_back(copy.attribute(L"name"));
    // The heir also gets a copy of the form, which it had only inherited and which it has to keep
    // when the base's XML goes.
    EXPECT_EQ(joined(copies), L"1 2 form sub");
    // The list now holds the copies, in the same order as before.
    EXPECT_EQ(xml::Element(as<IXMLDOMElement>(listed(heir, L"inits").at(1))),
              root.firstElement().nextElement());
    EXPECT_EQ(xml::Element(get(heir, &IElementDefinition::get_form)).parent(), root);
    // The base has not been released and still has its form in its own document.
    EXPECT_NE(xml::Element(get(base(), &IElementDefinition::get_form)).parent(), root);
    EXPECT_FAILS(get(heir, &IElementDefinition::get_element), E_UNEXPECTED);
}

TEST_F(Definitions, PartsThatFollowABaseGoWithTheDefinition) {
    // The doubled name makes the second attribute take the place of the first, so a replaced one
    // is among the parts that have to go. Each part names a base or type that does not exist.
    loadComponent(L"a", named(L"d", L"",
                              LR"(
        <attribute name='x' type='missing'/> <attribute name='x' type='missing'/>
        <content basedOn='missing'/> <structContent basedOn='missing'/>
        <wizard><param name='p' type='missing'/></wizard>)"));
    // Makes the parts look for their bases, so that whatever they set up for following them is in
    // place before the component goes.
    call(definition(L"a", L"d"), &IElementDefinitionConstruct::realizeAll);
    host.clear();

    loadComponent(L"a", L"");
    for (const wchar_t* key : {L"attribute", L"contentModel", L"simpleType", L"elementDefinition"}) {
        // Anything above 0 would mean that a part is still held, for instance by a reference to it
        // from what it follows.
        EXPECT_EQ(liveCount(key), 0) << key;
    }
}

TEST_F(Definitions, NothingAnswersBeforeTheOneLoad) {
    const auto def = make<ElementDefinition>();
    // The kind of object is known without any XML, so this one property answers before the load.
    EXPECT_EQ(read(as<IEventHandlersHolder>(def), L"objectType"), LR"("elementDefinition")");
    EXPECT_FAILS(get(def, &IElementDefinition::get_prefixedName), E_UNEXPECTED);
    EXPECT_FAILS(get(def, &IElementDefinition::get_namespace), E_UNEXPECTED);
    EXPECT_FAILS(get(def, &IElementDefinition::get_attributes), E_UNEXPECTED);
    EXPECT_HR(def->releaseXMLDOM(nullptr), E_UNEXPECTED);

    const Ptr<IComponent> component = loadComponent(L"a", L"");
    const xml::Element element = parseElement(L"<elementDefinition/>");
    EXPECT_HR(def->loadXML(element.get(), nullptr, model.get()), E_INVALIDARG);
    // The refusal for the missing component has not used up the one load.
    EXPECT_OK(def->loadXML(element.get(), component.get(), model.get()));
    EXPECT_HR(def->loadXML(element.get(), component.get(), model.get()), E_UNEXPECTED);
}

}  // namespace
}  // namespace vantrel
