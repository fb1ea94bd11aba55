// Inside a server failures are exceptions; guard() turns them back into HRESULTs at the COM boundary.
#pragma once

#include <exception>
#include <type_traits>
#include <utility>

#include "platform/com/base.h"

namespace com {

class Error : public std::exception {
public:
    explicit Error(HRESULT code) noexcept;

    HRESULT code() const noexcept { return code_; }
    const char* what() const noexcept override { return text_; }

private:
    HRESULT code_;
    char text_[20];
};

[[noreturn]] void fail(HRESULT code);

// Fails with the calling thread's last Win32 error.
[[noreturn]] void failWithLastError();

// Throws a failure and passes a success code on.
inline HRESULT check(HRESULT result) {
    if (FAILED(result)) fail(result);
    return result;
}

template <class Condition>
void require(const Condition& condition, HRESULT otherwise) {
    if (!condition) fail(otherwise);
}

// For recursion whose depth the input decides: fails while there is still stack left to unwind with.
void requireStack();

// The HRESULT of the exception being handled.
HRESULT currentError() noexcept;

// Runs a body that returns nothing (S_OK) or an HRESULT, and lets no exception out. A failure that is dropped
// on purpose goes through ignoreFailure.
template <class Body>
[[nodiscard]] HRESULT guard(Body&& body) noexcept {
    try {
        if constexpr (std::is_void_v<decltype(body())>) {
            body();
            return S_OK;
        } else {
            static_assert(std::is_same_v<decltype(body()), HRESULT>,
                          "a guarded body returns void or HRESULT");
            return body();
        }
    } catch (...) {
        return currentError();
    }
}

// Runs a body whose failure the caller has no use for; say why where it is called.
template <class Body>
void ignoreFailure(Body&& body) noexcept {
    static_cast<void>(guard(std::forward<Body>(body)));
}

// Runs an action on every way out of a scope. A failure of the action is dropped.
template <class Action>
class [[nodiscard]] Finally {
public:
    explicit Finally(Action action) : action_(std::move(action)) {}
    Finally(const Finally&) = delete;
    Finally& operator=(const Finally&) = delete;
    ~Finally() {
        if (armed_) ignoreFailure(action_);
    }

    void dismiss() noexcept { armed_ = false; }

private:
    Action action_;
    bool armed_ = true;
};

}  // namespace com
