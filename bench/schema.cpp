#include <filesystem>

#include "bench/host.h"
#include "bench/samples.h"
#include "bench/subjects.h"

namespace vantrel::bench {
namespace {

constexpr const char* scriptReads[] = {"definition.label", "definition.hasDate", "attribute.kind",
                                       "attribute.linkType"};

// The file is parsed already, so this is loadXML of each definition, and a look at the names of its children.
void timeCompile(const Ptr<IComponent>& component, Times& times) {
    const Ptr<IQorDocument> source = get(component, &IComponent::get_document);
    times.each("loadXML is lazy, however many options", [&] {
        touch(source);
        call(component, &IComponent::update, false);
    });
}

void timeReads(const Ptr<IModel>& model, const Ptr<IComponent>& component, Times& times) {
    const Ptr<IElementDefinition> definition = get(component, &IComponent::getElementDefinition, L"d0");
    const Ptr<IAttribute> attribute = get(definition, &IElementDefinition::getAttributeDefinition, L"basea0");
    const auto read = [&] {
        get(definition, &IElementDefinition::get_label);
        get(attribute, &IAttribute::get_kind);
    };
    times.each("read", read);
    call(model, &IModel::releaseXMLDOM);
    times.each("read without XML", read);
}

void trial(int options, Times& times) {
    const test::TempDirectory directory;
    writeCore(directory);
    writeDefinitions(directory, L"base", L"");
    writeDefinitions(directory, L"derived", L"base", options);

    const Host host;
    call(host.model, &IModel::loadComponents, directory.path(), false);
    const Ptr<IComponent> component = get(host.model, &IModel::getComponent, L"urn:derived");
    timeCompile(component, times);
    timeReads(host.model, component, times);

    const auto script = std::filesystem::path(com::module::path()).replace_filename(L"property_reads.js");
    times.recordOutputOf({L"cscript", L"//nologo", script, directory.path()});
}

void report(const Growth& growth, Table& table) {
    const Times& times = growth.full;
    table.constant(growth, "loadXML is lazy, however many options");
    table.ratio("resolved read, against one after releaseXMLDOM", times["read"], times["read without XML"],
                aboutTheSame);
    for (const std::string read : scriptReads)
        table.ratio("JScript " + read + ", against Dictionary", times[read], times["dictionary.Count"], 1.5);
}

}  // namespace

const Subject schemaSubject{L"schema", "50 definitions of 10 attributes with 20 options", 20, trial, report};

}  // namespace vantrel::bench
