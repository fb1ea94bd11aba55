/*
 * Times compiling one component with and without realizing it, then reading properties before and
 * after the XML is released, and last the same kind of reads from JScript. trial writes a base and
 * a derived component, so the reads can reach an inherited attribute. The script's figures join
 * the others in one Times, and report sets pairs of them against each other.
 */
#include <filesystem>

#include "bench/host.h"
#include "bench/samples.h"
#include "bench/subjects.h"

namespace vantrel::bench {
namespace {

constexpr const char* scriptReads[] = {"definition.label", "definition.hasDate", "attribute.kind",
                                       "attribute.linkType"};

// The file is parsed already, so a compile is little more than loadXML of each definition.
void timeCompiles(const Ptr<IComponent>& component, Times& times) {
    const Ptr<IQorDocument> source = get(component, &IComponent::get_document);
    const auto compile = [&](bool realize) {
        // Dates the source later before each update, so that every repeat has a change to compile.
        // Both variants pay for it alike.
        touch(source);
        call(component, &IComponent::update, realize);
    };
    times.each("compile", [&] { compile(false); });
    times.each("compile and realize", [&] { compile(true); });
}

void timeReads(const Ptr<IModel>& model, const Ptr<IComponent>& component, Times& times) {
    const Ptr<IElementDefinition> definition = get(component, &IComponent::getElementDefinition, L"d0");
    // Attribute 0 of the component named base, reached through a definition of the derived one: an
    // inherited attribute.
    const Ptr<IAttribute> attribute = get(definition, &IElementDefinition::getAttributeDefinition, L"basea0");
    const auto read = [&] {
        get(definition, &IElementDefinition::get_label);
        get(attribute, &IAttribute::get_kind);
    };
    times.each("read", read);
    // Has to stand between the two timings. The same definition and attribute are read on both
    // sides of it.
    call(model, &IModel::releaseXMLDOM);
    times.each("read without XML", read);
}

void trial(int /*size*/, Times& times) {
    const test::TempDirectory directory;
    writeCore(directory);
    writeDefinitions(directory, L"base", L"");
    writeDefinitions(directory, L"derived", L"base");

    const Host host;
    call(host.model, &IModel::loadComponents, directory.path(), false);
    const Ptr<IComponent> component = get(host.model, &IModel::getComponent, L"urn:derived");
    timeCompiles(component, times);
    timeReads(host.model, component, times);

    // The script is expected beside the executable. It must print lines of a number and a name,
    // and those names must match scriptReads and "dictionary.Count".
    const auto script = std::filesystem::path(com::module::path()).replace_filename(L"property_reads.js");
    times.recordOutputOf({L"cscript", L"//nologo", script, directory.path()});
}

void report(const Growth& growth, Table& table) {
    const Times& times = growth.full;
    table.ratio("lazy loadXML, against resolving at once", times["compile"], times["compile and realize"],
                0.25);
    table.ratio("resolved read, against one after releaseXMLDOM", times["read"], times["read without XML"],
                aboutTheSame);
    // The copy into a std::string lets the title be joined with +, which two character pointers do
    // not allow.
    for (const std::string read : scriptReads)
        table.ratio("JScript " + read + ", against Dictionary", times[read], times["dictionary.Count"], 1.5);
}

}  // namespace

const Subject schemaSubject{L"schema", "50 definitions of 10 attributes", onlyOneSize, trial, report};

}  // namespace vantrel::bench
