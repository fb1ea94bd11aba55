// The life of a simple type, complex type or element definition. It keeps its element and resolves on the
// first read; from then on it listens to its base, or to the model while the base is missing. When either
// reports, it fires its own change event and then forgets its resolution, so a change runs down every chain.
//
// Chains may be of any length: past a few levels, both resolving and changing go on in a loop.
#pragma once

#include "vantrel/schema/awaited_name.h"

namespace vantrel {

// What the objects of one family fire before they change and before they end, and which announcement of the
// model brings a new one.
template <class EventInterface, class SenderInterface>
struct FamilyEvents {
    using Interface = EventInterface;
    using Sender = SenderInterface;
    using Member = com::EventMember<EventInterface, Sender*>;

    Member change;
    Member destroy;
    Announcement announcement;
};

class BaseFollower : public com::EventSource {
public:
    void requireLoaded() const { require(loaded_, E_UNEXPECTED); }

    // A failure is thrown once; later reads see what was built. So does a read that comes back while the
    // object resolves, which is what ends a cycle of bases.
    void realize();

    // Null once released.
    const xml::Element& sourceElement() const noexcept { return element_; }
    const std::wstring& name() const;

    // Whole getters, which do not resolve.
    HRESULT answerName(BSTR* out) const noexcept;
    HRESULT answerBaseName(BSTR* out) const noexcept;
    HRESULT answerBasedOnNamespace(VARIANT* out) const noexcept;

    // The whole of `releaseXMLDOM` and of `destroy`. An object that follows a base lives until it gets one of
    // the two.
    HRESULT answerReleaseXMLDOM(const std::function<void()>& releaseParts = {}) noexcept;
    HRESULT answerDestroy() noexcept;
    // For the destructor of an object whose listeners must hear of its end in any case.
    void destroyOnce() noexcept;

protected:
    enum class Moment { change, destroy };

    BaseFollower(const IID& events, Announcement announcement)
        : EventSource(events), events_(events), announcement_(announcement) {}
    ~BaseFollower() = default;

    void requireUnloaded() const { require(!loaded_, E_UNEXPECTED); }
    // The object is loaded from here on, whatever fails afterwards.
    void keepSource(xml::Element element, Ptr<IModel> model);
    void readBasedOn(const Bstr& attribute, const Ptr<IQorDocument>& document, const Bstr& defaultNamespace);

    const Ptr<IModel>& owningModel() const noexcept { return model_; }
    void stopFollowing() noexcept { std::exchange(link_, {}); }

    // Null when the model has nothing of that name.
    virtual Ptr<BaseFollower> findBase(const xml::Name& name) = 0;
    virtual void resetValues() = 0;
    // The base is one that findBase gave, or null; it may not be resolved yet.
    virtual void readValues(const xml::Element& element, BaseFollower* base) = 0;
    // Runs in place of readValues when the base could not be had.
    virtual void readValuesAfterFailure(const xml::Element&) {}
    virtual void destroyParts() {}
    // Fires the family's event for the moment.
    virtual void fireFamilyEvent(Moment moment) = 0;

private:
    struct Link {
        Ptr<BaseFollower> follower;
        Ptr<BaseFollower> base;
        com::Connection toBase;
        std::unique_ptr<AwaitedName> toModel;
    };
    class Resolution;

    // Without its element an object keeps what it has, even if a change was under way when it let go.
    bool needsResolving() const noexcept { return element_ && !resolved_ && !resolving_; }
    void resolve();
    Ptr<BaseFollower> adviseBase();

    void onBaseChange();
    void announce(Moment moment);
    void tellLatecomers();

    const IID& events_;
    const Announcement announcement_;
    xml::Element element_;
    Ptr<IModel> model_;
    std::wstring name_;
    xml::Name basedOn_;
    Link link_;
    // They began to follow while an event of this object was under way, and so did not hear it.
    std::vector<Ptr<BaseFollower>> latecomers_;
    bool loaded_ = false;
    bool resolved_ = false;
    bool resolving_ = false;
    bool announcing_ = false;
    bool telling_ = false;
    bool destroyed_ = false;
};

}  // namespace vantrel
