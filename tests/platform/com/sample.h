/*
 * A small COM object shared by the tests: it keeps a name, subtracts two numbers and is a source
 * of ISampleEvents.
 */
#pragma once

#include "tests/support/testing.h"

#include "sample_events.h"
#include "sample_idl.h"

class Sample final : public com::Object<Sample, INamed, ICalculator, com::Events<ISampleEvents>> {
public:
    STDMETHODIMP get_name(BSTR* out) override {
        return com::answer(out, [&] { return name_; });
    }
    STDMETHODIMP put_name(BSTR name) override {
        return com::guard([&] { name_ = name; });
    }
    STDMETHODIMP subtract(LONG a, LONG b, LONG* out) override {
        return com::answer(out, [&] { return a - b; });
    }

private:
    com::Bstr name_;
};
