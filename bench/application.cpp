/*
 * Times the life of a model built from generated components: load, realize, look up, recompile,
 * destroy. trial writes the component files to a temporary directory, hands it to a fresh Host and
 * runs the steps in that order, so the lookup and the recompile work on components already
 * realized. report asks for figures by the strings trial recorded them under; a string that
 * matches none makes Times throw.
 */
#include "bench/host.h"
#include "bench/samples.h"
#include "bench/subjects.h"

namespace vantrel::bench {
namespace {

// The first component of a family is the base of the others.
constexpr int familySize = 5;

void writeApplication(const test::TempDirectory& directory, int components) {
    writeCore(directory);
    for (int index = 0; index < components; ++index) {
        // Rounds down to the start of the family: index 7 gives 7 - 2 = 5, so c7 is based on c5,
        // while index 5 gives itself and gets no base.
        const int base = index - index % familySize;
        writeDefinitions(directory, numbered(L"c", index), base == index ? L"" : numbered(L"c", base));
    }
}

std::vector<Ptr<IComponent>> componentsOf(const Ptr<IModel>& model, int first, int count) {
    std::vector<Ptr<IComponent>> components;
    for (int index = first; index < first + count; ++index)
        components.push_back(get(model, &IModel::getComponent, numbered(L"urn:c", index)));
    return components;
}

void realize(const std::vector<Ptr<IComponent>>& components) {
    for (const Ptr<IComponent>& component : components) call(component, &IComponent::update, true);
}

void timeLookup(const Ptr<IModel>& model, int index, Times& times) {
    const Bstr name = L"d25";
    const Bstr nspace = numbered(L"urn:c", index);
    const auto lookUp = [&] { return get(model, &IModel::getDefinitionByName, name, nspace); };
    // The count holds for a component with a base: 10 own attributes and 10 inherited. trial
    // passes size / 2 + 1, which is 101 or 26, one past the base of a family.
    verify(get(get(lookUp(), &IElementDefinition::get_attributes), &IObjectList::get_Count) ==
               2 * attributesPerDefinition,
           "own and inherited attributes");
    times.each("lookup of a definition", lookUp);
}

void timeRecompile(const std::vector<Ptr<IComponent>>& family, Times& times) {
    // The front has to be the base that the other four name. trial starts at size / 2, which is
    // 100 or 25, both multiples of familySize.
    const Ptr<IQorDocument> source = get(family.front(), &IComponent::get_document);
    times.each("recompile with four dependants", [&] {
        touch(source);
        realize(family);
    });
}

void trial(int size, Times& times) {
    const test::TempDirectory directory;
    writeApplication(directory, size);
    const Host host;
    times.once("load", [&] { call(host.model, &IModel::loadComponents, directory.path(), false); });
    times.once("realize", [&] { realize(componentsOf(host.model, 0, size)); });
    timeLookup(host.model, size / 2 + 1, times);
    timeRecompile(componentsOf(host.model, size / 2, familySize), times);
    times.once("destroy", [&] { call(host.model, &IModel::destroy); });
}

void report(const Growth& growth, Table& table) {
    for (const char* step : {"load", "realize", "destroy"}) table.linear(growth, step);
    table.constant(growth, "lookup of a definition");
    table.constant(growth, "recompile with four dependants");
}

}  // namespace

const Subject applicationSubject{L"application", "200 components of 50 definitions of 10 attributes", 200,
                                 trial, report};

}  // namespace vantrel::bench
