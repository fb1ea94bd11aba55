/*
 * Keeps what a COM server shares across its module: the lock count, the path and type library of
 * its own binary, and a stack of cleanups. loadTypeInfo registers the release of each type info it
 * hands out, and unload runs these cleanups.
 */
#include "platform/com/module.h"

#include <atomic>
#include <mutex>
#include <vector>

// NOLINTNEXTLINE(bugprone-reserved-identifier): the linker's name for the start of this module
extern "C" IMAGE_DOS_HEADER __ImageBase;

namespace com::module {
namespace {

std::atomic<long> locks;
std::mutex cleanupsMutex;
std::vector<std::function<void()>> cleanups;

}  // namespace

void lock() noexcept { ++locks; }
void unlock() noexcept { --locks; }
long lockCount() noexcept { return locks; }

std::wstring path() {
    for (std::wstring buffer(MAX_PATH, L'\0');; buffer.resize(buffer.size() * 2)) {
        const DWORD length =
            GetModuleFileNameW(reinterpret_cast<HMODULE>(&__ImageBase), buffer.data(), buffer.size());
        if (length == 0) failWithLastError();
        // A path that does not fit is cut off and returns the full buffer size, so 260 of 260
        // means another try with 520.
        if (length < buffer.size()) return buffer.substr(0, length);
    }
}

Ptr<ITypeLib> loadTypeLibrary() {
    Ptr<ITypeLib> library;
    check(LoadTypeLibEx(path().c_str(), REGKIND_NONE, library.put()));
    return library;
}

ITypeInfo* loadTypeInfo(const IID& id) {
    require(FindResourceW(reinterpret_cast<HMODULE>(&__ImageBase), MAKEINTRESOURCEW(1), L"TYPELIB"),
            E_NOTIMPL);
    Ptr<ITypeInfo> info;
    const HRESULT result = loadTypeLibrary()->GetTypeInfoOfGuid(id, info.put());
    check(result == TYPE_E_ELEMENTNOTFOUND ? E_NOTIMPL : result);
    // The cleanup takes over the reference that is detached below, so callers must not release the
    // result. If registering throws, info still releases it.
    atUnload([kept = info.get()] { kept->Release(); });
    return info.detach();
}

void atUnload(std::function<void()> cleanup) {
    const std::scoped_lock guard(cleanupsMutex);
    cleanups.push_back(std::move(cleanup));
}

void unload() noexcept {
    while (!cleanups.empty()) {
        const std::function<void()> cleanup = std::move(cleanups.back());
        // Taken off the list before it runs, so a cleanup may register another and the loop will
        // reach it.
        cleanups.pop_back();
        // Each cleanup runs, whatever became of the others.
        ignoreFailure(cleanup);
    }
}

}  // namespace com::module
