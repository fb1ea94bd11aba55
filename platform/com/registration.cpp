// RegisterTypeLib is not used: it would also claim the system's interfaces that a type library holds
// copies of (the DOM's, for one), and UnRegisterTypeLib would then take them from every other program.
#include <cwchar>
#include <cwctype>
#include <vector>

#include "platform/com/server.h"

namespace com {
namespace {

// One string value to write; the subkey is relative to its tree's key, and an empty one means that
// key itself.
struct Value {
    std::wstring subkey;
    std::wstring data;
    // Null writes the key's default value.
    const wchar_t* name = nullptr;
};

// A key under HKEY_CLASSES_ROOT that belongs to the server, with all that is below it.
struct Tree {
    std::wstring key;
    std::vector<Value> values;
};

struct Library {
    GUID id;
    std::wstring version;
};

std::wstring text(const GUID& id) {
    wchar_t buffer[39];
    StringFromGUID2(id, buffer, std::size(buffer));
    return buffer;
}

// Lower-case digits without prefix or padding, as type library keys spell versions and locales:
// version 1.10 becomes 1.a.
std::wstring hex(unsigned long value) {
    wchar_t buffer[9];
    std::swprintf(buffer, std::size(buffer), L"%lx", value);
    return buffer;
}

// A server's own ids differ from its library's only in the first 32 bits.
bool isOwn(GUID id, const Library& library) {
    // The parameter is a copy, so overwriting its first field leaves just the other 96 bits to
    // decide the comparison.
    id.Data1 = library.id.Data1;
    return id == library.id;
}

// Both ProgIDs lead to the CLSID, and the CLSID names both. For a server Demo and a class clock
// they are Demo.Clock.1 and Demo.Clock, while the title stays "clock Class", since it is built
// before the capital goes in.
void addClass(std::vector<Tree>& trees, const Server& server, const ClassInfo& info, const Library& library) {
    std::wstring name = info.name;
    const std::wstring title = name + L" Class";
    name[0] = static_cast<wchar_t>(std::towupper(name[0]));
    const std::wstring progId = concat(server.name, L".", name);
    const std::wstring versioned = progId + L".1";
    const std::wstring clsid = text(info.clsid);
    const bool apartment = info.threading == Threading::apartment;

    Tree independent{progId, {{L"", title}, {L"CLSID", clsid}}};
    Tree classKey{L"CLSID\\" + clsid,
                  {{L"", title},
                   {L"ProgID", versioned},
                   {L"VersionIndependentProgID", progId},
                   {L"InprocServer32", module::path()},
                   {L"InprocServer32", apartment ? L"Apartment" : L"both", L"ThreadingModel"}}};
    // Only apartment classes get these entries; for the others the ProgID names no current version
    // and the class no type library.
    if (apartment) {
        independent.values.push_back({L"CurVer", versioned});
        classKey.values.push_back({L"Programmable", L""});
        classKey.values.push_back({L"TypeLib", text(library.id)});
    }
    trees.push_back({versioned, {{L"", title}, {L"CLSID", clsid}}});
    trees.push_back(std::move(independent));
    trees.push_back(std::move(classKey));
}

void addInterface(std::vector<Tree>& trees, const Ptr<ITypeInfo>& type, const Library& library) {
    TYPEATTR* attributes = nullptr;
    check(type->GetTypeAttr(&attributes));
    const Finally release([&] { type->ReleaseTypeAttr(attributes); });
    // A dual interface is described as TKIND_DISPATCH too, so this lets both kinds through and
    // passes over coclasses, enumerations and interfaces with foreign ids.
    if (attributes->typekind != TKIND_DISPATCH || !isOwn(attributes->guid, library)) return;

    Bstr name;
    check(type->GetDocumentation(MEMBERID_NIL, name.put(), nullptr, nullptr, nullptr));
    // A dual interface has methods beyond IDispatch, which are marshalled from the type library's
    // description; a plain dispinterface is called through IDispatch alone.
    const bool dual = attributes->wTypeFlags & TYPEFLAG_FDUAL;
    const wchar_t* const automationMarshaler = L"{00020424-0000-0000-C000-000000000046}";
    const wchar_t* const dispatchMarshaler = L"{00020420-0000-0000-C000-000000000046}";
    trees.push_back({L"Interface\\" + text(attributes->guid),
                     {{L"", name.str()},
                      {L"ProxyStubClsid32", dual ? automationMarshaler : dispatchMarshaler},
                      {L"TypeLib", text(library.id)},
                      {L"TypeLib", library.version, L"Version"}}});
}

Library addLibrary(std::vector<Tree>& trees) {
    const Ptr<ITypeLib> types = module::loadTypeLibrary();
    TLIBATTR* attributes = nullptr;
    check(types->GetLibAttr(&attributes));
    const Finally release([&] { types->ReleaseTLibAttr(attributes); });
    Library library{attributes->guid, hex(attributes->wMajorVerNum) + L"." + hex(attributes->wMinorVerNum)};

    Bstr name;
    Bstr title;
    check(types->GetDocumentation(-1, name.put(), title.put(), nullptr, nullptr));
    const std::wstring path = module::path();
    // The key ends at the id, without the version, so removing this tree takes all versions
    // registered under that id.
    trees.push_back({L"TypeLib\\" + text(library.id),
                     {{library.version, (title.empty() ? name : title).str()},
                      {library.version + L"\\" + hex(attributes->lcid) + L"\\win32", path},
                      {library.version + L"\\FLAGS", L"0"},
                      {library.version + L"\\HELPDIR", path.substr(0, path.rfind(L'\\'))}}});
    for (UINT index = 0; index < types->GetTypeInfoCount(); ++index) {
        addInterface(trees, get(types, &ITypeLib::GetTypeInfo, index), library);
    }
    return library;
}

// Registration and removal both work from this list, so they cover the same keys. Even removal
// loads the type library, and a check that fails here throws before any key is touched.
std::vector<Tree> treesOf(const Server& server) {
    std::vector<Tree> trees;
    const Library library = addLibrary(trees);
    for (const ClassInfo& info : server.classes) addClass(trees, server, info, library);
    return trees;
}

void remove(const Tree& tree) {
    const LSTATUS status = RegDeleteTreeW(HKEY_CLASSES_ROOT, tree.key.c_str());
    // A key that is already gone counts as removed, so a first registration and a repeated removal
    // succeed.
    if (status != ERROR_FILE_NOT_FOUND) check(HRESULT_FROM_WIN32(status));
}

void write(const Tree& tree) {
    for (const Value& value : tree.values) {
        const std::wstring key = value.subkey.empty() ? tree.key : tree.key + L"\\" + value.subkey;
        // Creates the missing keys on the way. The size is in bytes and includes the terminating
        // null: L"0" takes 4.
        const LSTATUS status = RegSetKeyValueW(HKEY_CLASSES_ROOT, key.c_str(), value.name, REG_SZ,
                                               value.data.c_str(), (value.data.size() + 1) * sizeof(wchar_t));
        check(HRESULT_FROM_WIN32(status));
    }
}

}  // namespace

void registerServer(const Server& server) {
    for (const Tree& tree : treesOf(server)) {
        // Removing first clears values left by an earlier registration that write would not
        // overwrite. A failure throws midway, and the trees already written stay.
        remove(tree);
        write(tree);
    }
}

void unregisterServer(const Server& server) {
    for (const Tree& tree : treesOf(server)) remove(tree);
}

}  // namespace com
