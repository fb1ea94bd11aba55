/*
 * Checks the value types and the error boundary of the COM layer: Bstr and Variant keep null apart
 * from empty, and guard turns exceptions into results.
 */
#include "tests/platform/com/sample.h"

using namespace com;

TEST(Bstr, NullStaysDistinctFromEmptyAndOrdersFirst) {
    const Bstr null;
    const Bstr empty = L"";
    EXPECT_NE(null, empty);
    // The order goes by code unit and not by language: B is 0x42 and comes before a, 0x61.
    EXPECT_TRUE(null < empty && empty < Bstr(L"B") && Bstr(L"B") < Bstr(L"a") &&
                Bstr(L"a") < Bstr(L"\xFF00"));

    const auto sample = make<Sample>();
    for (const Bstr& text : {null, empty}) {
        call(sample, &INamed::put_name, text);
        EXPECT_EQ(get(sample, &INamed::get_name), text);
        // A null string must stay a null pointer on its way through a property and a Variant.
        EXPECT_EQ(Variant(text).bstrVal == nullptr, text.isNull());
    }
}

TEST(Variant, TakesTheTypeOfItsValue) {
    const std::pair<Variant, std::wstring> cases[] = {
        {true, L"true"},
        {12, L"12"},
        {L"x", L"\"x\""},
        {std::optional<std::wstring>(), L"null"},
        {std::optional<std::wstring>(L""), L"\"\""},
        {make<Sample>(), L"object"},
        {Ptr<INamed>(), L"null object"},
    };
    for (const auto& [value, expected] : cases) EXPECT_EQ(test::describe(value), expected);
    EXPECT_FAILS(Variant(L"x").toLong(), DISP_E_TYPEMISMATCH);
    EXPECT_FALSE(Variant::null().tryConvert(VT_BSTR));
}

TEST(Guard, TurnsEveryExceptionIntoAResult) {
    EXPECT_HR(guard([] { return S_FALSE; }), S_FALSE);
    EXPECT_HR(guard([] { throw std::bad_alloc(); }), E_OUTOFMEMORY);
    EXPECT_HR(guard([] { throw 1; }), E_UNEXPECTED);
    EXPECT_HR(make<Sample>()->get_name(nullptr), E_POINTER);
    EXPECT_FAILS(get(Ptr<INamed>(), &INamed::get_name), E_POINTER);
}

TEST(Guard, EndlessRecursionFailsBeforeTheStackRunsOut) {
    const std::function<int()> recurse = [&] {
        requireStack();
        // The addition after the call keeps it from being a tail call, which could become a loop
        // that never uses up the stack.
        return recurse() + 1;
    };
    EXPECT_FAILS(recurse(), HRESULT_FROM_WIN32(ERROR_STACK_OVERFLOW));
}
