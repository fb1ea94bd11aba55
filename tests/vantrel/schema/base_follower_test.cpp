/*
 * Tests how a schema object takes a value from the base that it names, and what happens when that
 * base appears, changes or goes. The tests run for simple types, complex types and element
 * definitions, with a Family supplying the names that differ. Most load a base into component b
 * and heirs into component a, read a value so that the heirs follow, then replace the base and
 * compare events and values. The later ones step in while a value is being resolved or a change is
 * being announced. Handlers capture locals by reference, so they are removed before a test ends.
 */
#include "tests/vantrel/schema/type_test.h"

namespace vantrel {
namespace {

// What the three families call the same things.
struct Family {
    // Only for messages; PrintTo() writes it.
    const char* name;
    // The XML element, and also the name under which live objects are counted.
    const wchar_t* element;
    // The attribute that names the base.
    const wchar_t* basedOn;
    // An attribute that an heir without its own takes from its base; the tests read this one.
    const wchar_t* inherited;
    // The model's method that finds an object by name and namespace.
    const wchar_t* lookup;
    const IID& events;
};

// simpleType must stay first: AMissingBaseIsAwaitedByNameAndNamespace recognizes it by
// families[0].
const Family families[] = {
    {"simpleType", L"simpleType", L"type", L"title", L"getSimpleTypeByName", com::iid<_ISimpleTypeEvents>()},
    {"complexType", L"complexType", L"basedOn", L"model", L"getComplexTypeByName",
     com::iid<_IComplexTypeEvents>()},
    {"elementDefinition", L"elementDefinition", L"basedOn", L"icon", L"getDefinitionByName",
     com::iid<_IElementDefinitionEvents>()},
};

void PrintTo(const Family& family, std::ostream* out) { *out << family.name; }

class Following : public TypeTest, public testing::WithParamInterface<Family> {
protected:
    // The value goes between single quotes, so it must not contain one.
    static std::wstring root(std::wstring_view name, std::wstring_view value) {
        return concat(L"<", GetParam().element, L" name='", name, L"' ", GetParam().inherited, L"='", value,
                      L"'/>");
    }
    static std::wstring heir(std::wstring_view name, std::wstring_view base) {
        return concat(L"<", GetParam().element, L" name='", name, L"' ", GetParam().basedOn, L"='", base,
                      L"'/>");
    }
    // t1 is based on the given name, t2 on t1, and so on.
    static std::wstring chain(int length, std::wstring base) {
        // exchange() hands over the old base and leaves the new name as the next one: chain(2,
        // L"b:base") gives t1 on b:base and t2 on t1.
        std::wstring text;
        for (int index = 1; index <= length; ++index) {
            const std::wstring name = L"t" + std::to_wstring(index);
            text += heir(name, std::exchange(base, name));
        }
        return text;
    }

    // Loading again replaces component a, so an empty body removes its heirs.
    Ptr<IComponent> loadHeirs(std::wstring_view body) const {
        return loadComponent(L"a", body, L"xmlns:b='urn:b'");
    }
    Ptr<IDispatch> find(std::wstring_view name, std::wstring_view component = L"a") const {
        return com::invoke(model, GetParam().lookup, name, namespaceFor(component)).toObject();
    }
    // The answer is written as a literal: a string comes with its quotes, a missing value as null.
    static std::wstring valueOf(const Ptr<IDispatch>& object) { return read(object, GetParam().inherited); }

    void onEvent(const Ptr<IDispatch>& object, com::EventHandler handler) {
        // The subscription lasts as long as its entry in connections.
        connections.emplace_back(com::identity(object), GetParam().events, nullptr, std::move(handler));
    }
    // Records each event with the value that its sender answers meanwhile.
    void record(const Ptr<IDispatch>& object) {
        onEvent(object, [this](const com::Event& event) {
            const Ptr<IDispatch> sender = event.argument(0).toObject();
            heard.push_back(concat(event.id() == 1 ? L"change " : L"destroy ", read(sender, L"name"), L" ",
                                   valueOf(sender)));
        });
    }

    // Objects held by the test must be gone before this call, which is why some tests use an inner
    // block. The connections go first, as they too refer to objects. The model is initialized
    // again at the end, so that the fixture is left with a usable one.
    void expectNothingLeft() {
        connections.clear();
        EXPECT_OK(model->destroy());
        host.clear();
        EXPECT_EQ(liveCount(GetParam().element), 0);
        EXPECT_EQ(liveCount(L"component"), 0);
        initialize();
    }

    std::vector<std::wstring> heard;
    std::vector<com::Connection> connections;
};

INSTANTIATE_TEST_SUITE_P(Families, Following, testing::ValuesIn(families));

using testing::ElementsAre;
using testing::IsEmpty;

TEST_P(Following, AChangeRunsDownTheChainWhileTheOldValuesStillAnswer) {
    const Ptr<IComponent> base = loadComponent(L"b", root(L"base", L"old"));
    loadHeirs(chain(2, L"b:base"));
    for (const auto& object : {find(L"base", L"b"), find(L"t1"), find(L"t2")}) record(object);
    // Reading the end of the chain resolves the links above it, so t1 and t2 follow the base
    // before it changes.
    EXPECT_EQ(valueOf(find(L"t2")), LR"("old")");

    recompile(base, root(L"base", L"new"));
    // The old base announces its destruction first, then the heirs follow from the top down. All
    // three still answer the old value meanwhile.
    EXPECT_THAT(heard,
                ElementsAre(LR"(destroy "base" "old")", LR"(change "t1" "old")", LR"(change "t2" "old")"));
    EXPECT_EQ(valueOf(find(L"t2")), LR"("new")");

    // Without a base the heirs stay, but have no value to inherit.
    recompile(base, L"");
    EXPECT_EQ(valueOf(find(L"t2")), L"null");
}

TEST_P(Following, AMissingBaseIsAwaitedByNameAndNamespace) {
    loadHeirs(heir(L"first", L"b:base") + heir(L"second", L"b:base") + heir(L"never", L"b:never"));
    // Read in another order than declared, because the events below are expected in the order of
    // reading.
    for (const wchar_t* name : {L"second", L"never", L"first"}) {
        EXPECT_EQ(valueOf(find(name)), L"null");
        record(find(name));
    }

    // Neither the same name in another namespace nor the same name in another family may count as
    // the awaited base.
    loadComponent(L"c", root(L"base", L"other namespace"));
    const std::wstring otherFamily = GetParam().events == families[0].events ? L"complexType" : L"simpleType";
    const Ptr<IComponent> base =
        loadComponent(L"b", root(L"other", L"x") + L"<" + otherFamily + L" name='base'/>");
    EXPECT_THAT(heard, IsEmpty());

    recompile(base, root(L"base", L"here"));
    EXPECT_THAT(heard, ElementsAre(LR"(change "second" null)", LR"(change "first" null)"));
    EXPECT_EQ(valueOf(find(L"first")), LR"("here")");
}

TEST_P(Following, CyclesAndMissingBasesResolveAndLeakNothing) {
    // Four cases: a type based on itself, a ring of 100 because t1 is based on t100, a ring of
    // two, and a base that does not exist.
    loadHeirs(heir(L"self", L"self") + chain(100, L"t100") + heir(L"x", L"y") + heir(L"y", L"x") +
              heir(L"orphan", L"b:never"));
    for (const wchar_t* name : {L"self", L"t50", L"x", L"orphan"}) EXPECT_EQ(valueOf(find(name)), L"null");
    expectNothingLeft();
}

TEST_P(Following, AnObjectFirstReadAfterItsDestructionFollowsWithoutLeaking) {
    loadComponent(L"b", root(L"base", L"value"));
    loadHeirs(heir(L"found", L"b:base") + heir(L"orphan", L"b:never"));
    {
        const Ptr<IDispatch> found = find(L"found");
        const Ptr<IDispatch> orphan = find(L"orphan");
        // Replaces the component while two of its objects are held that have not been read. The
        // reads below are their first, yet found still reaches its base.
        loadHeirs(L"");
        EXPECT_EQ(valueOf(found), LR"("value")");
        EXPECT_EQ(valueOf(orphan), L"null");
    }
    expectNothingLeft();
}

TEST_P(Following, AChainLongerThanTheStackResolvesChangesAndGoes) {
    {
        const Ptr<IComponent> base = loadComponent(L"b", root(L"base", L"old"));
        // With 20000 links, code that calls itself once per link could use up the stack while
        // resolving, announcing or releasing.
        loadHeirs(chain(20000, L"b:base"));
        const Ptr<IDispatch> last = find(L"t20000");
        EXPECT_EQ(valueOf(last), LR"("old")");
        record(last);
        // Subscribed after the last link, but heard before it, as a change runs down the chain.
        record(find(L"t100"));

        recompile(base, root(L"base", L"new"));
        EXPECT_THAT(heard, ElementsAre(LR"(change "t100" "old")", LR"(change "t20000" "old")"));
        EXPECT_EQ(valueOf(last), LR"("new")");
    }
    expectNothingLeft();
}

TEST_P(Following, AChainLongerThanTheStackReleasesItsXml) {
    // Nothing has been read before the release, so the value must be secured by the release
    // itself. The base stands after its heirs in the same component.
    call(loadHeirs(chain(20000, L"base") + root(L"base", L"kept")), &IComponentConstruct::releaseXMLDOM);
    EXPECT_EQ(valueOf(find(L"t20000")), LR"("kept")");
    expectNothingLeft();
}

TEST_P(Following, AFailureFarUpTheChainReachesTheReaderOnce) {
    const Ptr<IComponent> base = loadComponent(L"b", L"");
    loadHeirs(chain(40, L"b:base"));
    const Ptr<IDispatch> last = find(L"t40");
    // The edit is not compiled until the read below needs the base, so the failure arises 40 links
    // away from the object that is read.
    edit(base, heir(L"base", L"undeclared:x"));
    host.fails(L"dump");

    // The first read reports the failure; the second must neither repeat it nor invent a value.
    EXPECT_FAILS(valueOf(last), DISP_E_EXCEPTION);
    EXPECT_EQ(valueOf(last), L"null");
}

TEST_P(Following, ReleasingTheXmlFreezesTheValues) {
    const Ptr<IComponent> base = loadComponent(L"b", root(L"base", L"old"));
    const Ptr<IComponent> heirs = loadHeirs(heir(L"found", L"b:base") + heir(L"waiting", L"b:late"));
    // From here on the heirs no longer follow: found keeps the old value, and waiting stays null
    // although its base turns up later.
    call(heirs, &IComponentConstruct::releaseXMLDOM);
    record(find(L"found"));
    record(find(L"waiting"));

    recompile(base, root(L"base", L"new") + root(L"late", L"new"));
    EXPECT_THAT(heard, IsEmpty());
    EXPECT_EQ(valueOf(find(L"found")), LR"("old")");
    EXPECT_EQ(valueOf(find(L"waiting")), L"null");
}

TEST_P(Following, OneThatAListenerResolvesDuringTheChangeIsNotLeftBehind) {
    const Ptr<IComponent> base = loadComponent(L"b", root(L"base", L"old"));
    loadHeirs(chain(2, L"b:base"));
    const Ptr<IDispatch> late = find(L"t2");
    // Reads t1 only, so t2 is not yet following when the change begins. The listener then resolves
    // it in the middle of the change, when the old value still answers.
    valueOf(find(L"t1"));
    onEvent(find(L"t1"), [&](const com::Event&) { heard.push_back(valueOf(late)); });

    recompile(base, root(L"base", L"new"));
    connections.clear();
    EXPECT_THAT(heard, ElementsAre(LR"("old")"));
    // Had t2 missed the change that was under way, it would still answer the old value.
    EXPECT_EQ(valueOf(late), LR"("new")");
}

TEST_P(Following, ListenersThatReadEachOthersObjectDoNotSendAChangeRoundACycleForEver) {
    loadHeirs(heir(L"x", L"b:y"));
    const Ptr<IDispatch> x = find(L"x");
    // x now waits for y, which does not exist yet.
    valueOf(x);
    onEvent(x, [&](const com::Event&) {
        heard.push_back(L"x");
        const Ptr<IDispatch> y = find(L"y", L"b");
        // Only x's own connection exists on the first call, so y gets one listener, however often
        // x is told.
        if (connections.size() == 1) {
            onEvent(y, [&](const com::Event&) { heard.push_back(L"y " + valueOf(x)); });
        }
        valueOf(y);
    });

    // The new y is based on x, which closes the circle. Both listeners must be called just once.
    loadComponent(L"b", heir(L"y", L"a:x"));
    connections.clear();
    EXPECT_THAT(heard, ElementsAre(L"x", L"y null"));
}

TEST_P(Following, XmlReleasedAfterAChangeInTheMiddleOfTheResolutionLeavesTheValues) {
    const Ptr<IComponent> distant = loadComponent(L"c", L"");
    const Ptr<IComponent> base = loadComponent(L"b", heir(L"base", L"c:far"));
    const Ptr<IComponent> heirs = loadHeirs(heir(L"t", L"b:base"));
    const Ptr<IDispatch> object = find(L"t");
    // Left uncompiled, so that reading t compiles component c halfway up the chain and the handler
    // below runs in the middle of the resolution.
    edit(distant, root(L"far", L"old"));
    bool replaced = false;
    host.onEvent(L"onComponentCompiled", [&](const Ptr<IDispatch>&) {
        // Recompiling the base raises the same event again, so only the first one may act.
        if (std::exchange(replaced, true)) return;
        recompile(base, L"");
        call(heirs, &IComponentConstruct::releaseXMLDOM);
    });

    // The base has gone by now, but t was released during its resolution and keeps the value it
    // was about to get.
    EXPECT_EQ(valueOf(object), LR"("old")");
    host.restore();
}

TEST_P(Following, ABaseReplacedInTheMiddleOfTheResolutionIsNotAnswered) {
    const Ptr<IComponent> distant = loadComponent(L"c", L"");
    const Ptr<IComponent> base = loadComponent(L"b", heir(L"base", L"c:far"));
    loadHeirs(heir(L"t", L"b:base"));
    const Ptr<IDispatch> object = find(L"t");
    edit(distant, root(L"far", L"old"));
    bool replaced = false;
    host.onEvent(L"onComponentCompiled", [&](const Ptr<IDispatch>&) {
        // As in the test before, but the heirs keep their XML, so the resolution has to notice the
        // new base and must not answer "old" from the far end of the former one.
        if (!std::exchange(replaced, true)) recompile(base, root(L"base", L"new"));
    });

    EXPECT_EQ(valueOf(object), LR"("new")");
    host.restore();
}

TEST_P(Following, ABaseThatIsReplacedEveryTimeFailsTheRead) {
    const Ptr<IComponent> distant = loadComponent(L"c", L"");
    const Ptr<IComponent> base = loadComponent(L"b", heir(L"base", L"c:far"));
    loadHeirs(heir(L"t", L"b:base"));
    const Ptr<IDispatch> object = find(L"t");
    edit(distant, L"");
    host.onEvent(L"onComponentCompiled", [&](const Ptr<IDispatch>& event) {
        // Recompiling the base raises this event too. Without the test the handler would set
        // itself off again and again.
        if (!com::sameObject(com::getProperty(event, L"component").toObject(), distant)) return;
        // Both the base and component c are out of date again after each attempt, so the
        // resolution can never settle and has to give up with an error.
        recompile(base, heir(L"base", L"c:far"));
        edit(distant, L"");
    });

    EXPECT_FAILS(valueOf(object), DISP_E_EXCEPTION);
    host.restore();
    // With the handler gone the next read succeeds; null, because c:far does not exist.
    EXPECT_EQ(valueOf(object), L"null");
}

}  // namespace
}  // namespace vantrel
