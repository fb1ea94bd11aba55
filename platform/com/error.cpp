#include "platform/com/error.h"

#include <cstdint>
#include <cstdio>
#include <new>
#include <stdexcept>

namespace com {

Error::Error(HRESULT code) noexcept : code_(code) {
    std::snprintf(text_, sizeof text_, "HRESULT 0x%08lX", static_cast<unsigned long>(code));
}

void fail(HRESULT code) { throw Error(code); }

void failWithLastError() {
    const DWORD error = GetLastError();
    fail(error == ERROR_SUCCESS ? E_FAIL : HRESULT_FROM_WIN32(error));
}

void requireStack() {
    // Enough for the calls between two checks, which may include a script host's.
    constexpr std::uintptr_t reserve = 128 * 1024;
    const auto here = reinterpret_cast<std::uintptr_t>(__builtin_frame_address(0));
    const auto* thread = reinterpret_cast<const NT_TIB*>(NtCurrentTeb());
    if (here - reinterpret_cast<std::uintptr_t>(thread->StackLimit) > reserve) return;

    // StackLimit marks only the committed part; the stack can grow to the base of its allocation.
    MEMORY_BASIC_INFORMATION stack{};
    VirtualQuery(&stack, &stack, sizeof stack);
    require(here - reinterpret_cast<std::uintptr_t>(stack.AllocationBase) > reserve,
            HRESULT_FROM_WIN32(ERROR_STACK_OVERFLOW));
}

HRESULT currentError() noexcept {
    // Our errors are bare HRESULTs: a description left by a callee must not pass for ours.
    SetErrorInfo(0, nullptr);
    try {
        throw;
    } catch (const Error& error) {
        return error.code();
    } catch (const std::bad_alloc&) {
        return E_OUTOFMEMORY;
    } catch (const std::length_error&) {
        return E_OUTOFMEMORY;
    } catch (const std::invalid_argument&) {
        return E_INVALIDARG;
    } catch (...) {
        return E_UNEXPECTED;
    }
}

}  // namespace com
