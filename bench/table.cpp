/*
 * Prints the results as rows of fixed columns and keeps the score of targets met and missed.
 * linear and constant reduce growth to a ratio of the full size to the quarter, and ratio formats
 * the row and has judge compare it with its limit. Since judge counts as it goes, summary belongs
 * after the last row.
 */
#include "bench/table.h"

#include <cstdio>

namespace vantrel::bench {
namespace {

// Four times the size takes four times as long when growth is linear, and 5 leaves room for noise.
// Quadratic growth would give about 16.
constexpr double linearGrowth = 5;

// Three significant digits below 100, whole numbers from there on: %.3g alone would show 1234 as
// 1.23e+03.
std::string number(double value, const char* unit = "") {
    char text[32];
    std::snprintf(text, sizeof text, value < 100 ? "%.3g%s" : "%.0f%s", value, unit);
    return text;
}

// Growths are differences of large counts: a hundredth of a megabyte is the grain.
std::string megabytesOf(double amount) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f MB", amount);
    return text;
}

// 5e-7 seconds become "500 ns" and 0.0025 become "2.5 ms". Milliseconds are the largest unit, so 2
// seconds read "2000 ms".
std::string duration(double seconds) {
    if (seconds < 1e-6) return number(seconds * 1e9, " ns");
    return seconds < 1e-3 ? number(seconds * 1e6, " us") : number(seconds * 1e3, " ms");
}

// The fields stand in the order of the columns. A caller may leave off the last ones, which then
// print as blanks.
struct Row {
    std::string name, measured, against, ratio, target, verdict;
};

void print(const Row& row) {
    std::printf("  %-52s %8s %8s %7s %6s  %s\n", row.name.c_str(), row.measured.c_str(), row.against.c_str(),
                row.ratio.c_str(), row.target.c_str(), row.verdict.c_str());
    // Redirected output is buffered, and a finished row would otherwise wait there while the next
    // subject is measured.
    std::fflush(stdout);
}

}  // namespace

Table::Table() {
    std::printf("Best of %d. \"linear\" and \"constant\" set the full size against 1/%d of it.\n\n", rounds,
                sizeFactor);
    print({"", "measured", "against", "ratio", "target"});
}

void Table::heading(const wchar_t* name, const char* description) const {
    std::printf("%ls: %s\n", name, description);
}

void Table::ratio(const std::string& name, double seconds, double referenceSeconds, double atMost) {
    // A reference of zero gives infinity or NaN; neither compares as within the limit, so the row
    // counts as missed.
    const double value = seconds / referenceSeconds;
    print({name, duration(seconds), duration(referenceSeconds), number(value), number(atMost),
           judge(value, atMost)});
}

void Table::linear(const Growth& growth, const std::string& step) {
    ratio(step + ": linear", growth.full[step], growth.quarter[step], linearGrowth);
}

void Table::constant(const Growth& growth, const std::string& step) {
    ratio(step + ": constant", growth.full[step], growth.quarter[step], aboutTheSame);
}

// Without a limit there is nothing to judge, so the score stays as it is.
void Table::megabytes(const std::string& name, double amount) const { print({name, megabytesOf(amount)}); }

void Table::megabytes(const std::string& name, double amount, double atMost) {
    print({name, megabytesOf(amount), "", "", number(atMost, " MB"), judge(amount, atMost)});
}

void Table::summary() const { std::printf("\n%d of %d targets met\n", met_, met_ + missed_); }

std::string Table::judge(double value, double atMost) {
    // A value equal to the limit still meets it.
    const bool met = value <= atMost;
    ++(met ? met_ : missed_);
    return met ? "met" : "MISSED";
}

}  // namespace vantrel::bench
