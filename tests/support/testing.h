// What every Windows test includes.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <ostream>

#include "platform/com/com.h"
#include "platform/com/dom_interfaces.h"

namespace test {

// Prints in hexadecimal.
struct Result {
    HRESULT code;
    bool operator==(const Result&) const = default;
};
void PrintTo(const Result& result, std::ostream* out);

// Spells out a VARIANT with its type: null, empty, true, 12, 1.5, "text", object.
std::wstring describe(const VARIANT& value);

std::string toUtf8(std::wstring_view text);

}  // namespace test

namespace com {
void PrintTo(const Bstr& text, std::ostream* out);
}

#define EXPECT_HR(expression, expected) EXPECT_EQ(::test::Result{expression}, ::test::Result{expected})
#define EXPECT_OK(expression) EXPECT_HR(expression, S_OK)
// For code that throws, such as com::call() and com::get().
#define EXPECT_FAILS(statement, expected) EXPECT_HR(com::guard([&] { (void)(statement); }), expected)
