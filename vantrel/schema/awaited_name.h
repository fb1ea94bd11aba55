// Waiting for the model to announce one name. All who wait share one connection to the model, so an
// announcement costs only what waits for that very name.
#pragma once

#include <functional>
#include <memory>

#include "vantrel/foundation/xml.h"

namespace vantrel {

// What the model announces, each by a member of _IModelEvents.
enum class Announcement { elementDefinition, simpleType, complexType };

// Waits for as long as it lives. Those who wait for one name are told in the order they came.
class AwaitedName {
public:
    AwaitedName(const Ptr<IModel>& model, Announcement announcement, xml::Name name,
                std::function<void()> announced);
    AwaitedName(const AwaitedName&) = delete;
    AwaitedName& operator=(const AwaitedName&) = delete;
    ~AwaitedName();

private:
    class Listener;

    struct Key {
        Announcement announcement;
        xml::Name name;
        std::uint64_t arrival;

        auto operator<=>(const Key&) const = default;  // NOLINT(modernize-use-nullptr): a false alarm
    };

    std::shared_ptr<Listener> listener_;
    Key key_;
};

}  // namespace vantrel
