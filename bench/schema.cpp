#include <filesystem>

#include "bench/host.h"
#include "bench/samples.h"
#include "bench/subjects.h"

namespace vantrel::bench {
namespace {

void writeApplication(const test::TempDirectory& directory, int attributes) {
    writeCore(directory);
    writeDefinitions(directory, L"base", attributes);
    writeDefinitions(directory, L"derived", attributes, L"base");
}

void trial(int attributes, Times& times) {
    const test::TempDirectory directory;
    writeApplication(directory, attributes);
    const Host host;
    call(host.model, &IModel::loadComponents, directory.path(), false);

    // A compile of a file that is already parsed is little more than loadXML of each definition.
    const Ptr<IComponent> component = get(host.model, &IModel::getComponent, L"urn:derived");
    const Ptr<IQorDocument> source = get(component, &IComponent::get_document);
    times.each("loadXML is lazy, by attributes", [&] {
        touch(source);
        call(component, &IComponent::update, false);
    });

    const Ptr<IElementDefinition> definition = get(component, &IComponent::getElementDefinition, L"d0");
    const Ptr<IAttribute> attribute = get(definition, &IElementDefinition::getAttributeDefinition, L"basea0");
    const auto read = [&] {
        get(definition, &IElementDefinition::get_label);
        get(attribute, &IAttribute::get_kind);
    };
    times.each("read", read);
    call(host.model, &IModel::releaseXMLDOM);
    times.each("read without XML", read);
}

void measureScriptReads(Table& table) {
    const test::TempDirectory directory;
    writeApplication(directory, attributesPerDefinition);
    const auto script = std::filesystem::path(com::module::path()).replace_filename(L"property_reads.js");
    Times times;
    for (const auto& [name, seconds] :
         numbersFrom({L"cscript", L"//nologo", script, directory.path(), std::to_wstring(rounds)})) {
        times.record(name, seconds);
    }
    for (const std::string name :
         {"definition.label", "definition.hasDate", "attribute.kind", "attribute.linkType"})
        table.ratio("JScript " + name + ", against Dictionary", times[name], times["dictionary.Count"], 1.5);
}

}  // namespace

void measureSchema(Table& table) {
    table.heading("schema: 50 definitions of 40 attributes");
    const Growth growth = measureGrowth(sizeFactor * attributesPerDefinition, trial);
    table.constant(growth, "loadXML is lazy, by attributes");
    table.ratio("resolved read, against one after releaseXMLDOM", growth.full["read"],
                growth.full["read without XML"], aboutTheSame);
    measureScriptReads(table);
}

}  // namespace vantrel::bench
