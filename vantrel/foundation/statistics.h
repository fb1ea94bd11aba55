// How many objects of each kind are alive. A diagnostic: no behaviour depends on it.
#pragma once

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

namespace vantrel {

// A string literal as a template argument.
template <std::size_t size>
struct Word {
    constexpr Word(const wchar_t (&literal)[size]) { std::copy_n(literal, size, text); }
    constexpr operator std::wstring_view() const { return {text, size - 1}; }

    wchar_t text[size]{};
};

class ObjectStatistics {
public:
    // clang-format off
    static constexpr auto keys = std::to_array<std::wstring_view>({
        L"accessory", L"accessoryGroup", L"accessoryGroupItem", L"action", L"attribute", L"boolDynamicEntry",
        L"bstrDynamicEntry", L"charDynamicEntry", L"complexType", L"component", L"contentModel", L"copySample",
        L"custom", L"dispDynamicEntry", L"docManager", L"document", L"elementCall", L"elementDefinition",
        L"model", L"namedObjectSet", L"objectList", L"objectSet", L"option", L"pageTemplate", L"propertiesMap",
        L"render", L"simpleCopyOperation", L"simpleType", L"siteMapFolder", L"stringList", L"subForm", L"theme",
        L"tocEntry", L"wizard"});
    // clang-format on

    // keys.size() for a kind that is not counted.
    static constexpr std::size_t indexOf(std::wstring_view key) {
        return std::ranges::find(keys, key) - keys.begin();
    }

    static void raiseObjectCount(std::size_t index) noexcept { ++records_[index].count; }
    static void lowerObjectCount(std::size_t index) noexcept { --records_[index].count; }
    static bool recordSize(std::size_t index, std::size_t size) noexcept;

    // "key:count:size|" for every key.
    static std::wstring report();

private:
    struct Record {
        int count;
        int size;
    };
    static inline std::array<Record, keys.size()> records_;
};

// A base class that counts the objects of T under a key of the table.
template <class T, Word key>
class Counted {
    static constexpr std::size_t index = ObjectStatistics::indexOf(key);
    static_assert(index < ObjectStatistics::keys.size());

public:
    Counted() noexcept {
        (void)sizeRecorded;
        ObjectStatistics::raiseObjectCount(index);
    }
    Counted(const Counted&) noexcept : Counted() {}
    Counted& operator=(const Counted&) = default;
    ~Counted() { ObjectStatistics::lowerObjectCount(index); }

private:
    // Runs when the module loads, so the report has the size of a kind before its first object.
    static inline const bool sizeRecorded = ObjectStatistics::recordSize(index, sizeof(T));
};

}  // namespace vantrel
