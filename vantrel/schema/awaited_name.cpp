#include "vantrel/schema/awaited_name.h"

#include <map>

namespace vantrel {
namespace {

std::uint64_t lastArrival = 0;

using ModelEvent = com::EventOf<_IModelEvents>;

}  // namespace

class AwaitedName::Listener : public std::enable_shared_from_this<Listener> {
public:
    // There is one model but for tests, so remembering the latest listener is enough to share it.
    static std::shared_ptr<Listener> of(const Ptr<IModel>& model) {
        if (latest_ && latest_->model_ == model) return latest_->shared_from_this();
        return std::make_shared<Listener>(model);
    }

    explicit Listener(const Ptr<IModel>& model)
        : model_(model),
          connection_(com::listen<_IModelEvents>(model, [this](const ModelEvent& event) { tell(event); })) {
        latest_ = this;
    }
    ~Listener() {
        if (latest_ == this) latest_ = nullptr;
    }

    std::map<Key, std::function<void()>> waiting;

private:
    void tell(const ModelEvent& event) {
        const auto told = [this](Announcement announcement) {
            return [this, announcement](const Bstr& nspace, const Bstr& baseName, const auto&) {
                tell(announcement, {nspace.str(), baseName.str()});
            };
        };
        event.on(ModelEvents::onNewElementDefinition, told(Announcement::elementDefinition));
        event.on(ModelEvents::onNewSimpleType, told(Announcement::simpleType));
        event.on(ModelEvents::onNewComplexType, told(Announcement::complexType));
    }

    void tell(Announcement announcement, xml::Name name) {
        const std::shared_ptr<Listener> alive = shared_from_this();
        const Key last{announcement, std::move(name), lastArrival};
        Key told = last;
        told.arrival = 0;
        // Whoever is told may end any wait and start new ones, which this announcement is not for.
        for (auto next = waiting.upper_bound(told); next != waiting.end() && next->first <= last;
             next = waiting.upper_bound(told)) {
            told.arrival = next->first.arrival;
            // One waiter's failure is its own: the others are told all the same.
            ignoreFailure([&] { std::function(next->second)(); });
        }
    }

    static inline Listener* latest_ = nullptr;

    Ptr<IModel> model_;
    com::Connection connection_;
};

AwaitedName::AwaitedName(const Ptr<IModel>& model, Announcement announcement, xml::Name name,
                         std::function<void()> announced)
    : listener_(Listener::of(model)), key_{announcement, std::move(name), ++lastArrival} {
    listener_->waiting.emplace(key_, std::move(announced));
}

AwaitedName::~AwaitedName() { listener_->waiting.erase(key_); }

}  // namespace vantrel
