/*
 * Times reads from a list and a set, both filled with script objects before the clock starts. The
 * reads of the list are held to a constant time, and a pass over the whole set to linear growth,
 * so a get_Item that walked from the start would stand out: four times the size would take about
 * sixteen times as long.
 */
#include "bench/host.h"
#include "bench/subjects.h"
#include "tests/vantrel/support/script_object.h"

namespace vantrel::bench {
namespace {

// Construct appears in no parameter, so the caller names it, while Collection is deduced. Objects
// are added through the one interface and counted through the other.
template <class Construct, class Collection>
void fill(const Ptr<Collection>& collection, int size) {
    for (int index = 0; index < size; ++index) call(collection, &Construct::add, makeScriptObject(nullptr));
    verify(get(collection, &Collection::get_Count) == size, "a full collection");
}

void trial(int size, Times& times) {
    const Host host;
    // A list cannot be created, but the model makes a new one for this answer.
    const Ptr<IObjectList> list = get(host.model, &IModel::getEvolutions);
    fill<IObjectListConstruct>(list, size);
    times.each("Item of a list", [&] {
        for (const int index : {0, size / 2, size - 1}) get(list, &IObjectList::get_Item, index);
    });
    times.each("Count of a list", [&] { get(list, &IObjectList::get_Count); });

    const auto set = com::createInstance<IObjectSet>(L"Vantrel.ObjectSet");
    fill<IObjectSetConstruct>(set, size);
    times.each("a whole set by rising index", [&] {
        for (int index = 0; index < size; ++index) get(set, &IObjectSet::get_Item, index);
    });
}

void report(const Growth& growth, Table& table) {
    table.constant(growth, "Item of a list");
    table.constant(growth, "Count of a list");
    table.linear(growth, "a whole set by rising index");
}

}  // namespace

const Subject collectionsSubject{L"collections", "20,000 objects", 20'000, trial, report};

}  // namespace vantrel::bench
