// Outgoing events: the source's connection point and the listener's connection.
#pragma once

#include <concepts>
#include <functional>
#include <map>
#include <utility>

#include "platform/com/late_binding.h"
#include "platform/com/object.h"

namespace com {

// The members of an outgoing interface of ours. Each type library's generated <library>_events.h specialises
// it for the interfaces of its IDL, and nothing else may: only there are EventMembers made.
template <class EventInterface>
struct EventMembers;

// The platform's own outgoing interfaces, which none of our type libraries describes, are fired by the DISPID
// constants of the platform's headers. Their sources say so for each.
template <class EventInterface>
inline constexpr bool firedByDispid = false;

// A member of an outgoing interface: its DISPID, and the types of its parameters as the IDL declares them.
template <class Interface, class... Parameters>
class EventMember {
public:
    constexpr DISPID id() const noexcept { return id_; }

private:
    template <class>
    friend struct EventMembers;

    constexpr explicit EventMember(DISPID id) noexcept : id_(id) {}

    DISPID id_;
};

// How an event passes a parameter of each type that the IDL gives one, and how a sink reads it back.
template <class Parameter>
struct EventParameter;

template <>
struct EventParameter<BSTR> {
    using Argument = const Bstr&;
    static Bstr read(const Variant& value) { return value.toString(); }
};

template <>
struct EventParameter<long> {
    using Argument = long;
    static long read(const Variant& value) { return value.toLong(); }
};

template <std::derived_from<IUnknown> Interface>
struct EventParameter<Interface*> {
    using Argument = const Ptr<Interface>&;
    static Ptr<Interface> read(const Variant& value) { return value.tryObject<Interface>(); }
};

template <class Parameter>
using EventArgument = typename EventParameter<Parameter>::Argument;

// A connection point container with one connection point.
class EventSource : public IConnectionPointContainer {
public:
    using Implements = IConnectionPointContainer;

    STDMETHODIMP EnumConnectionPoints(IEnumConnectionPoints** out) override;
    STDMETHODIMP FindConnectionPoint(REFIID events, IConnectionPoint** out) override;

    // Only a member of the interface that the source was made for: a DISPID means something else in another.
    template <class EventInterface, class... Parameters>
    void fire(const EventMember<EventInterface, Parameters...>& member,
              EventArgument<Parameters>... arguments) {
        require(iid<EventInterface>() == point_.events, E_UNEXPECTED);
        fireId(member.id(), arguments...);
    }

protected:
    explicit EventSource(const IID& events) : point_(*this, events) {}
    ~EventSource() = default;

    // Calls the sinks in connection order and ignores their results. A sink connected during the firing is
    // not called, nor is one disconnected before its turn.
    template <class... Arguments>
    void fireId(DISPID event, const Arguments&... arguments) {
        if (point_.sinks.empty()) return;
        auto packed = packArguments(arguments...);
        firePacked(event, packed);
    }

private:
    // Has an identity of its own, and counts its references on the source.
    struct Point final : IConnectionPoint {
        Point(EventSource& owner, const IID& id) : source(owner), events(id) {}

        STDMETHODIMP QueryInterface(REFIID id, void** out) override;
        STDMETHODIMP_(ULONG) AddRef() override { return source.AddRef(); }
        STDMETHODIMP_(ULONG) Release() override { return source.Release(); }
        STDMETHODIMP GetConnectionInterface(IID* out) override;
        STDMETHODIMP GetConnectionPointContainer(IConnectionPointContainer** out) override;
        STDMETHODIMP Advise(IUnknown* sink, DWORD* cookie) override;
        STDMETHODIMP Unadvise(DWORD cookie) override;
        STDMETHODIMP EnumConnections(IEnumConnections** out) override;

        EventSource& source;
        const IID& events;
        std::map<DWORD, Ptr<IDispatch>> sinks;
        DWORD lastCookie = 0;
    };

    void firePacked(DISPID event, std::span<Variant> packed);

    Point point_;
};

// The entry for a class's list of interfaces.
template <class EventInterface>
class Events : public EventSource {
public:
    // Only the members of the class's own interface, with exactly their arguments.
    template <class... Parameters>
    void fire(const EventMember<EventInterface, Parameters...>& member,
              EventArgument<Parameters>... arguments) {
        fireId(member.id(), arguments...);
    }

    // The platform's own interfaces, by the DISPIDs of its headers.
    template <class... Arguments>
    requires firedByDispid<EventInterface>
    void fire(DISPID event, const Arguments&... arguments) { fireId(event, arguments...); }

protected:
    Events() : EventSource(iid<EventInterface>()) {}
};

// One call of a sink.
class Event {
public:
    Event(DISPID id, const DISPPARAMS& parameters) : id_(id), parameters_(parameters) {}

    DISPID id() const noexcept { return id_; }
    // By position in the event's declaration.
    Variant argument(UINT index) const;

private:
    DISPID id_;
    const DISPPARAMS& parameters_;
};

// One call of a sink of the interface.
template <class EventInterface>
class EventOf : public Event {
public:
    explicit EventOf(const Event& event) : Event(event) {}

    // When this is a call of the member, calls the handler with the arguments as the member declares them, or
    // with none.
    template <class... Parameters, class Handler>
    void on(const EventMember<EventInterface, Parameters...>& member, Handler&& handler) const {
        if (id() != member.id()) return;
        if constexpr (std::invocable<Handler>) {
            handler();
        } else {
            [&]<UINT... index>(std::integer_sequence<UINT, index...>) {
                handler(EventParameter<Parameters>::read(argument(index))...);
            }
            (std::make_integer_sequence<UINT, sizeof...(Parameters)>{});
        }
    }
};

// A handler's failure goes back to the source as an HRESULT.
using EventHandler = std::function<void(const Event&)>;

template <class EventInterface>
using EventHandlerOf = std::function<void(const EventOf<EventInterface>&)>;

class Sink;

// Listens to one event interface of a source for as long as it lives, and holds the source meanwhile.
class Connection {
public:
    Connection() noexcept;
    // The source holds the listener, when one is given, until the connection ends. Without one, the handler
    // must itself keep alive whatever it works on.
    Connection(IUnknown* source, const IID& events, IUnknown* listener, EventHandler handler);
    Connection(Connection&& other) noexcept;
    Connection& operator=(Connection other) noexcept;
    ~Connection();

    // The handler is not called again, even by a firing that is under way.
    void disconnect() noexcept { end(); }
    // Disconnects, and answers what the source said to that: CONNECT_E_NOCONNECTION when there was no
    // connection.
    HRESULT end() noexcept;
    explicit operator bool() const noexcept { return static_cast<bool>(point_); }

private:
    Ptr<IConnectionPoint> point_;
    Ptr<Sink> sink_;
    DWORD cookie_ = 0;
};

namespace detail {
template <class EventInterface>
EventHandler typed(EventHandlerOf<EventInterface> handler) {
    return [handler = std::move(handler)](const Event& event) { handler(EventOf<EventInterface>(event)); };
}
}  // namespace detail

template <class EventInterface, ObjectPointer Source, ObjectPointer Listener>
[[nodiscard]] Connection listen(const Source& source, const Listener& listener,
                                EventHandlerOf<EventInterface> handler) {
    return {identity(source), iid<EventInterface>(), identity(listener),
            detail::typed<EventInterface>(std::move(handler))};
}

template <class EventInterface, ObjectPointer Source>
[[nodiscard]] Connection listen(const Source& source, EventHandlerOf<EventInterface> handler) {
    return {identity(source), iid<EventInterface>(), nullptr,
            detail::typed<EventInterface>(std::move(handler))};
}

}  // namespace com
