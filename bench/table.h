#pragma once

#include "bench/measure.h"

namespace vantrel::bench {

// Prints each figure as it comes, beside its target.
class Table {
public:
    Table();

    void heading(const wchar_t* name, const char* description) const;

    void ratio(const std::string& name, double seconds, double referenceSeconds, double atMost);
    void linear(const Growth& growth, const std::string& step);
    void constant(const Growth& growth, const std::string& step);

    void megabytes(const std::string& name, double amount) const;
    void megabytes(const std::string& name, double amount, double atMost);

    void summary() const;

private:
    std::string judge(double value, double atMost);

    int met_ = 0;
    int missed_ = 0;
};

// What "does not depend on the size" leaves for caches and noise.
inline constexpr double aboutTheSame = 1.5;

}  // namespace vantrel::bench
