#include <set>

#include "tests/support/testing.h"
#include "vantrel/foundation/interfaces.h"

namespace vantrel {
namespace {

std::wstring serverPath() {
    const std::wstring program = com::module::path();
    return program.substr(0, program.rfind(L'\\')) + L"\\Vantrel.dll";
}

DWORD regsvr32(const wchar_t* options) {
    std::wstring command = concat(L"regsvr32 /s ", options, L" \"", serverPath(), L"\"");
    STARTUPINFOW startup{.cb = sizeof startup};
    PROCESS_INFORMATION process{};
    if (!CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                        &process)) {
        com::failWithLastError();
    }
    WaitForSingleObject(process.hProcess, INFINITE);
    DWORD exitCode = 1;
    GetExitCodeProcess(process.hProcess, &exitCode);
    CloseHandle(process.hProcess);
    CloseHandle(process.hThread);
    return exitCode;
}

std::wstring valueAt(const std::wstring& key, const wchar_t* name = nullptr) {
    wchar_t data[512] = L"";
    DWORD size = sizeof data;
    return RegGetValueW(HKEY_CLASSES_ROOT, key.c_str(), name, RRF_RT_REG_SZ, nullptr, data, &size) == 0 ? data
                                                                                                        : L"";
}

// The keys in the four places where a server registers.
std::set<std::wstring> registeredKeys() {
    std::set<std::wstring> keys;
    for (const wchar_t* parent : {L"", L"CLSID", L"Interface", L"TypeLib"}) {
        HKEY key = nullptr;
        RegOpenKeyExW(HKEY_CLASSES_ROOT, parent, 0, KEY_READ, &key);
        wchar_t name[256];
        for (DWORD index = 0; RegEnumKeyW(key, index, name, std::size(name)) == 0; ++index) {
            keys.insert(concat(parent, L"\\", name));
        }
        RegCloseKey(key);
    }
    return keys;
}

bool isOurs(const std::wstring& key) {
    return key.starts_with(L"\\Vantrel.") || key.ends_with(L"-6D83-4A86-B279-0EA6DFB51558}");
}

TEST(Registration, UnregisteringRemovesAllOfOursAndNothingElse) {
    const std::wstring domLibrary = L"Interface\\{2933BF80-7B36-11D2-B20E-00C04F983E60}\\TypeLib";
    const std::set<std::wstring> registered = registeredKeys();
    std::set<std::wstring> foreign = registered;
    const std::size_t ours = std::erase_if(foreign, isOurs);
    EXPECT_EQ(ours, 45 * 3 + 94 + 9 + 1U);

    EXPECT_EQ(regsvr32(L"/u"), 0U);
    EXPECT_EQ(registeredKeys(), foreign);
    EXPECT_EQ(regsvr32(L""), 0U);
    EXPECT_EQ(registeredKeys(), registered);
    EXPECT_FALSE(isOurs(valueAt(domLibrary)));

    const std::wstring classKey = L"CLSID\\" + valueAt(L"Vantrel.ObjectSet.1\\CLSID");
    EXPECT_EQ(valueAt(L"Vantrel.ObjectSet\\CurVer"), L"Vantrel.ObjectSet.1");
    EXPECT_EQ(valueAt(classKey + L"\\InprocServer32"), serverPath());
    EXPECT_EQ(valueAt(classKey + L"\\InprocServer32", L"ThreadingModel"), L"Apartment");
    Ptr<ITypeLib> library;
    EXPECT_OK(LoadRegTypeLib(LIBID_VANTRELLib, 1, 0, LOCALE_SYSTEM_DEFAULT, library.put()));
}

TEST(Registration, ServerUnloadsAfterTheLastRelease) {
    Ptr<IDispatch> set = com::createInstance<IDispatch>(L"Vantrel.ObjectSet");
    EXPECT_EQ(com::getProperty(set, L"Count").toLong(), 0);
    EXPECT_FAILS(com::createInstance<IDispatch>(L"Vantrel.ObjectList"), CLASS_E_CLASSNOTAVAILABLE);
    CoFreeUnusedLibrariesEx(0, 0);
    EXPECT_TRUE(GetModuleHandleW(L"Vantrel.dll"));
    set = nullptr;
    CoFreeUnusedLibrariesEx(0, 0);
    EXPECT_FALSE(GetModuleHandleW(L"Vantrel.dll"));
}

}  // namespace
}  // namespace vantrel
