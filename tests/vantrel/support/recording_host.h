// A host for the tests: it records every call that reaches it, and any call can be made to fail, to answer
// something else or to call back.
#pragma once

#include <memory>

#include "tests/support/testing.h"
#include "tests/vantrel/support/script_object.h"

namespace vantrel {

// Members are named as the host contract names them: "dump", "Album", "copyElement", "dialogs", "alert" ...
// Reads and writes of an event object's properties are the members "event.<property>".
//
// Left alone it copies elements, makes albums and event objects, takes every zone name, evaluates a dynamic
// value to itself, and answers the default that it is offered for a theme or an accessory.
class RecordingHost {
public:
    using Handler = std::function<Variant(const Arguments&)>;

    struct Call {
        std::wstring member;
        Arguments arguments;
    };

    RecordingHost();
    RecordingHost(const RecordingHost&) = delete;
    RecordingHost& operator=(const RecordingHost&) = delete;
    ~RecordingHost();

    Ptr<IDispatch> context() const;
    Ptr<IDispatch> factory() const;
    Ptr<IDispatch> console() const;

    // Each of these three replaces what the member does.
    void on(const std::wstring& member, Handler handler);
    void answers(const std::wstring& member, const Variant& value);
    void fails(const std::wstring& member, HRESULT code = E_FAIL);
    // Runs at the start of every call of the member.
    void during(const std::wstring& member, std::function<void()> action);
    // Runs when the event of that name is fired. Use com::getProperty and com::putProperty on the event.
    void onEvent(const std::wstring& name, std::function<void(const Ptr<IDispatch>& event)> handler);
    // These two act once, on the n-th call from now, whatever its member; the next call is the first.
    void duringCall(std::size_t n, std::function<void()> action);
    void failCall(std::size_t n, HRESULT code = E_FAIL);
    // Takes back all of the above.
    void restore();

    // The record, which holds the arguments until it is cleared.
    const std::vector<Call>& calls() const;
    std::vector<Arguments> callsOf(std::wstring_view member) const;
    std::vector<std::wstring> lines() const { return textsOf(L"dump"); }
    std::vector<std::wstring> alerts() const { return textsOf(L"alert"); }
    // The names of the events fired.
    const std::vector<std::wstring>& events() const;
    void clear();

private:
    struct State;

    std::vector<std::wstring> textsOf(std::wstring_view member) const;

    std::shared_ptr<State> state_;
};

}  // namespace vantrel
