#include "tests/vantrel/support/recording_host.h"

#include <set>

#include "vantrel/foundation/xml.h"

namespace vantrel {
namespace {

Variant copyElement(const Arguments& arguments) {
    const xml::Element copy = xml::Element(arguments.at(1).toObject<IXMLDOMElement>()).clone(true);
    // Passing through a node of the target makes the copy the target's.
    xml::Node(get(arguments.at(0).toObject(), &IXMLDOMDocument::createDocumentFragment)).append(copy);
    copy.detach();
    return copy;
}

// A copy, since what is found may replace itself when it runs.
template <class Map>
typename Map::mapped_type find(const Map& map, const typename Map::key_type& key) {
    const auto found = map.find(key);
    return found == map.end() ? nullptr : found->second;
}

}  // namespace

struct RecordingHost::State : std::enable_shared_from_this<State> {
    struct Hooks {
        std::map<std::wstring, Handler> replacements;
        std::map<std::wstring, std::function<void()>> byMember;
        std::map<std::size_t, std::function<void()>> byNumber;
        std::map<std::wstring, std::function<void(const Ptr<IDispatch>&)>> byEvent;
    };

    Variant receive(const std::wstring& member, const Arguments& arguments, const Handler& usual) {
        calls.push_back({member, arguments});
        if (const auto action = find(hooks.byNumber, ++callCount)) action();
        if (const auto action = find(hooks.byMember, member)) action();
        const Handler replacement = find(hooks.replacements, member);
        return replacement ? replacement(arguments) : usual(arguments);
    }

    Ptr<IDispatch> objectWith(std::set<std::wstring> members) {
        return makeScriptObject([self = shared_from_this(), members = std::move(members)](
                                    const std::wstring& member, WORD flags, const Arguments& arguments) {
            require(members.contains(member), DISP_E_MEMBERNOTFOUND);
            require(flags == (member == L"dialogs" ? DISPATCH_PROPERTYGET : DISPATCH_METHOD),
                    DISP_E_MEMBERNOTFOUND);
            return self->receive(member, arguments,
                                 [&](const Arguments&) { return self->usual(member, arguments); });
        });
    }

    Variant usual(const std::wstring& member, const Arguments& arguments) {
        if (member == L"dialogs") return objectWith({L"alert"});
        if (member == L"Album") return objectWith({});
        if (member == L"copyElement") return copyElement(arguments);
        if (member == L"createEventObject") return makeEvent(arguments.at(0));
        if (member == L"fireEvent") return fire(arguments.at(0).toObject());
        if (member == L"isValidZoneName") return true;
        if (member == L"evaluateModelDynValue") return arguments.at(0);
        if (member == L"getDefaultTheme" || member == L"getAccessoryDefaultValue") return arguments.back();
        return {};
    }

    Ptr<IDispatch> makeEvent(const Variant& name) {
        return makeScriptObject(
            [self = shared_from_this(), name, properties = std::map<std::wstring, Variant>()](
                const std::wstring& property, WORD flags, const Arguments& arguments) mutable {
                if (property == L"type") return name;
                return self->receive(L"event." + property, arguments, [&](const Arguments&) {
                    if (flags != DISPATCH_PROPERTYGET) properties[property] = arguments.at(0);
                    return properties[property];
                });
            });
    }

    bool fire(const Ptr<IDispatch>& event) {
        events.push_back(com::getProperty(event, L"type").toString().str());
        if (const auto handler = find(hooks.byEvent, events.back())) handler(event);
        return true;
    }

    Hooks hooks;
    std::vector<Call> calls;
    std::vector<std::wstring> events;
    std::size_t callCount = 0;
};

RecordingHost::RecordingHost() : state_(std::make_shared<State>()) {}

RecordingHost::~RecordingHost() {
    restore();
    clear();
}

Ptr<IDispatch> RecordingHost::context() const {
    return state_->objectWith({L"dialogs", L"realizeSimpleType", L"copyElement", L"createEventObject",
                               L"fireEvent", L"modifyNode", L"evaluateModelDynValue", L"isValidZoneName",
                               L"getDefaultTheme", L"getAccessoryDefaultValue", L"documentUsesComponent",
                               L"onError", L"onAccessoryValueChange"});
}

Ptr<IDispatch> RecordingHost::factory() const { return state_->objectWith({L"Album"}); }
Ptr<IDispatch> RecordingHost::console() const { return state_->objectWith({L"dump"}); }

void RecordingHost::on(const std::wstring& member, Handler handler) {
    state_->hooks.replacements[member] = std::move(handler);
}

void RecordingHost::answers(const std::wstring& member, const Variant& value) {
    on(member, [value](const Arguments&) { return value; });
}

void RecordingHost::fails(const std::wstring& member, HRESULT code) {
    on(member, [code](const Arguments&) -> Variant { com::fail(code); });
}

void RecordingHost::during(const std::wstring& member, std::function<void()> action) {
    state_->hooks.byMember[member] = std::move(action);
}

void RecordingHost::onEvent(const std::wstring& name, std::function<void(const Ptr<IDispatch>&)> handler) {
    state_->hooks.byEvent[name] = std::move(handler);
}

void RecordingHost::duringCall(std::size_t n, std::function<void()> action) {
    state_->hooks.byNumber[state_->callCount + n] = std::move(action);
}

void RecordingHost::failCall(std::size_t n, HRESULT code) {
    duringCall(n, [code] { com::fail(code); });
}

void RecordingHost::restore() { std::exchange(state_->hooks, {}); }

const std::vector<RecordingHost::Call>& RecordingHost::calls() const { return state_->calls; }
const std::vector<std::wstring>& RecordingHost::events() const { return state_->events; }

std::vector<Arguments> RecordingHost::callsOf(std::wstring_view member) const {
    std::vector<Arguments> found;
    for (const Call& made : calls()) {
        if (made.member == member) found.push_back(made.arguments);
    }
    return found;
}

std::vector<std::wstring> RecordingHost::textsOf(std::wstring_view member) const {
    std::vector<std::wstring> texts;
    for (const Arguments& arguments : callsOf(member)) texts.push_back(arguments.at(0).toString().str());
    return texts;
}

void RecordingHost::clear() {
    std::exchange(state_->calls, {});
    state_->events.clear();
}

}  // namespace vantrel
