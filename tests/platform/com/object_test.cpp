/*
 * Checks what the COM object templates provide around an implementation: identity, dispatch by
 * name, error info, generated defaults, aggregation, singletons and enumerators. The tests mostly
 * use Sample, or a small local class where a special interface list is needed.
 */
#include "platform/com/server.h"
#include "sample_defaults.h"
#include "tests/platform/com/sample.h"

using namespace com;

TEST(Object, HasOneIdentityAndOneDispatchPerDualInterface) {
    const Ptr<INamed> named = make<Sample>();
    const Ptr<ICalculator> calculator = as<ICalculator>(named);
    EXPECT_TRUE(sameObject(named, calculator));
    EXPECT_FALSE(tryAs<IStream>(named));

    putProperty(named, L"name", L"one");
    EXPECT_EQ(getProperty(named, L"name").toString(), L"one");
    EXPECT_EQ(com::invoke(calculator, L"subtract", 5, 3).toLong(), 2);
    // Names are looked up in the interface the call goes through, even though one object
    // implements both.
    EXPECT_FAILS(com::invoke(named, L"subtract", 5, 3), DISP_E_UNKNOWNNAME);
    EXPECT_FAILS(getProperty(calculator, L"name"), DISP_E_UNKNOWNNAME);

    const auto errors = as<ISupportErrorInfo>(calculator);
    EXPECT_OK(errors->InterfaceSupportsErrorInfo(iid<ICalculator>()));
    EXPECT_HR(errors->InterfaceSupportsErrorInfo(IID_IConnectionPointContainer), S_FALSE);
}

TEST(Object, GeneratedDefaultsAnswerNotImplemented) {
    // Partial overrides IsDirty alone; GetClassID comes from the defaults and is reached through
    // the base interface IPersist, named by Also.
    struct Partial final : Object<Partial, Defaults<IPersistStream>, Also<IPersist>> {
        STDMETHODIMP IsDirty() override { return S_FALSE; }
    };
    const Ptr<IUnknown> object = make<Partial>();
    EXPECT_HR(call(object, &IPersistStream::IsDirty), S_FALSE);
    EXPECT_FAILS(get(object, &IPersist::GetClassID), E_NOTIMPL);
    EXPECT_TRUE(implementation<Partial>(object));
    EXPECT_FALSE(implementation<Sample>(object));
    EXPECT_FALSE(tryAs<IDispatch>(object));
}

TEST(ClassFactory, AggregatedObjectTakesTheOuterIdentityAndLifetime) {
    struct Outer final : Object<Outer, Defaults<IPersistStream>> {
        void* findInterface(REFIID id) noexcept override {
            return id == iid<INamed>() ? as<INamed>(inner).get() : Object::findInterface(id);
        }
        // The inner object delegates to the outer identity, which is why a query on its INamed
        // finds IPersistStream and Outer.
        Ptr<IUnknown> inner = createAggregatable<Sample>(identity(this));
    };
    const Ptr<INamed> named = as<INamed>(make<Outer>());
    EXPECT_TRUE(tryAs<IPersistStream>(named));
    EXPECT_TRUE(implementation<Outer>(named));
    EXPECT_FAILS(createPlain<Sample>(named.get()), CLASS_E_NOAGGREGATION);
}

TEST(ClassFactory, SingletonKeepsItsStateAndLocksTheModuleOnlyWhileHeld) {
    // The temporary reference is gone after this statement and the lock count is 0, but the object
    // lives on: the name is read back below.
    call(createSingleton<Sample>(nullptr), &INamed::put_name, L"kept");
    EXPECT_EQ(module::lockCount(), 0);
    const Ptr<IUnknown> again = createSingleton<Sample>(nullptr);
    EXPECT_EQ(module::lockCount(), 1);
    EXPECT_EQ(get(again, &INamed::get_name), L"kept");
}

TEST(Enumerator, NextSkipCloneAndReset) {
    const auto numbers = makeEnumVariant(
        [next = 0]() mutable { return next < 4 ? std::optional<Variant>(next++) : std::nullopt; });
    // The numbers are 0 to 3. After the skip three remain, so Next(5) fetches 1, 2 and 3 and
    // returns S_FALSE. The clone keeps its own place at 1.
    EXPECT_OK(numbers->Skip(1));
    const auto clone = get(numbers, &IEnumVARIANT::Clone);
    Variant items[5];
    ULONG fetched = 0;
    EXPECT_HR(numbers->Next(5, items, &fetched), S_FALSE);
    EXPECT_EQ(fetched, 3U);
    EXPECT_EQ(items[2].toLong(), 3);
    EXPECT_EQ(nextItem(clone)->toLong(), 1);
    // The clone has two numbers left after 1, fewer than the three to skip.
    EXPECT_HR(clone->Skip(3), S_FALSE);
    EXPECT_OK(clone->Reset());
    EXPECT_EQ(nextItem(clone)->toLong(), 0);
    EXPECT_HR(clone->Next(1, nullptr, nullptr), E_POINTER);
}
