// What most of Vantrel's classes have in common: a kind word, and state that exists only once loaded.
#pragma once

#include <optional>

#include "vantrel/foundation/interfaces.h"
#include "vantrel/foundation/statistics.h"

namespace vantrel {

struct Uncounted {};

template <class T, Word kind>
using CountedIfListed = std::conditional_t<ObjectStatistics::indexOf(kind) != ObjectStatistics::keys.size(),
                                           Counted<T, kind>, Uncounted>;

// A com::Object that answers objectType through all its interfaces. It is counted when its kind word is a
// statistics key; a class whose key differs lists Counted<> itself.
template <class Derived, Word kind, class... Entries>
class QorObject : public com::Object<Derived, Entries...>, private CountedIfListed<Derived, kind> {
public:
    STDMETHODIMP get_objectType(BSTR* out) final {
        return answer(out, [] { return kind.text; });
    }
};

// Reaching the state before it is loaded is E_UNEXPECTED.
template <class State>
class Loadable {
public:
    explicit operator bool() const noexcept { return state_.has_value(); }

    // For a loader that refuses a second call.
    void requireUnloaded() const { require(!state_, E_UNEXPECTED); }

    State& load(State state = {}) { return state_.emplace(std::move(state)); }

    // The state goes once it can no longer be reached: releasing its members may call back.
    void unload() { std::exchange(state_, std::nullopt); }

    State* operator->() { return &**this; }
    const State* operator->() const { return &**this; }
    State& operator*() {
        if (!state_) com::fail(E_UNEXPECTED);
        return *state_;
    }
    const State& operator*() const {
        if (!state_) com::fail(E_UNEXPECTED);
        return *state_;
    }

    // A whole getter: `return state_.answer(out, &State::icon);`
    template <class Out, class Field, class Owner>
    HRESULT answer(Out* out, Field Owner::*field) const noexcept {
        return com::answer(out, [&]() -> const Field& { return (**this).*field; });
    }

private:
    std::optional<State> state_;
};

}  // namespace vantrel
