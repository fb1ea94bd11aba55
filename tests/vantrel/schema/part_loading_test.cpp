// What all the small schema objects do alike.
#include "vantrel/schema/part_loading.h"

#include "tests/vantrel/support/host.h"
#include "tests/vantrel/support/properties.h"
#include "vantrel/schema/action.h"
#include "vantrel/schema/admin_page.h"
#include "vantrel/schema/custom.h"
#include "vantrel/schema/db_col_spec.h"
#include "vantrel/schema/db_row_pusher.h"
#include "vantrel/schema/dest_config.h"
#include "vantrel/schema/dest_requirment.h"
#include "vantrel/schema/elem_def_db_table_spec.h"
#include "vantrel/schema/evolution.h"
#include "vantrel/schema/method.h"
#include "vantrel/schema/render.h"
#include "vantrel/schema/server_resource.h"
#include "vantrel/schema/sql_query.h"
#include "vantrel/schema/sub_form.h"
#include "vantrel/schema/toc_entry.h"
#include "vantrel/schema/wizard.h"

namespace vantrel {
namespace {

enum class SecondLoad { refused, readsAgain };

void expectUnloaded(const Ptr<IDispatch>& part) {
    for (const Bstr& name : propertyNamesOf(part)) {
        if (name == L"defaultStyleSheet") continue;
        SCOPED_TRACE(test::toUtf8(name));
        DISPPARAMS none{};
        Variant value;
        EXCEPINFO failure{};
        part->Invoke(com::dispatchId(part.get(), name.get()), IID_NULL, LOCALE_INVARIANT,
                     DISPATCH_PROPERTYGET, &none, value.put(), &failure, nullptr);
        EXPECT_HR(failure.scode, E_UNEXPECTED);
    }
}

template <class Part, class... Arguments>
void expectLoading(const wchar_t* kind, SecondLoad second, const Arguments&... arguments) {
    SCOPED_TRACE(test::toUtf8(kind));
    const Ptr<Part> part = make<Part>();
    const auto load = [&](const xml::Element& element) {
        return guard([&] { call(part, &Part::loadXML, element, arguments...); });
    };

    Bstr objectType;
    EXPECT_OK(part->get_objectType(objectType.put()));
    EXPECT_EQ(objectType, kind);
    EXPECT_HR(load(nullptr), E_INVALIDARG);
    expectUnloaded(as<IDispatch>(part));

    EXPECT_OK(load(parseElement(L"<part/>")));
    const std::wstring before = propertiesOf(as<IDispatch>(part));
    EXPECT_HR(load(parseElement(L"<part name='n' label='l' title='t' select='s' dbs='d'/>")),
              second == SecondLoad::refused ? E_UNEXPECTED : S_OK);
    EXPECT_EQ(propertiesOf(as<IDispatch>(part)) == before, second == SecondLoad::refused);
}

using PartLoading = ModelTest;

TEST_F(PartLoading, PartsAnswerOnlyTheirKindUntilLoadedAndMostLoadOnce) {
    using enum SecondLoad;
    const Ptr<IComponent> owner = loadComponent(L"c", L"");
    const Bstr nspace = L"urn:c";

    expectLoading<Method>(L"method", refused);
    expectLoading<Action>(L"action", refused);
    expectLoading<AdminPage>(L"adminPage", refused, nspace);
    expectLoading<SubForm>(L"subForm", readsAgain);
    expectLoading<TocEntry>(L"toc", readsAgain);
    expectLoading<Render>(L"render", refused);
    expectLoading<DestConfig>(L"destinationConfig", refused);
    expectLoading<SQLQuery>(L"sqlQuery", refused);
    expectLoading<DBColSpec>(L"dbColSpec", refused);
    expectLoading<ElemDefDbTableSpec>(L"dbTableSpec", refused);
    expectLoading<DBRowPusher>(L"dbRowPusher", refused);
    expectLoading<Custom>(L"custom", refused, owner);
    expectLoading<ServerResource>(L"serverResource", refused, nspace);
    expectLoading<Evolution>(L"evolution", refused, owner);
    expectLoading<DestRequirment>(L"destinationRequirement", refused, owner, model);
    expectLoading<wizard>(L"wizard", refused, owner, model);
}

TEST_F(PartLoading, PartsThatAskTheirComponentNeedOne) {
    const xml::Element element = parseElement(L"<part/>");
    EXPECT_HR(make<Custom>()->loadXML(element.get(), nullptr), E_INVALIDARG);
    EXPECT_HR(make<wizard>()->loadXML(element.get(), nullptr, model.get()), E_INVALIDARG);

    // The failure of its wizard leaves a requirement free to be loaded again.
    const Ptr<DestRequirment> requirement = make<DestRequirment>();
    EXPECT_HR(requirement->loadXML(parseElement(L"<r><wizard/></r>").get(), nullptr, model.get()),
              E_INVALIDARG);
    EXPECT_HR(requirement->realizeAll(), E_UNEXPECTED);
    EXPECT_OK(requirement->loadXML(element.get(), nullptr, model.get()));
}

}  // namespace
}  // namespace vantrel
