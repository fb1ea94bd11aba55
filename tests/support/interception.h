// Makes a function of Windows misbehave, for the code that is linked into the test program, or into the DLL
// that is given:
//
//     const test::Interception refused(DeleteFileW, [](auto real, auto name) { return FALSE; });
#pragma once

#include <utility>

#include "platform/com/base.h"

namespace test {

// Points the module's import of one function at another; the program's without a module. E_INVALIDARG when
// there is no such import.
void redirectImport(void* from, void* to, HMODULE module = nullptr);

// While it lives, calls go to the body, which gets the real function before the arguments.
template <class Body, class Result, class... Parameters>
class [[nodiscard]] Interception {
public:
    Interception(Result(WINAPI* real)(Parameters...), Body body, HMODULE module = nullptr)
        : real_(real), body_(std::move(body)), module_(module) {
        active_ = this;
        redirectImport(reinterpret_cast<void*>(real_), reinterpret_cast<void*>(&substitute), module_);
    }
    Interception(const Interception&) = delete;
    Interception& operator=(const Interception&) = delete;
    ~Interception() {
        redirectImport(reinterpret_cast<void*>(&substitute), reinterpret_cast<void*>(real_), module_);
    }

private:
    static Result WINAPI substitute(Parameters... arguments) {
        return active_->body_(active_->real_, arguments...);
    }

    // Each lambda is a type of its own, and so has its own.
    static inline const Interception* active_ = nullptr;

    Result(WINAPI* real_)(Parameters...);
    mutable Body body_;
    HMODULE module_;
};

}  // namespace test
