/*
 * Covers what element definitions declare about databases, and the tables that the model gathers
 * from those declarations. The first tests load one definition "d" and read its queries, columns
 * and row pushers. The later ones follow a table object over time: it is fed by definitions, moves
 * on to another when one goes, and raises an event once none is left. For that they rewrite
 * components that are already loaded, so that the objects under test see a change and not a fresh
 * start.
 */
#include "tests/vantrel/support/host.h"
#include "tests/vantrel/support/properties.h"
#include "vantrel/foundation/collections.h"
#include "vantrel/foundation/dispatch_maps.h"
#include "vantrel/schema/db_table_spec.h"
#include "vantrel/schema/element_definition.h"

namespace vantrel {
namespace {

std::wstring definitionXml(std::wstring_view children) {
    return concat(L"<elementDefinition name='d'>", children, L"</elementDefinition>");
}

// The table and its definition have fixed names, so two components that use this declare the same
// table, and only the version tells which one answers.
std::wstring tableXml(std::wstring_view version) {
    return definitionXml(concat(L"<dbTableSpec name='t' version='", version,
                                L"' updateModel='u'><dbColSpec name='id'/></dbTableSpec>"));
}

class Databases : public ModelTest {
protected:
    Ptr<IElementDefinition> define(std::wstring_view children) {
        loadComponent(L"c", definitionXml(children));
        return definition(L"c", L"d");
    }

    // Changes the document of the loaded component and lets it update itself, so its listeners
    // stay connected. An empty body takes the definition away.
    void redefine(std::wstring_view name, std::wstring_view body) {
        const Ptr<IComponent> owner = get(model, &IModel::getComponent, namespaceFor(name));
        rewrite(get(owner, &IComponent::get_document), componentXml(name, body));
        call(owner, &IComponent::update, false);
    }
};

TEST_F(Databases, AQueryAnswersTheLastOverloadOfADatabaseOrItsDefault) {
    const auto d = define(
        L"<sqlQuery name='q' value='default'>"
        L"  <sqlQueryOverload database='a' value='first'/>"
        L"  <sqlQueryOverload database='a' value='last'/>"
        L"  <sqlQueryOverload database='a'/><sqlQueryOverload value='nameless'/>"
        L"  <sqlQueryOverload database='7' value=''/>"
        L"  <thm:sqlQueryOverload database='foreign' value='x'/>"
        L"</sqlQuery>");
    const auto [name, query] = objectsOf<ISQLQuery>(get(d, &IElementDefinition::get_sqlQueries)).at(0);
    EXPECT_EQ(name, L"q");

    // For 'a' the second overload wins, and the third, without a value, does not undo it. Matching
    // is by case, a number matches its text, and an empty value is an answer of its own: 7 gives
    // "" and not the default. The nameless overload does not serve a missing database.
    const std::pair<Variant, const wchar_t*> cases[] = {
        {L"a", L"last"},          {L"A", L"default"},      {7, L""},
        {L"foreign", L"default"}, {Variant(), L"default"}, {Variant::null(), L"default"}};
    for (const auto& [database, text] : cases) {
        EXPECT_EQ(get(query, &ISQLQuery::getValue, database), text) << test::describe(database);
    }
}

TEST_F(Databases, ColumnsAreKeptByName) {
    const auto d = define(
        L"<dbTableSpec name='empty'><thm:dbColSpec name='foreign'/></dbTableSpec>"
        L"<dbTableSpec name='t' version='2' updateModel='u'>"
        L"  <dbColSpec name='a' label='replaced'/>"
        L"  <dbColSpec key='True' nullable='False' normalized='true' isGid='true' precision='many'/>"
        L"  <dbColSpec name='a' label='l' type='int' key='true' nullable='false' default='0' comment='c'"
        L"             precision='-3' updatable='true' isGid='true'/>"
        L"</dbTableSpec>");
    const auto tables = objectsOf<IElemDefDbTableSpec>(get(d, &IElementDefinition::get_dbTableSpecs));
    // The only column is a foreign one, so there is no set at all, where an empty set might be
    // expected.
    EXPECT_EQ(propertiesOf(tables.at(0).value),
              LR"(name="empty" versionString="" updateModel="" columns=null object)");
    EXPECT_EQ(propertiesOf(tables.at(1).value),
              LR"(name="t" versionString="2" updateModel="u" columns=object)");

    const Ptr<INamedObjectSet> columns = get(tables[1].value, &IElemDefDbTableSpec::get_columns);
    // The names are joined by a blank, so "a " means 'a' followed by the nameless column. The
    // check is fatal because the items are fetched by these names next.
    ASSERT_EQ(namesOf(columns), L"a ");
    // The second 'a' has replaced the first as a whole; nothing of the label 'replaced' is left.
    EXPECT_EQ(propertiesOf(get(columns, &INamedObjectSet::get_Item, L"a")),
              LR"(label="l" type="int" key=true nullable=false name="a" defaultValue="0" comment="c" )"
              LR"(precision=-3 normalized=false updatable=true isGid=true)");
    // 'True' and 'False' are not the exact words, so key stays false and nullable stays true, its
    // default. A precision that is no number is null.
    EXPECT_EQ(propertiesOf(get(columns, &INamedObjectSet::get_Item, L"")),
              LR"(label="" type="" key=false nullable=true name="" defaultValue="" comment="" )"
              LR"(precision=null normalized=true updatable=false isGid=true)");
}

TEST_F(Databases, ARowPusherMapsColumnsToExpressions) {
    const auto d = define(
        L"<dbTablePusher table='t'><dbRowPusher/><dbRowPusher select='row'>"
        L"  <dbCellPusher column='a' select='1'/><dbCellPusher select='2'/>"
        L"  <dbCellPusher column='a' select='3'/><thm:dbCellPusher column='foreign'/>"
        L"</dbRowPusher></dbTablePusher>");
    // The set has one entry for each table, and its value is the list of row pushers in the order
    // written.
    const auto pushers = itemsOf<IDBRowPusher>(
        objectsOf<IObjectList>(get(d, &IElementDefinition::get_dbRowPushers)).at(0).value);
    // A row pusher without cells still answers with a columns object, unlike a table without
    // columns.
    EXPECT_EQ(propertiesOf(pushers.at(0)), LR"(select="" columns=object)");
    EXPECT_EQ(get(pushers.at(1), &IDBRowPusher::get_select), L"row");
    // The later cell for 'a' replaces select 1 by 3, and the cell without a column is kept under
    // the empty name.
    EXPECT_EQ(entriesOf(get(pushers.at(1), &IDBRowPusher::get_columns)), LR"(a="3" ="2")");
}

TEST_F(Databases, AClientCanCreateAndLoadADeclaration) {
    const auto table = com::createInstance<IElemDefDbTableSpecConstruct>(L"Vantrel.ElemDefDbTableSpec");
    // The element is called t, so loading does not depend on its name, and no component or model
    // is needed.
    call(table, &IElemDefDbTableSpecConstruct::loadXML, parseElement(L"<t><dbColSpec name='id'/></t>"));
    EXPECT_EQ(namesOf(get(table, &IElemDefDbTableSpec::get_columns)), L"id");
}

TEST_F(Databases, ATableFollowsItsDeclarationsAndSaysWhenTheLastHasGone) {
    writeComponent(L"a", tableXml(L"a"));
    writeComponent(L"b", tableXml(L"b"));
    loadApplication();
    // Two components declare 't', but the model gathers them under that name in one table.
    const Ptr<IDBTableSpec> table =
        objectsOf<IDBTableSpec>(get(model, &IModel::get_dbTableSpecs)).at(0).value;
    std::vector<Bstr> emptied;
    // The event hands over the name of the table. The connection has to stay in scope, or later
    // events could go unnoticed.
    const com::Connection connection = com::listen<_IDBTableSpecEvents>(
        table, [&](const com::Event& event) { emptied.push_back(event.argument(0).toString()); });

    // Either declaration may be the one that answers; its version names its component.
    const Bstr chosen = get(table, &IDBTableSpec::get_versionString);
    const std::wstring other = chosen == L"a" ? L"b" : L"a";
    // Takes away the declaration that answers at present, which forces the table to turn to the
    // remaining one.
    redefine(chosen, L"");
    EXPECT_EQ(propertiesOf(table),
              concat(LR"(columns=object name="t" versionString=")", other, LR"(" updateModel="u")"));
    // The event is for the loss of the last declaration, so a change from one to the other raises
    // none.
    EXPECT_EQ(joined(emptied), L"");

    redefine(other, L"");
    EXPECT_EQ(joined(emptied), L"t");
    // The name was given to the table itself and outlives its declarations; everything read from a
    // declaration now fails.
    EXPECT_EQ(get(table, &IDBTableSpec::get_name), L"t");
    EXPECT_FAILS(get(table, &IDBTableSpec::get_versionString), E_UNEXPECTED);
    EXPECT_EQ(namesOf(get(model, &IModel::get_dbTableSpecs)), L"");
}

TEST_F(Databases, ATableIgnoresAnEventOfADefinitionThatItDoesNotHold) {
    loadComponent(L"c", tableXml(L"1") + L"<elementDefinition name='stranger'/>");
    const Ptr<IDBTableSpec> table =
        objectsOf<IDBTableSpec>(get(model, &IModel::get_dbTableSpecs)).at(0).value;
    // The C++ object behind the interface is needed because a client could not fire the event
    // itself.
    auto* source = com::implementation<ElementDefinition>(definition(L"c", L"d"));

    // The source is a definition that the table does hold, but the argument names another one. The
    // table has to go by the argument, or it would drop 'd' and lose its version.
    source->fire(ElementDefinitionEvents::onBeforeElementDefinitionChange, definition(L"c", L"stranger"));
    EXPECT_EQ(get(table, &IDBTableSpec::get_versionString), L"1");
}

TEST_F(Databases, ATableComesBackAfterItsDefinitionsBaseHasChanged) {
    writeComponent(L"a", L"<elementDefinition name='base'/>");
    writeComponent(L"b",
                   L"<elementDefinition name='d' basedOn='a:base'><dbTableSpec name='t' version='1'/>"
                   L"</elementDefinition>");
    loadApplication();
    const auto table = [&] {
        return objectsOf<IDBTableSpec>(get(model, &IModel::get_dbTableSpecs)).at(0).value;
    };
    const Ptr<IDBTableSpec> before = table();

    // The new text equals the old one, but the update still resets 'd' through its base, and with
    // it the only declaration of 't'.
    redefine(L"a", L"<elementDefinition name='base'/>");
    // The table fetched earlier stays without a declaration. The model has to be asked again for
    // one that answers.
    EXPECT_FAILS(get(before, &IDBTableSpec::get_columns), E_UNEXPECTED);
    EXPECT_EQ(get(table(), &IDBTableSpec::get_versionString), L"1");
}

TEST_F(Databases, ATableNeedsItsNameAndADeclarationOfThatName) {
    const auto d = define(L"<dbTableSpec name='other'/>");
    const Ptr<IDBTableSpecConstruct> table = make<DBTableSpec>();
    // Without a name the table cannot tell which declaration to look for, so even a good
    // definition is refused.
    EXPECT_HR(table->addElementRef(d.get()), E_UNEXPECTED);
    EXPECT_FAILS(get(table, &IDBTableSpec::get_name), E_UNEXPECTED);

    call(table, &IDBTableSpecConstruct::initialize, L"t");
    EXPECT_FAILS(call(table, &IDBTableSpecConstruct::initialize, L"u"), E_UNEXPECTED);
    EXPECT_HR(table->addElementRef(nullptr), E_INVALIDARG);
    // Adding succeeds although 'd' declares only 'other'. The lack of a 't' shows when a value is
    // read.
    EXPECT_OK(table->addElementRef(d.get()));
    EXPECT_FAILS(get(table, &IDBTableSpec::get_updateModel), E_UNEXPECTED);
}

}  // namespace
}  // namespace vantrel
