#include "tests/support/servers.h"

#include <set>

#include "tests/support/testing.h"

using com::concat;

namespace test {
namespace {

DWORD regsvr32(const wchar_t* options, std::wstring_view server) {
    std::wstring command = concat(L"regsvr32 /s ", options, L" \"", serverPath(server), L"\"");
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

// All but the first group of digits.
std::wstring tailOf(const GUID& id) {
    wchar_t text[40];
    StringFromGUID2(id, text, std::size(text));
    return std::wcschr(text, L'-');
}

}  // namespace

std::wstring serverPath(std::wstring_view server) {
    const std::wstring program = com::module::path();
    return concat(program.substr(0, program.rfind(L'\\') + 1), server, L".dll");
}

HRESULT canUnloadNow(std::wstring_view server) {
    const HMODULE loaded = GetModuleHandleW(concat(server, L".dll").c_str());
    void* entry = reinterpret_cast<void*>(GetProcAddress(loaded, "DllCanUnloadNow"));
    return entry ? reinterpret_cast<LPFNCANUNLOADNOW>(entry)() : CO_E_DLLNOTFOUND;
}

std::wstring registryValue(const std::wstring& key, const wchar_t* name) {
    wchar_t value[512];
    DWORD size = sizeof value;
    return RegGetValueW(HKEY_CLASSES_ROOT, key.c_str(), name, RRF_RT_REG_SZ, nullptr, value, &size)
               ? L"(none)"
               : value;
}

void expectUnregistersCleanly(std::wstring_view server, const GUID& library, std::size_t keyCount) {
    const auto isOurs = [progId = concat(L"\\", server, L"."), tail = tailOf(library)](const auto& key) {
        return key.starts_with(progId) || key.ends_with(tail);
    };
    const std::set<std::wstring> registered = registeredKeys();
    std::set<std::wstring> foreign = registered;
    EXPECT_EQ(std::erase_if(foreign, isOurs), keyCount);

    EXPECT_EQ(regsvr32(L"/u", server), 0U);
    EXPECT_EQ(registeredKeys(), foreign);
    EXPECT_EQ(regsvr32(L"", server), 0U);
    EXPECT_EQ(registeredKeys(), registered);
}

}  // namespace test
