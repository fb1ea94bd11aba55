/*
 * Checks how events travel from a source made by make to handlers attached with listen: a test
 * fires a member of the generated SampleEvents and compares what the handlers collected. The
 * static assertions settle at compile time which members a source or a typed event accepts. Later
 * tests change connections in the middle of a firing, count the module's locks to see who owns the
 * listener, and use the raw connection point interfaces. The last one combines a firing with a
 * Deferral.
 */
#include "tests/platform/com/sample.h"

using namespace com;

TEST(Events, ReachSinksInConnectionOrderWithTheirArguments) {
    const auto source = make<Sample>();
    std::wstring heard;
    // onPing is fired with two arguments, so index 2 is out of range. The text is appended before
    // that, and the expected "text7" shows that the second sink still gets its turn.
    const auto failing = listen<ISampleEvents>(source, [&](const Event& event) {
        heard += event.argument(0).toString();
        event.argument(2);
    });
    const auto second =
        listen<ISampleEvents>(source, [&](const Event& event) { heard += event.argument(1).toString(); });
    source->fire(SampleEvents::onPing, L"text", 7);
    EXPECT_EQ(heard, L"text7");
}

TEST(Events, ReachTheHandlerOfTheirMemberAsTheIdlDeclaresThem) {
    const auto source = make<Sample>();
    std::wstring heard;
    // The typed event picks the handler by member and unpacks the arguments into its parameters,
    // so one sink can list several members. Here the first firing adds "text 7;" and the second
    // "pong;".
    const auto sink = listen<ISampleEvents>(source, [&](const EventOf<ISampleEvents>& event) {
        event.on(SampleEvents::onPing, [&](const Bstr& text, long number) {
            heard += concat(text, L" ", std::to_wstring(number), L";");
        });
        event.on(SampleEvents::onPong, [&] { heard += L"pong;"; });
    });
    source->fire(SampleEvents::onPing, L"text", 7);
    source->fire(SampleEvents::onPong);
    EXPECT_EQ(heard, L"text 7;pong;");
}

// As the three families of the schema, whose sources share one class.
struct ChosenAtRunTime : EventSource {
    // The interface is a constructor argument here, not part of the type as in Sample, so a wrong
    // member compiles and has to be refused when it is fired.
    ChosenAtRunTime() : EventSource(iid<ISampleEvents>()) {}
};

class Chosen final : public Object<Chosen, ChosenAtRunTime> {};

TEST(Events, ASourceWhoseInterfaceIsChosenAtRunTimeRefusesTheMembersOfAnother) {
    const auto source = make<Chosen>();
    std::vector<DISPID> heard;
    const auto sink = listen<ISampleEvents>(source, [&](const Event& event) { heard.push_back(event.id()); });
    source->fire(SampleEvents::onPong);
    // The refusal comes before a sink is called: the list still holds the single 2 of the firing
    // above.
    EXPECT_FAILS(source->fire(OtherEvents::onPong), E_UNEXPECTED);
    EXPECT_EQ(heard, std::vector<DISPID>{2});
}

// These concepts turn a call that does not compile into false, so that the assertions below can
// state refusals as well.
template <class Heard, class Member>
concept Hears = requires(const Heard& event, const Member& member) {
    event.on(member, [] {});
};

template <class Source, class Member>
concept Fires = requires(Source& source, const Member& member) {
    source.fire(member);
};

template <class Source>
concept FiresAnyNumber = requires(Source& source) {
    // 2 is the number of onPong, so what is refused here is the bare type and not an unknown
    // value.
    source.fire(DISPID{2});
};

// A DISPID means nothing without its interface: a member of another one neither matches nor fires, and no
// code but the generated description makes a member.
static_assert(Hears<EventOf<ISampleEvents>, decltype(SampleEvents::onPong)>);
static_assert(!Hears<EventOf<ISampleEvents>, decltype(OtherEvents::onPong)>);
static_assert(!Hears<Event, decltype(SampleEvents::onPong)>);
static_assert(Fires<Sample, decltype(SampleEvents::onPong)>);
static_assert(!Fires<Sample, decltype(OtherEvents::onPong)>);
static_assert(!FiresAnyNumber<Sample>);
static_assert(!std::is_constructible_v<EventMember<ISampleEvents>, DISPID>);
// A member can still be copied, which shows that the assertion above is not met by a type that
// nothing can construct.
static_assert(std::is_copy_constructible_v<EventMember<ISampleEvents>>);

TEST(Events, SurviveConnectDisconnectAndLastReleaseDuringAFiring) {
    Ptr<Sample> source = make<Sample>();
    std::string heard;
    // Declared before the handlers are attached, because the handlers end these connections, in
    // two cases their own.
    Connection first, second, third, late;
    first = listen<ISampleEvents>(source, [&](const Event&) {
        late = listen<ISampleEvents>(source, [&](const Event&) { heard += "late"; });
        first.disconnect();
        second.disconnect();
        // This drops the test's reference while fire is still running on the source, which must
        // stay usable until the firing is over.
        source = nullptr;
        heard += "1";
    });
    second = listen<ISampleEvents>(source, [&](const Event&) { heard += "2"; });
    third = listen<ISampleEvents>(source, [&](const Event&) {
        third.disconnect();
        late.disconnect();
        heard += "3";
    });
    source->fire(SampleEvents::onPing, L"", 0);
    // The second sink was disconnected before its turn, and the third is still reached although
    // the source was let go. The late one, connected during the firing, is ended by the third.
    EXPECT_EQ(heard, "13");
}

TEST(Events, SourceHoldsTheListenerUntilTheConnectionEnds) {
    const auto source = make<Sample>();
    // The listener is passed as a temporary, so from here on the connection is what keeps it
    // alive. Ending it brings the count from 3 to 1, the source alone.
    Connection connection = listen<ISampleEvents>(source, make<Sample>(), [](const Event&) {});
    EXPECT_EQ(module::lockCount(), 3);
    EXPECT_OK(connection.end());
    EXPECT_EQ(module::lockCount(), 1);
    EXPECT_HR(connection.end(), CONNECT_E_NOCONNECTION);
}

TEST(Events, ConnectionPointFollowsTheStandardContract) {
    const auto source = make<Sample>();
    EXPECT_FAILS(get(source, &IConnectionPointContainer::FindConnectionPoint, IID_IStream),
                 CONNECT_E_NOCONNECTION);
    Ptr<IConnectionPoint> point;
    EXPECT_OK(get(source, &IConnectionPointContainer::EnumConnectionPoints)->Next(1, point.put(), nullptr));
    // The point has an identity of its own, so the way back to the source is
    // GetConnectionPointContainer and not QueryInterface.
    EXPECT_FALSE(sameObject(point, source));
    EXPECT_TRUE(sameObject(get(point, &IConnectionPoint::GetConnectionPointContainer), source));
    // Sample fires ISampleEvents but does not implement it, so it cannot serve as a sink.
    EXPECT_FAILS(get(point, &IConnectionPoint::Advise, source), CONNECT_E_CANNOTCONNECT);
    EXPECT_HR(point->Unadvise(9), CONNECT_E_NOCONNECTION);

    const auto connection = listen<ISampleEvents>(source, [](const Event&) {});
    CONNECTDATA data[2];
    // One sink is connected and two are asked for: S_FALSE, with data[0] filled. The enumerator
    // hands over a reference in pUnk, which attach takes on without adding another.
    EXPECT_HR(get(point, &IConnectionPoint::EnumConnections)->Next(2, data, nullptr), S_FALSE);
    EXPECT_TRUE(tryAs<ISampleEvents>(Ptr<IUnknown>::attach(data[0].pUnk)));
}

TEST(Deferral, WaitsUntilCodeThatWasCalledOutToIsGivenAnObject) {
    const auto source = make<Sample>();
    const auto askForAnObject = [&] { get(source, &IConnectionPointContainer::EnumConnectionPoints); };
    // A sink written by hand, standing for code that listen did not make. It receives the events
    // through Invoke and runs whatever action is set at the time.
    struct Outsider final : Object<Outsider, Dual<IDispatch>> {
        std::function<void()> action;
        STDMETHODIMP Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*) override {
            return guard(action);
        }
        void* findInterface(REFIID id) noexcept override {
            // Advise asks for the event interface, which is called through IDispatch, so that
            // pointer is the answer.
            return Object::findInterface(id == iid<ISampleEvents>() ? IID_IDispatch : id);
        }
    };
    const auto outsider = make<Outsider>();
    const auto point = get(source, &IConnectionPointContainer::FindConnectionPoint, iid<ISampleEvents>());
    get(point, &IConnectionPoint::Advise, outsider);
    // This handler asks for an object in both firings, yet runs is still 0 after the first: a
    // handler made by listen does not count as code called out to.
    const auto own = listen<ISampleEvents>(source, [&](const Event&) { askForAnObject(); });

    int runs = 0;
    {
        const Deferral deferral([&] { ++runs; });
        // This call into the source returns a number and no object, so the deferred action keeps
        // waiting.
        outsider->action = [&] { get(source, &IDispatch::GetTypeInfoCount); };
        source->fire(SampleEvents::onPing, L"", 0);
        EXPECT_EQ(runs, 0);
        outsider->action = askForAnObject;
        source->fire(SampleEvents::onPing, L"", 0);
        EXPECT_EQ(runs, 1);
    }
    // The action already ran inside the scope, and leaving it does not run it again.
    EXPECT_EQ(runs, 1);
}
