/*
 * Uses a thread id as the claim on a single shared slot: a deferral that wins the slot waits, and
 * one that finds it held by another thread runs its action at once.
 */
#include "platform/com/deferral.h"

#include <atomic>

#include "platform/com/error.h"

namespace com {
namespace {

// One deferral waits at a time. A thread_local would cost every getter a call into the runtime.
std::atomic<DWORD> waitingThread = 0;
Deferral* waiting = nullptr;

Deferral* waitingHere() noexcept {
    const DWORD thread = waitingThread;
    return thread != 0 && thread == GetCurrentThreadId() ? waiting : nullptr;
}

}  // namespace

Deferral::Deferral(std::function<void()> action) : action_(std::move(action)) {
    // Settling the outer one first frees the slot and keeps the actions in order.
    if (Deferral* const outer = waitingHere()) outer->settle();
    DWORD nobody = 0;
    if (waitingThread.compare_exchange_strong(nobody, GetCurrentThreadId())) {
        waiting = this;
    } else {
        settle();
    }
}

void Deferral::settle() noexcept {
    if (waitingHere() == this) {
        // The pointer is cleared first: once the thread id is 0, another thread may claim the slot
        // and store its own.
        waiting = nullptr;
        waitingThread = 0;
    }
    // The action is taken out before it runs, so the destructor finds nothing to repeat.
    if (const auto action = std::exchange(action_, nullptr)) ignoreFailure(action);
}

void Deferral::beforeHandOver() noexcept {
    Deferral* const deferral = waitingHere();
    if (deferral && deferral->callsOut_ > 0) deferral->settle();
}

bool Deferral::anyPending() noexcept { return waitingHere() != nullptr; }

Deferral::CallOut::CallOut() noexcept : interrupted_(waitingHere()) {
    if (interrupted_) ++interrupted_->callsOut_;
}

Deferral::CallOut::~CallOut() {
    if (interrupted_) --interrupted_->callsOut_;
}

}  // namespace com
