// What components and themes have in common, tried on both.
#include "tests/vantrel/support/host.h"
#include "vantrel/model/component.h"
#include "vantrel/model/theme.h"

namespace vantrel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Gives the fixture the class, interfaces, file name and model functions of one kind. ThemeKind
// must declare the same names, since CompiledFiles and the tests reach them through the template
// parameter.
struct ComponentKind {
    using Class = component;
    using Public = IComponent;
    using Construct = IComponentConstruct;
    using Events = _IComponentEvents;
    static constexpr std::wstring_view word = L"component";
    static constexpr std::wstring_view file = L"model.cmp";
    static constexpr auto loadIntoModel = &IModel::loadComponent;
    static constexpr auto lookUp = &IModel::getComponent;
};

struct ThemeKind {
    using Class = theme;
    using Public = ITheme;
    using Construct = IThemeConstruct;
    using Events = _IThemeEvents;
    static constexpr std::wstring_view word = L"theme";
    static constexpr std::wstring_view file = L"theme.xml";
    static constexpr auto loadIntoModel = &IModel::loadTheme;
    static constexpr auto lookUp = &IModel::getThemeByNamespace;
};

// The host is called when the group is read, when the accessory resolves and when the HTML is copied.
constexpr std::wstring_view talkativeBody =
    LR"(
    <thm:accessory name='first'/>
    <elementDefinition name='item' basedOn='lost:item'/>
    <thm:accessoryGroup name='g' format='HTML'><thm:accessoryUse name='lost:a'/><html:p/><html:p/></thm:accessoryGroup>
    <thm:accessory name='lazy' type='lost:type'/>
    <wizard name='w'><param name='p' type='lost:type'/><wizardSequence/></wizard>
    <evolution/>)";

// Holds one subject of the given kind and a listener on its events. Each event is first noted in
// heard and then passed to onEvent, through which a test can act from inside the event.
template <class Kind>
class CompiledFiles : public ModelTest {
protected:
    using Public = typename Kind::Public;
    using Construct = typename Kind::Construct;

    // Unknown to the model, so that nothing but the test refreshes it.
    Ptr<Public> subject = make<typename Kind::Class>();
    std::vector<DISPID> heard;
    std::function<void(DISPID)> onEvent = [](DISPID) {};
    // Declared after subject, heard and onEvent because the listener uses all three: members are
    // built in this order and destroyed in reverse.
    com::Connection connection = com::listen<typename Kind::Events>(subject, [this](const com::Event& event) {
        EXPECT_TRUE(com::sameObject(event.argument(0).tryObject(), subject));
        heard.push_back(event.id());
        onEvent(event.id());
    });

    // The host is restored first so that destroy does not meet a failure set by the test.
    // Disconnecting before destroy keeps its event from onEvent, whose function may refer to
    // locals of a test body that has already returned. The result is ignored, since a subject that
    // was never loaded or is already destroyed answers E_UNEXPECTED.
    ~CompiledFiles() override {
        host.restore();
        connection.disconnect();
        as<Construct>(subject)->destroy();
    }

    void write(std::wstring_view text) const { writeFile(Kind::file, text); }
    LONG load() const { return get(subject, &Construct::load, directory.path(), model); }
    // Must return void because it uses an ASSERT. When that fails, only this function is left and
    // the calling test goes on.
    void load(std::wstring_view body, std::wstring_view attributes = L"") {
        write(componentXml(L"blue", body, attributes));
        ASSERT_EQ(load(), 1);
    }
    Ptr<IQorDocument> source() const { return get(subject, &Public::get_document); }
    // update, destroy and release return the bare HRESULT for EXPECT_OK and EXPECT_HR, while load
    // goes through get and has its failures checked with EXPECT_FAILS.
    HRESULT update(VARIANT_BOOL realize = VARIANT_FALSE) const { return subject->update(realize); }
    HRESULT destroy() const { return as<Construct>(subject)->destroy(); }
    HRESULT release() const { return as<Construct>(subject)->releaseXMLDOM(); }

    bool isManaged(const Ptr<IQorDocument>& document) const {
        return !!get(documents(), &IDocManager::getDocumentFromId, get(document, &IQorDocument::get_docId));
    }

    // Empty values keep their separators. With only title='old' given, the result is "blue
    // urn:blue old  1.0   1": two blanks around the empty comment, three around the empty owner
    // and kernel version.
    std::wstring header() const {
        return joined({get(subject, &Public::get_name), get(subject, &Public::get_namespaceURI),
                       get(subject, &Public::get_title), get(subject, &Public::get_comment),
                       get(subject, &Public::get_version), get(subject, &Public::get_owner),
                       get(subject, &Public::get_kernelVersion),
                       std::to_wstring(get(subject, &Public::get_exposed))});
    }

    // Runs a whole life once for each host call in it, interrupting that call.
    void interruptEachHostCall(const std::function<void()>& interruption) {
        write(componentXml(L"blue", talkativeBody));
        // One life runs from loading through lookup, a forced recompile and the release to
        // destroy. An interruption may make any step fail, so failures are ignored here and only
        // the state afterwards is judged.
        const auto live = [&] {
            ignoreFailure([&] {
                call(model, Kind::loadIntoModel, directory.path());
                const Ptr<Public> loaded = get(model, Kind::lookUp, L"urn:blue");
                touch(get(loaded, &Public::get_document));
                call(model, &IModel::updateAll, true);
                call(model, &IModel::releaseXMLDOM);
            });
            // Stands outside ignoreFailure so that it runs even after a step has failed. Without
            // it the interruption could still strike during destroy or in the next life.
            host.restore();
            host.clear();
            // Must succeed even when the interruption has already destroyed the model.
            EXPECT_OK(model->destroy());
            initialize();
        };
        // The model's maps keep a member for every name they have held, so the count starts after one life.
        live();
        const Bstr before = get(model, &IModel::getModelStat);
        // The first life is interrupted at host call 1, the second at call 2 and so on, until a
        // life makes fewer than n calls and the interruption no longer runs.
        for (std::size_t n = 1;; ++n) {
            SCOPED_TRACE(n);
            bool interrupted = false;
            host.duringCall(n, [&] {
                interrupted = true;
                ignoreFailure(interruption);
            });
            live();
            // Any object that outlives its interrupted life would show up as a difference here.
            EXPECT_EQ(get(model, &IModel::getModelStat), before);
            if (interrupted) continue;
            // Ending at n = 9 means that eight calls were interrupted. The limit keeps the test
            // from passing when the body hardly reaches the host.
            EXPECT_GT(n, 8u);
            return;
        }
    }
};

// Event ids as they arrive in heard, the same for both kinds. A refresh is heard as 3, 1, 2.
constexpr DISPID uncompiling = 1, compiled = 2, outOfDate = 3;

using Kinds = testing::Types<ComponentKind, ThemeKind>;
// Every test below runs once for each kind. Fixture members need this-> because the base class
// depends on the type parameter.
TYPED_TEST_SUITE(CompiledFiles, Kinds);

TYPED_TEST(CompiledFiles, RootAttributesAndTheirDefaults) {
    using Public = typename TypeParam::Public;
    this->load(L"<types><type value='shop'/></types>",
               L"title='T' comment='C' version='2' owner='O' kernelVersion='K' isExposed='false'");
    EXPECT_EQ(this->header(), L"blue urn:blue T C 2 O K 0");
    EXPECT_EQ(get(this->subject, &Public::hasType, L"shop"), 1);
    EXPECT_EQ(get(this->subject, &Public::hasType, L"Shop"), 0);

    // The new text counts only after update, so the header is first expected unchanged.
    this->rewrite(this->source(), L"<anything version='' isExposed='False'/>");
    EXPECT_EQ(this->header(), L"blue urn:blue T C 2 O K 0");
    EXPECT_OK(this->update());
    // An empty version falls back to 1.0, and only the exact spelling false hides the subject, so
    // False still gives 1. The name of the root element does not matter.
    EXPECT_EQ(this->header(), L"    1.0   1");
    EXPECT_EQ(get(this->subject, &Public::hasType, L"shop"), 0);
}

TYPED_TEST(CompiledFiles, AFileThatCannotBeReadLeavesNothingBehind) {
    // Nothing has been written yet, so the file is missing. A missing and a malformed file both
    // answer 0 and leave the subject as if never loaded.
    EXPECT_EQ(this->load(), 0);
    this->write(L"<unclosed>");
    EXPECT_EQ(this->load(), 0);
    EXPECT_EQ(liveCount(L"document"), 0);
    EXPECT_HR(this->destroy(), E_UNEXPECTED);
    EXPECT_THAT(this->heard, IsEmpty());

    this->load(L"");
    // A second load of a loaded subject is refused and raises no event.
    EXPECT_FAILS(this->load(), E_UNEXPECTED);
    EXPECT_THAT(this->heard, ElementsAre(compiled));
}

TYPED_TEST(CompiledFiles, AFailingElementEndsTheCompileUnannouncedUntilTheNextOne) {
    this->write(componentXml(L"blue", talkativeBody));
    this->host.fails(L"dump", E_ACCESSDENIED);
    EXPECT_FAILS(this->load(), E_ACCESSDENIED);
    EXPECT_THAT(this->heard, IsEmpty());
    // Only the accessory before the failing group has been read. The one named lazy stands after
    // it and makes the count 2 once the update gets through.
    EXPECT_EQ(liveCount(L"accessory"), 1);
    EXPECT_EQ(liveCount(L"accessoryGroup"), 0);

    this->host.restore();
    this->touch(this->source());
    EXPECT_OK(this->update());
    // The subject kept its document despite the failure, so it is told of the new date and can
    // compile in full.
    EXPECT_THAT(this->heard, ElementsAre(outOfDate, uncompiling, compiled));
    EXPECT_EQ(liveCount(L"accessory"), 2);
}

TYPED_TEST(CompiledFiles, ABrokenFileLeavesTheOldContentUntilItIsMended) {
    this->load(L"", L"title='old'");
    this->write(L"<unclosed>");
    // The reload reports the broken file, but the update that follows succeeds and keeps the old
    // content.
    EXPECT_HR(this->source()->reload(), E_FAIL);
    EXPECT_OK(this->update());
    EXPECT_EQ(this->header(), L"blue urn:blue old  1.0   1");

    this->rewrite(this->source(), componentXml(L"blue", L"", L"title='new'"));
    EXPECT_OK(this->update());
    EXPECT_EQ(this->header(), L"blue urn:blue new  1.0   1");
}

TYPED_TEST(CompiledFiles, OnlyANewerDocumentIsRecompiledAndTheConsoleHearsFirst) {
    this->load(L"");
    const double loaded = get(this->source(), &IQorDocument::get_lastModified);
    const auto redate = [&](double later) {
        call(this->source(), &IQorDocument::put_lastModified, loaded + later);
    };
    // The line shows whole seconds while the dates are in milliseconds, so from and to are seconds
    // counted from the date at loading.
    const auto line = [&](long from, long to) {
        const long base = static_cast<long>(loaded / 1000);
        return concat(L"recompile ", TypeParam::word, L" 'blue'. lastCompiled=", std::to_wstring(base + from),
                      L" lastModified=", std::to_wstring(base + to));
    };

    // Setting a date raises outOfDate even if it is the same or an earlier one, but update
    // recompiles only for a later one.
    redate(0);
    redate(-1000);
    EXPECT_OK(this->update());
    EXPECT_THAT(this->heard, ElementsAre(compiled, outOfDate, outOfDate));

    redate(500);
    this->heard.clear();
    // The line goes to the host before the uncompile event, so a host that refuses it stops the
    // recompile while the old content is still whole and no event has been raised.
    this->host.fails(L"dump", E_ACCESSDENIED);
    EXPECT_HR(this->update(), E_ACCESSDENIED);
    EXPECT_THAT(this->heard, IsEmpty());

    this->host.restore();
    EXPECT_OK(this->update());
    // The second update finds nothing newer and adds neither an event nor a line.
    EXPECT_OK(this->update());
    redate(2999);
    EXPECT_OK(this->update());
    EXPECT_THAT(this->heard, ElementsAre(uncompiling, compiled, outOfDate, uncompiling, compiled));
    // The refused attempt left its line too, so there are three. Half a second does not show, and
    // 2999 milliseconds show as 2.
    EXPECT_THAT(this->host.lines(), ElementsAre(line(0, 0), line(0, 0), line(0, 2)));
}

TYPED_TEST(CompiledFiles, UpdateRealizesOnlyForVariantTrue) {
    this->load(L"<thm:accessory name='a'><option value='x'/></thm:accessory>");
    // VARIANT_TRUE is -1, so a plain 1 does not count as true. The option is created only when the
    // subject is realized.
    EXPECT_OK(this->update(1));
    EXPECT_EQ(liveCount(L"option"), 0);
    EXPECT_OK(this->update(VARIANT_TRUE));
    EXPECT_EQ(liveCount(L"option"), 1);
}

TYPED_TEST(CompiledFiles, TheReleaseRefreshesOnceMoreAndThenFreezes) {
    this->load(L"");
    const Ptr<IQorDocument> original = this->source();
    // No update follows, so the name red at the end proves that the release itself reads the file
    // again.
    this->rewrite(original, componentXml(L"red", L""));
    EXPECT_OK(this->release());

    const Ptr<IQorDocument> temporary = this->source();
    EXPECT_FALSE(this->isManaged(original));
    EXPECT_TRUE(this->isManaged(temporary));
    EXPECT_EQ(get(temporary, &IQorDocument::get_url), get(original, &IQorDocument::get_url));

    this->heard.clear();
    // Once released, the subject follows neither document: touching them raises no event, and
    // further updates and releases succeed without effect.
    this->touch(original);
    this->touch(temporary);
    EXPECT_OK(this->update(VARIANT_TRUE));
    EXPECT_OK(this->release());
    EXPECT_THAT(this->heard, IsEmpty());
    EXPECT_EQ(this->source(), temporary);
    EXPECT_EQ(this->header(), L"red urn:red   1.0   1");

    EXPECT_OK(this->destroy());
    EXPECT_FALSE(this->isManaged(temporary));
    // After a release, destroy is final. Without one, the subject can be loaded again, as the next
    // test shows.
    EXPECT_FAILS(this->load(), E_UNEXPECTED);
}

TYPED_TEST(CompiledFiles, DestroyHandsTheDocumentBackAndAllowsANewLoad) {
    using Public = typename TypeParam::Public;
    this->load(talkativeBody);
    const Ptr<IQorDocument> document = this->source();
    // The content must still be readable while the uncompile event runs.
    this->onEvent = [&](DISPID) { EXPECT_EQ(get(this->subject, &Public::get_name), L"blue"); };
    EXPECT_OK(this->destroy());
    // The subject no longer listens to the document, so this date change must not appear in heard.
    this->touch(document);

    EXPECT_THAT(this->heard, ElementsAre(compiled, uncompiling));
    EXPECT_FALSE(this->isManaged(document));
    EXPECT_FAILS(get(this->subject, &Public::get_name), E_UNEXPECTED);
    EXPECT_FAILS(get(this->subject, &IScriptsHolder::get_scripts), E_UNEXPECTED);
    EXPECT_HR(this->update(), E_UNEXPECTED);
    EXPECT_HR(this->release(), E_UNEXPECTED);
    EXPECT_HR(this->destroy(), E_UNEXPECTED);
    // Starts at 1 so that the 0 below shows that the failing call has set its result.
    LONG hasType = 1;
    EXPECT_HR(this->subject->hasType(nullptr, &hasType), E_UNEXPECTED);
    EXPECT_EQ(hasType, 0);

    EXPECT_EQ(this->load(), 1);
}

TYPED_TEST(CompiledFiles, AReleaseThatFailsHalfwayStillGivesTheDocumentBack) {
    this->load(talkativeBody);
    const Ptr<IQorDocument> original = this->source();
    this->host.fails(L"copyElement", E_ABORT);
    EXPECT_HR(this->release(), E_ABORT);
    EXPECT_FALSE(this->isManaged(original));
}

TYPED_TEST(CompiledFiles, AChangedNamespaceLeavesNoEntryUnderTheOldOne) {
    this->write(componentXml(L"blue", L""));
    call(this->model, TypeParam::loadIntoModel, this->directory.path());
    const auto loaded = get(this->model, TypeParam::lookUp, L"urn:blue");
    this->rewrite(get(loaded, &TypeParam::Public::get_document), componentXml(L"red", L""));
    call(this->model, &IModel::updateAll, false);

    EXPECT_FALSE(get(this->model, TypeParam::lookUp, L"urn:blue"));
    // The same object must be found under the new namespace, not a second one loaded from the
    // file.
    EXPECT_EQ(get(this->model, TypeParam::lookUp, L"urn:red"), loaded);
}

TYPED_TEST(CompiledFiles, AnUpdateFromInsideTheRecompileDoesNotStartAnother) {
    this->load(L"");
    this->touch(this->source());
    // The inner updates, from the host call and from the events, succeed at once without
    // recompiling, so only one line is written.
    this->host.during(L"dump", [&] { EXPECT_OK(this->update()); });
    this->onEvent = [&](DISPID) { EXPECT_OK(this->update()); };
    EXPECT_OK(this->update());

    EXPECT_EQ(this->host.lines().size(), 1u);
    EXPECT_THAT(this->heard, ElementsAre(compiled, outOfDate, uncompiling, compiled));
}

TYPED_TEST(CompiledFiles, ADestroyFromInsideTheUncompileEventEndsTheRecompile) {
    this->load(talkativeBody);
    this->touch(this->source());
    // Set only after the touch, since outOfDate would otherwise already trigger the destroy. The
    // first event it gets is uncompiling.
    this->onEvent = [&](DISPID) { EXPECT_OK(this->destroy()); };
    EXPECT_OK(this->update());

    // The destroy inside the event does not announce uncompiling a second time, and compiled never
    // follows.
    EXPECT_THAT(this->heard, ElementsAre(compiled, outOfDate, uncompiling));
    EXPECT_EQ(liveCount(L"document"), 0);
}

TYPED_TEST(CompiledFiles, TheHostMayDestroyTheModelFromAnyCall) {
    this->interruptEachHostCall([&] { call(this->model, &IModel::destroy); });
}

TYPED_TEST(CompiledFiles, TheHostMayLoadTheSameFileAgainFromAnyCall) {
    this->interruptEachHostCall([&] { call(this->model, TypeParam::loadIntoModel, this->directory.path()); });
}

TYPED_TEST(CompiledFiles, TheHostMayRedateAndLookUpFromAnyCall) {
    // The lookup may find nothing, depending on the call being interrupted. The failure that
    // follows is ignored by the helper.
    this->interruptEachHostCall([&] {
        const auto loaded = get(this->model, TypeParam::lookUp, L"urn:blue");
        this->touch(get(loaded, &TypeParam::Public::get_document));
        call(this->model, &IModel::updateAll, true);
    });
}

TYPED_TEST(CompiledFiles, TheHostMayReleaseTheDomFromAnyCall) {
    this->interruptEachHostCall([&] { call(this->model, &IModel::releaseXMLDOM); });
}

}  // namespace
}  // namespace vantrel
