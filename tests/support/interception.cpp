#include "tests/support/interception.h"

#include <algorithm>
#include <span>

#include "platform/com/error.h"

namespace test {
namespace {

std::span<void*> importedAddresses(HMODULE module) {
    auto* const image = reinterpret_cast<BYTE*>(module ? module : GetModuleHandleW(nullptr));
    const auto* headers =
        reinterpret_cast<IMAGE_NT_HEADERS*>(image + reinterpret_cast<IMAGE_DOS_HEADER*>(image)->e_lfanew);
    const IMAGE_DATA_DIRECTORY& table = headers->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IAT];
    return {reinterpret_cast<void**>(image + table.VirtualAddress), table.Size / sizeof(void*)};
}

}  // namespace

void redirectImport(void* from, void* to, HMODULE module) {
    const std::span<void*> imports = importedAddresses(module);
    com::require(std::ranges::count(imports, from) > 0, E_INVALIDARG);
    DWORD protection = 0;
    if (!VirtualProtect(imports.data(), imports.size_bytes(), PAGE_READWRITE, &protection)) {
        com::failWithLastError();
    }
    std::ranges::replace(imports, from, to);
    VirtualProtect(imports.data(), imports.size_bytes(), protection, &protection);
}

}  // namespace test
