/*
 * Connects event sources to listeners over COM connection points and implements both ends. A
 * Connection wraps the handler in a Sink and advises it on the source's point, which files it in a
 * map under a new cookie. A firing walks a copy of that map and calls Invoke on the sinks still
 * connected, and a Sink passes the call to its handler as an Event. Ending the Connection silences
 * the Sink and then takes it out of the map.
 */
#include "platform/com/events.h"

#include <vector>

#include "platform/com/enumerator.h"

namespace com {
namespace {

struct Advised {
    DWORD cookie;
    Ptr<IDispatch> sink;
};

void notify(const Ptr<IDispatch>& sink, DISPID event, std::span<Variant> packed) {
    std::optional<Deferral::CallOut> callOut;
    // implementation() finds only a Sink of this module, so a sink from elsewhere gets a CallOut
    // that lasts through Invoke. Testing for pending ones first spares a QueryInterface.
    if (Deferral::anyPending() && !implementation<Sink>(sink)) callOut.emplace();
    DISPPARAMS parameters{packed.data(), nullptr, static_cast<UINT>(packed.size()), 0};
    Variant ignored;
    sink->Invoke(event, IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_METHOD, &parameters, &ignored, nullptr,
                 nullptr);
}

void store(CONNECTDATA* out, Advised connection) { *out = {connection.sink.detach(), connection.cookie}; }

std::vector<Advised> snapshot(const std::map<DWORD, Ptr<IDispatch>>& sinks) {
    std::vector<Advised> copy;
    copy.reserve(sinks.size());
    for (const auto& [cookie, sink] : sinks) copy.push_back({cookie, sink});
    return copy;
}

template <class Item>
Cursor<Item> over(std::vector<Item> items) {
    // The position is captured by value: a copy made after two of three items goes on with the
    // third, whatever the first cursor does.
    return [items = std::move(items), next = std::size_t{0}]() mutable {
        return next < items.size() ? std::optional(items[next++]) : std::nullopt;
    };
}

}  // namespace

HRESULT EventSource::EnumConnectionPoints(IEnumConnectionPoints** out) {
    using Item = Ptr<IConnectionPoint>;
    return answer(out, [&] {
        return make<Enumerator<IEnumConnectionPoints, IConnectionPoint*, Item>>(over<Item>({&point_}));
    });
}

HRESULT EventSource::FindConnectionPoint(REFIID events, IConnectionPoint** out) {
    if (out) *out = nullptr;
    return answer(out, [&] {
        require(events == point_.events, CONNECT_E_NOCONNECTION);
        return &point_;
    });
}

void EventSource::firePacked(DISPID event, std::span<Variant> packed) {
    const Ptr<IConnectionPointContainer> alive = this;
    // If sink 1 of 1, 2 and 3 drops 2 and adds 4, only 3 is still called. Cookies are not reused,
    // so the map test cannot take a new sink for an old one.
    for (const auto& [cookie, sink] : snapshot(point_.sinks)) {
        if (point_.sinks.contains(cookie)) notify(sink, event, packed);
    }
}

HRESULT EventSource::Point::QueryInterface(REFIID id, void** out) {
    if (!out) return E_POINTER;
    *out = id == IID_IUnknown || id == IID_IConnectionPoint ? Ptr<IConnectionPoint>(this).detach() : nullptr;
    return *out ? S_OK : E_NOINTERFACE;
}

HRESULT EventSource::Point::GetConnectionInterface(IID* out) {
    if (!out) return E_POINTER;
    *out = events;
    return S_OK;
}

HRESULT EventSource::Point::GetConnectionPointContainer(IConnectionPointContainer** out) {
    return answer(out, [&] { return &source; });
}

HRESULT EventSource::Point::Advise(IUnknown* sink, DWORD* cookie) {
    return guard([&] {
        require(sink && cookie, E_POINTER);
        *cookie = 0;
        Ptr<IDispatch> dispatch;
        require(SUCCEEDED(sink->QueryInterface(events, dispatch.putVoid())), CONNECT_E_CANNOTCONNECT);
        require(lastCookie != MAXDWORD, CONNECT_E_ADVISELIMIT);
        // Cookies start at 1, and the limit above keeps them from wrapping. The counter moves only
        // after the insertion, so a failed one uses up no cookie.
        sinks.emplace(lastCookie + 1, std::move(dispatch));
        *cookie = ++lastCookie;
    });
}

HRESULT EventSource::Point::Unadvise(DWORD cookie) {
    // The sink is released once it is out of the map: its destructor may come back here.
    return sinks.extract(cookie).empty() ? CONNECT_E_NOCONNECTION : S_OK;
}

HRESULT EventSource::Point::EnumConnections(IEnumConnections** out) {
    return answer(
        out, [&] { return make<Enumerator<IEnumConnections, CONNECTDATA, Advised>>(over(snapshot(sinks))); });
}

Variant Event::argument(UINT index) const {
    require(index < parameters_.cArgs, DISP_E_BADPARAMCOUNT);
    // Arguments arrive last first: of three, index 0 reads rgvarg[2].
    return Variant::valueOf(parameters_.rgvarg[parameters_.cArgs - 1 - index]);
}

class Sink final : public Object<Sink, detail::Plain<IDispatch>, NoErrorInfo> {
public:
    Sink(const IID& events, IUnknown* listener, EventHandler handler)
        : events_(events), listener_(listener), handler_(std::move(handler)) {}

    void silence() noexcept { silenced_ = true; }

    STDMETHODIMP GetTypeInfoCount(UINT* count) override {
        return answer(count, [] { return 0; });
    }
    STDMETHODIMP GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
    STDMETHODIMP GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override { return E_NOTIMPL; }
    STDMETHODIMP Invoke(DISPID event, REFIID, LCID, WORD, DISPPARAMS* parameters, VARIANT*, EXCEPINFO*,
                        UINT*) override {
        return guard([&] {
            // Keeps the handler and the listener alive when the handler disconnects.
            const Ptr<Sink> alive = this;
            // Event keeps a reference to its parameters, so this empty set must outlive the
            // handler's call.
            const DISPPARAMS none{};
            if (!silenced_) handler_(Event(event, parameters ? *parameters : none));
        });
    }

private:
    void* findInterface(REFIID id) noexcept override {
        // Advise asks for the event interface by its own id and must get this IDispatch.
        return Object::findInterface(id == events_ ? IID_IDispatch : id);
    }

    IID events_;
    Ptr<IUnknown> listener_;
    EventHandler handler_;
    bool silenced_ = false;
};

Connection::Connection() noexcept = default;

// Members are set in declaration order, since Advise needs the point and the sink. If a step
// throws, the destructor does not run and nothing is unadvised.
Connection::Connection(IUnknown* source, const IID& events, IUnknown* listener, EventHandler handler)
    : point_(get(source, &IConnectionPointContainer::FindConnectionPoint, events)),
      sink_(make<Sink>(events, listener, std::move(handler))),
      cookie_(get(point_, &IConnectionPoint::Advise, sink_)) {}

Connection::Connection(Connection&& other) noexcept = default;

Connection& Connection::operator=(Connection other) noexcept {
    std::swap(point_, other.point_);
    std::swap(sink_, other.sink_);
    std::swap(cookie_, other.cookie_);
    return *this;
}

Connection::~Connection() { end(); }

HRESULT Connection::end() noexcept {
    if (!point_) return CONNECT_E_NOCONNECTION;
    // This object is emptied before the call out, so a call that comes back finds no connection.
    Connection ending = std::exchange(*this, {});
    ending.sink_->silence();
    // The sink is silent by now, so a firing that already copied it cannot reach the handler.
    // Clearing the point makes the destructor of ending return at once and not unadvise again.
    return std::exchange(ending.point_, nullptr)->Unadvise(ending.cookie_);
}

}  // namespace com
