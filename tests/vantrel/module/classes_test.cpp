// Every class and member that the type library lists.
#include "tests/support/servers.h"
#include "tests/support/trial.h"
#include "tests/vantrel/module/object_walk.h"
#include "tests/vantrel/support/host.h"
#include "vantrel/documents/accessories_cache.h"
#include "vantrel/documents/doc_manager.h"
#include "vantrel/documents/document.h"
#include "vantrel/foundation/collections.h"
#include "vantrel/foundation/dispatch_maps.h"
#include "vantrel/model/accessory_group.h"
#include "vantrel/model/accessory_group_item.h"
#include "vantrel/model/component.h"
#include "vantrel/model/copy_operations.h"
#include "vantrel/model/model.h"
#include "vantrel/model/page_template.h"
#include "vantrel/model/site_map_folder.h"
#include "vantrel/model/theme.h"
#include "vantrel/schema/action.h"
#include "vantrel/schema/admin_page.h"
#include "vantrel/schema/complex_type.h"
#include "vantrel/schema/custom.h"
#include "vantrel/schema/db_col_spec.h"
#include "vantrel/schema/db_row_pusher.h"
#include "vantrel/schema/db_table_spec.h"
#include "vantrel/schema/dest_config.h"
#include "vantrel/schema/dest_requirment.h"
#include "vantrel/schema/elem_def_db_table_spec.h"
#include "vantrel/schema/element_call.h"
#include "vantrel/schema/element_definition.h"
#include "vantrel/schema/element_name.h"
#include "vantrel/schema/event_handlers.h"
#include "vantrel/schema/evolution.h"
#include "vantrel/schema/method.h"
#include "vantrel/schema/option.h"
#include "vantrel/schema/render.h"
#include "vantrel/schema/server_resource.h"
#include "vantrel/schema/simple_type.h"
#include "vantrel/schema/sql_query.h"
#include "vantrel/schema/sub_form.h"
#include "vantrel/schema/toc_entry.h"
#include "vantrel/schema/wizard.h"

namespace vantrel {
namespace {

// One row for each class under test: its name for the test, its id to find it in the type library,
// and a function that makes it directly, because CoCreateInstance gives out just three of the
// classes.
struct Maker {
    const char* name;
    const CLSID* id;
    Ptr<IUnknown> (*make)();
};

// One word gives the test name, the CLSID_ constant and the C++ class, so all three must agree to
// the letter and in case. The lambda captures nothing and so converts to the plain function
// pointer.
#define MAKER(Class)                                                            \
    Maker {                                                                     \
#Class, &CLSID_##Class, [] { return as<IUnknown>(com::make<Class>()); } \
    }

// clang-format off
const Maker makers[] = {
    MAKER(ObjectList), MAKER(ObjectSet), MAKER(StringList), MAKER(StringSet), MAKER(NamedObjectSet),
    MAKER(BoolPropertiesMap), MAKER(SimpleType), MAKER(Accessory), MAKER(attribute), MAKER(Option),
    MAKER(ComplexType), MAKER(contentModel), MAKER(ElementCall), MAKER(EventHandlersHolder), MAKER(Method),
    MAKER(wizard), MAKER(Render), MAKER(Action), MAKER(AdminPage), MAKER(SubForm), MAKER(TocEntry),
    MAKER(DestConfig), MAKER(ElementName), MAKER(ElementDefinition), MAKER(SQLQuery), MAKER(DBColSpec),
    MAKER(ElemDefDbTableSpec), MAKER(DBRowPusher), MAKER(DBTableSpec), MAKER(Custom), MAKER(DestRequirment),
    MAKER(ServerResource), MAKER(Evolution), MAKER(component), MAKER(AccessoryGroup),
    MAKER(AccessoryGroupItem), MAKER(AccessoriesCache), MAKER(theme), MAKER(PageTemplate),
    MAKER(copySample), MAKER(SimpleCopyOperation), MAKER(document), MAKER(docManager), MAKER(model),
    MAKER(siteMapFolder), MAKER(PropertiesMap),
};
// clang-format on

std::wstring progIdOf(const test::CoClass& coClass) {
    std::wstring name = coClass.name;
    // Some names in the type library begin in lower case, but the ProgID wants a capital there:
    // theme becomes Vantrel.Theme. The name must not be empty.
    name[0] = std::towupper(name[0]);
    return L"Vantrel." + name;
}

// Stands in as the controlling object when a class is created as part of another, and offers
// nothing beyond IUnknown.
class Outer final : public com::Object<Outer, IUnknown> {};

TEST(Classes, AllAreRegisteredAndThreeCanBeCreated) {
    std::vector<std::wstring> unregistered, creatable, aggregatable;
    for (const test::CoClass& coClass : allClasses()) {
        SCOPED_TRACE(test::toUtf8(coClass.name));
        CLSID id{}, versioned{};
        if (FAILED(CLSIDFromProgID(progIdOf(coClass).c_str(), &id))) {
            unregistered.push_back(coClass.name);
            continue;
        }
        EXPECT_OK(CLSIDFromProgID((progIdOf(coClass) + L".1").c_str(), &versioned));
        EXPECT_TRUE(id == coClass.id && versioned == id);

        const auto create = [&](IUnknown* outer, Ptr<IUnknown>& object) {
            return CoCreateInstance(id, outer, CLSCTX_INPROC_SERVER, IID_IUnknown, object.putVoid());
        };
        // Declared before object and therefore destroyed after it, since an aggregated part must
        // not outlive the object that controls it.
        const Ptr<IUnknown> outer = as<IUnknown>(make<Outer>());
        Ptr<IUnknown> object;
        // Just this code means that the class is registered but not open to creation. Another
        // error leaves object empty and is caught by the assertion.
        if (create(nullptr, object) == CLASS_E_CLASSNOTAVAILABLE) continue;
        creatable.push_back(coClass.name);
        ASSERT_TRUE(object && isInstance(object, coClass));

        if (create(outer.get(), object) == CLASS_E_NOAGGREGATION) continue;
        aggregatable.push_back(coClass.name);
        ASSERT_TRUE(object && isInstance(object, coClass));
        // By the COM rules an aggregated part leaves its identity to the outer object, so even the
        // IDispatch of the part must lead back to outer.
        EXPECT_TRUE(com::sameObject(as<IDispatch>(object), outer));
    }
    using testing::UnorderedElementsAre;
    // The one class without a maker is DOMDriver, which has no ProgID either. A class added to the
    // type library changes the first count and calls for a row in makers.
    EXPECT_EQ(allClasses().size(), 47U);
    EXPECT_EQ(std::size(makers), 46U);
    EXPECT_THAT(unregistered, UnorderedElementsAre(L"PropertiesMap", L"DOMDriver"));
    EXPECT_THAT(creatable, UnorderedElementsAre(L"model", L"ObjectSet", L"ElemDefDbTableSpec"));
    EXPECT_THAT(aggregatable, UnorderedElementsAre(L"ObjectSet", L"ElemDefDbTableSpec"));
}

// The values index stageNames, so the two must stay in the same order.
enum class Stage { fresh, loaded, released, destroyed };
constexpr const wchar_t* stageNames[] = {L"fresh", L"loaded", L"released", L"destroyed"};

// One object at one stage of its life, and the application that it and its arguments come from.
class Subject {
public:
    Subject(const SiteCopy& site, const Maker& maker, const test::CoClass& coClass, Stage stage)
        : class_(coClass), tour_(make<model>(), site) {
        tour_.open();
        component_ = get(tour_.model, &IModel::getComponent, L"urn:whole");
        definition_ = get(component_, &IComponent::getElementDefinition, L"main");
        source_ = get(definition_, &IElementDefinition::get_element);
        // All of these are collected while the model is still whole, before the stage takes effect
        // below. The order decides which object is lent when several answer to the same interface.
        lent_ = {tour_.host.context(),
                 tour_.model,
                 tour_.home,
                 component_,
                 definition_,
                 tour_.page.get(),
                 get(tour_.home, &IQorDocument::get_Object),
                 get(definition_, &IElementDefinition::getTocEntry, L"main"),
                 get(component_, &IComponent::getSimpleType, L"main"),
                 get(definition_, &IElementDefinition::get_actions),
                 get(definition_, &IElementDefinition::get_tocs),
                 get(definition_, &IElementDefinition::get_types),
                 get(tour_.home, &IQorDocument::getLangs),
                 as<IUnknown>(make<ObjectSet>())};

        // A fresh object belongs to no model. The other stages start from one that the opened
        // application uses.
        object = stage == Stage::fresh ? maker.make() : loaded();
        require(object && isInstance(object, class_), E_NOINTERFACE);
        if (stage == Stage::released) call(tour_.model, &IModel::releaseXMLDOM);
        if (stage == Stage::destroyed) {
            // The model goes first and the object's own destroy follows, so that an object the
            // model did not reach is ended too.
            call(tour_.model, &IModel::destroy);
            destroy();
        }
    }

    // The construction interfaces let the caller act behind the model's back, and so leave it duties.
    ~Subject() {
        // A file that is destroyed already stops the model at that file; the next destroy goes on.
        if (FAILED(tour_.model->destroy())) tour_.model->initialize(nullptr, nullptr, nullptr);
        // The model's destroy does not reach a fresh object, which has to be ended by itself.
        destroy();
        // Whoever began to listen to the definition after its end has yet to hear of it.
        as<IElementDefinitionConstruct>(definition_)->destroy();
    }

    // Gets its arguments from argument and passes null for those that the mask picks. A failure
    // comes back as a code for the caller to judge.
    HRESULT invoke(const test::Member& member, test::NullMask nulls = 0) const {
        return callMember(object, member, std::bind_front(&Subject::argument, this), nulls).code;
    }

    Ptr<IUnknown> object;

private:
    Ptr<IUnknown> loaded() const {
        // No application holds one of these on its own.
        if (class_.id == CLSID_EventHandlersHolder) {
            const auto holder = make<EventHandlersHolder>();
            call(holder, &IEventHandlersHolderConstruct::loadXML, source_);
            return as<IUnknown>(holder);
        }
        // Looks through the objects that the tour can reach for one of this class. Finding none
        // fails the require in the constructor.
        return findObject(tour_, [&](const Ptr<IUnknown>& each) { return isInstance(each, class_); });
    }

    void destroy() const {
        // Looked up by name because not every class has the member; an object without it is left
        // as it is. The result is ignored, since the object may be destroyed already.
        const auto member = std::ranges::find(class_.members, L"destroy", &test::Member::name);
        if (member != class_.members.end()) invoke(*member);
    }

    Variant argument(const test::Member& member, const test::Parameter& parameter) const {
        if (parameter.type != VT_UNKNOWN) return plausibleValue(tour_, member, parameter);
        // A real element of the sample gives the loading something to read.
        if (member.name == L"loadXML" && answers(source_.get(), parameter.interfaceId)) return source_;
        const auto found = std::ranges::find_if(
            lent_, [&](const auto& each) { return answers(each, parameter.interfaceId); });
        // An interface that nothing in lent_ answers to fails here instead of passing as null,
        // which is for the mask alone to ask for. A new type of argument thus needs a new entry in
        // lent_.
        require(found != lent_.end(), E_NOINTERFACE);
        return *found;
    }

    const test::CoClass& class_;
    // Declared before the pointers below, so that those are released before the application. The
    // member object is declared above and outlives it.
    Tour tour_;
    Ptr<IComponent> component_;
    Ptr<IElementDefinition> definition_;
    xml::Element source_;
    std::vector<Ptr<IUnknown>> lent_;
};

class Members : public testing::TestWithParam<Maker> {
protected:
    // Tries each member at one stage with each set of nulls. The subject is built when current is
    // first called and is kept for as long as only getters have run.
    void sweep(Stage stage) {
        std::optional<Subject> subject;
        const auto current = [&]() -> Subject& {
            return subject ? *subject : subject.emplace(site, GetParam(), coClass, stage);
        };
        const std::wstring stageName = stageNames[static_cast<int>(stage)];
        for (const test::Member& member : coClass.members) {
            for (const test::NullMask nulls : nullMasksOf(member)) {
                const test::Trial trial(concat(stageName, L" ", member.name, L" ", std::to_wstring(nulls)));
                // Another HRESULT is a fair answer, above all from a destroyed object; what counts
                // is that the call comes back. The subject is built here too, inside the trial
                // that bears its name.
                EXPECT_NE(current().invoke(member, nulls), E_NOTIMPL);
                // Getters are taken to leave the object as it was, which saves building a new
                // application for each. What they leak shows at the next check below.
                if (member.kind == INVOKE_PROPERTYGET || member.name.starts_with(L"get")) continue;

                // Anything else may have moved the object on from this stage.
                subject.reset();
                // Has to follow the reset, as the subject holds a whole application.
                expectNoObjects();
                // HasFailure looks at the whole test, so after one failure the later stages also
                // stop at their first member that is not a getter.
                if (HasFailure()) return;
            }
        }
        const test::Trial trial(stageName + L" standard interfaces");
        test::expectStandardInterfacesRefuseNull(current().object);
    }

    // The result of the search is used directly, so each row of makers needs its class in the type
    // library.
    const test::CoClass& coClass = *std::ranges::find(allClasses(), *GetParam().id, &test::CoClass::id);
    SiteCopy site{filesOf(Sample::everything)};
};

TEST_P(Members, SurviveAnyArgumentsAtAnyStage) {
    // A class without members would pass the sweeps with almost nothing tried.
    ASSERT_FALSE(coClass.members.empty());
    for (const Stage stage : {Stage::fresh, Stage::loaded, Stage::released, Stage::destroyed}) sweep(stage);
    // The site is not reset between trials, so this sees the changes of all four stages at once.
    expectOnlySaves(site.changes());
}

// GoogleTest needs a unique suffix for each parameter, and the class name serves as one.
INSTANTIATE_TEST_SUITE_P(All, Members, testing::ValuesIn(makers),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace vantrel
