#include "vantrel/schema/base_follower.h"

#include <deque>

#include "vantrel/foundation/conversions.h"
#include "vantrel/foundation/model_access.h"

namespace vantrel {
namespace {

// Up to here a chain is walked by nested calls, which decides what the members of a cycle see of each other
// and in which order listeners hear a change. It fits the stack that com::requireStack() keeps in reserve.
constexpr int maxNesting = 16;
int resolutionNesting = 0;
int changeNesting = 0;

// The objects whose change the innermost call announces.
std::deque<Ptr<BaseFollower>>* currentWave = nullptr;

// A host handler can change the base in the middle of a resolution, and could do so every time.
constexpr int maxAttempts = 8;

}  // namespace

// One object's resolution, in the two halves between which its base may resolve.
class BaseFollower::Resolution {
public:
    explicit Resolution(BaseFollower& object) noexcept : object_(&object), element_(object.element_) {
        object_->resolved_ = object_->resolving_ = true;
    }
    Resolution(const Resolution&) = delete;
    Resolution& operator=(const Resolution&) = delete;
    ~Resolution() { object_->resolving_ = false; }

    HRESULT begin() noexcept {
        return guard([&] {
            object_->resetValues();
            base_ = object_->adviseBase();
        });
    }

    BaseFollower* unresolvedBase() const noexcept {
        return base_ && base_->needsResolving() ? base_.get() : nullptr;
    }

    HRESULT finish(HRESULT outcome) noexcept {
        if (SUCCEEDED(outcome)) return guard([&] { object_->readValues(element_, base_.get()); });
        // The outcome is already the failure to report.
        ignoreFailure([&] { object_->readValuesAfterFailure(element_); });
        return outcome;
    }

private:
    Ptr<BaseFollower> object_;
    xml::Element element_;
    Ptr<BaseFollower> base_;
};

void BaseFollower::keepSource(xml::Element element, Ptr<IModel> model) {
    name_ = element.attribute(L"name");
    element_ = std::move(element);
    model_ = std::move(model);
    loaded_ = true;
    destroyed_ = false;
}

void BaseFollower::readBasedOn(const Bstr& attribute, const Ptr<IQorDocument>& document,
                               const Bstr& defaultNamespace) {
    const std::wstring prefixedName = element_.attribute(attribute);
    if (!prefixedName.empty()) basedOn_ = splitElementName(document, prefixedName, defaultNamespace);
}

const std::wstring& BaseFollower::name() const {
    requireLoaded();
    return name_;
}

HRESULT BaseFollower::answerName(BSTR* out) const noexcept {
    return answer(out, [&]() -> const std::wstring& { return name(); });
}

HRESULT BaseFollower::answerBaseName(BSTR* out) const noexcept {
    return answer(out, [&] { return baseNameOf(name()); });
}

HRESULT BaseFollower::answerBasedOnNamespace(VARIANT* out) const noexcept {
    return answer(out, [&] {
        requireLoaded();
        return basedOn_.namespaceURI.empty() ? Variant::null() : Variant(basedOn_.namespaceURI);
    });
}

void BaseFollower::realize() {
    requireLoaded();
    for (int attempt = 0; needsResolving(); ++attempt) {
        require(attempt < maxAttempts, E_ABORT);
        resolve();
    }
}

void BaseFollower::resolve() {
    // Checked only before anything has changed: running out half-way would leave half the values for good.
    if (resolutionNesting == 0) com::requireStack();
    const bool nestedTooDeep = ++resolutionNesting > maxNesting;
    const com::Finally leave([] { --resolutionNesting; });

    std::deque<Resolution> chain;
    HRESULT outcome = chain.emplace_back(*this).begin();
    while (nestedTooDeep && chain.back().unresolvedBase()) {
        outcome = chain.emplace_back(*chain.back().unresolvedBase()).begin();
    }
    for (; !chain.empty(); chain.pop_back()) outcome = chain.back().finish(outcome);
    com::check(outcome);
}

Ptr<BaseFollower> BaseFollower::adviseBase() {
    if (basedOn_.baseName.empty() || basedOn_.namespaceURI.empty()) return nullptr;
    Ptr<BaseFollower> base = findBase(basedOn_);
    // The lookup may compile a component, and so run host code that releases this object's XML.
    if (!element_) return base;

    // Nobody will tell a destroyed object to stop following, so following must not keep it alive.
    Link link{.follower = destroyed_ ? nullptr : this, .base = base};
    if (base) {
        link.toBase = {com::identity(base), events_, nullptr, [this](const com::Event&) { onBaseChange(); }};
        if (base->announcing_) base->latecomers_.emplace_back(this);
    } else {
        link.toModel =
            std::make_unique<AwaitedName>(model_, announcement_, basedOn_, [this] { onBaseChange(); });
    }
    link_ = std::move(link);
    return base;
}

void BaseFollower::onBaseChange() {
    const Ptr<BaseFollower> alive = this;
    stopFollowing();
    if (changeNesting == maxNesting) return currentWave->push_back(alive);

    std::deque<Ptr<BaseFollower>> wave{alive};
    const com::Finally settle([&, outerWave = std::exchange(currentWave, &wave)] {
        currentWave = outerWave;
        --changeNesting;
        // Listeners have read the old values up to now.
        for (const Ptr<BaseFollower>& changed : wave) changed->resolved_ = false;
        for (const Ptr<BaseFollower>& changed : wave) changed->tellLatecomers();
    });
    ++changeNesting;
    // NOLINTNEXTLINE(modernize-loop-convert): the wave grows meanwhile
    for (std::size_t index = 0; index < wave.size(); ++index) wave[index]->announce(Moment::change);
}

void BaseFollower::announce(Moment moment) {
    announcing_ = true;
    fireFamilyEvent(moment);
}

void BaseFollower::tellLatecomers() {
    announcing_ = false;
    const com::Finally done([this, before = std::exchange(telling_, true)] { telling_ = before; });
    for (const Ptr<BaseFollower>& latecomer : std::exchange(latecomers_, {})) {
        // In a cycle the change would come back to where it started, for as long as listeners keep reading.
        if (latecomer->link_.base.get() != this || latecomer->telling_) continue;
        com::requireStack();
        latecomer->onBaseChange();
    }
}

HRESULT BaseFollower::answerReleaseXMLDOM(const std::function<void()>& releaseParts) noexcept {
    return guard([&] {
        const Ptr<BaseFollower> alive = this;
        realize();
        if (!element_) return;
        stopFollowing();
        if (releaseParts) releaseParts();
        element_ = nullptr;
    });
}

HRESULT BaseFollower::answerDestroy() noexcept {
    return guard([&] {
        const Ptr<BaseFollower> alive = this;
        destroyed_ = true;
        stopFollowing();
        const HRESULT parts = guard([&] { destroyParts(); });
        announce(Moment::destroy);
        tellLatecomers();
        return parts;
    });
}

void BaseFollower::destroyOnce() noexcept {
    if (loaded_ && !destroyed_) answerDestroy();
    stopFollowing();
}

}  // namespace vantrel
