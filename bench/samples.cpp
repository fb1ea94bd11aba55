/*
 * Generates component and site files as strings and writes them below a temporary directory.
 * Components go through writeComponent, which adds the namespace declarations their bodies rely
 * on; sites go through writeSite, which wraps a body in a fixed frame. Names and ids follow from
 * an index, so a trial can work out what to ask for without reading the files.
 */
#include "bench/samples.h"

#include <cwchar>

#include "vantrel/foundation/namespaces.h"

namespace vantrel::bench {
namespace {

// Each wide character is cut to one char without any encoding, so names and text have to stay
// ASCII.
std::wstring writeAscii(const test::TempDirectory& directory, const std::wstring& name,
                        const std::wstring& text) {
    return directory.write(name, std::string(text.begin(), text.end()));
}

std::wstring declaration(const std::wstring& name) { return concat(L" xmlns:", name, L"='urn:", name, L"'"); }

}  // namespace

std::wstring repeated(int count, const std::function<std::wstring(int index)>& item) {
    std::wstring text;
    for (int index = 0; index < count; ++index) text += item(index);
    return text;
}

std::wstring numbered(std::wstring_view stem, int index) { return concat(stem, std::to_wstring(index)); }

std::wstring idOf(int index) {
    // The first three are those of the root, qor:meta and the site.
    wchar_t id[9];
    // Index 0 gives 00000004 and index 12 gives 00000010, since the digits are hexadecimal. Eight
    // digits and the terminator fill the buffer exactly.
    std::swprintf(id, std::size(id), L"%08X", index + 4);
    return id;
}

void writeComponent(const test::TempDirectory& directory, const std::wstring& name, const std::wstring& body,
                    const std::set<std::wstring>& used) {
    // XML forbids declaring a prefix twice on one element. The set removes duplicates among the
    // others, but name itself must not be in it.
    std::wstring declarations = declaration(name);
    for (const std::wstring& other : used) declarations += declaration(other);
    writeAscii(directory, L"application/components/" + name + L"/model.cmp",
               concat(L"<component name='", name, L"' namespace='urn:", name, L"' xmlns='", ns::component,
                      L"'", declarations, L">", body, L"</component>"));
}

void writeCore(const test::TempDirectory& directory) {
    writeComponent(directory, L"core", L"<simpleType name='line' kind='string' control='text' max='80'/>");
}

void writeDefinitions(const test::TempDirectory& directory, const std::wstring& name,
                      const std::wstring& base) {
    // The component's name is part of the attribute's: c7 has c7a0 to c7a9, which stay distinct
    // from the c5a0 to c5a9 it inherits. The text is the same for every definition, so it is built
    // once.
    const std::wstring content = repeated(attributesPerDefinition, [&](int index) {
        return concat(L"<attribute name='", numbered(name + L"a", index),
                      L"' type='core:line' default='none'/>");
    });
    // With the base c5, definition 7 gets basedOn='c5:d7'. The prefix resolves because the base is
    // passed to writeComponent as used.
    const std::wstring body = repeated(definitionsPerComponent, [&](int index) {
        const std::wstring definition = numbered(L"d", index);
        return concat(L"<elementDefinition name='", definition, L"' label='A definition'",
                      base.empty() ? L"" : concat(L" basedOn='", base, L":", definition, L"'"), L">", content,
                      L"</elementDefinition>\n");
    });
    // Without a base both entries are "core", which the set reduces to one.
    writeComponent(directory, name, body, {L"core", base.empty() ? L"core" : base});
}

std::wstring writeSite(const test::TempDirectory& directory, const std::wstring& body) {
    return writeAscii(directory, L"site.xml",
                      concat(L"<site qor:id='00000001' xmlns='urn:pages' xmlns:qor='", ns::system,
                             L"'><qor:meta qor:id='00000002'/>"
                             L"<home qor:id='00000003' xml:lang='en' qor:rdate='1' title='Home'>",
                             body, L"</home></site>"));
}

// No white space is put between the elements, so even a DOM that preserves it sees exactly this
// many children.
std::wstring writeFlatSite(const test::TempDirectory& directory, int elements) {
    return writeSite(directory, repeated(elements, [](int index) {
                         return concat(L"<p qor:id='", idOf(index), L"' a='", numbered(L"v", index),
                                       L"'>Some text here</p>");
                     }));
}

}  // namespace vantrel::bench
