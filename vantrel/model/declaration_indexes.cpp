/*
 * Keeps the indexes of themes and wizards, and adds to the caller's Withdrawal the step that
 * undoes each addition. Those steps capture the index itself, so it must outlive them.
 */
#include "vantrel/model/declaration_indexes.h"

#include "vantrel/foundation/identity.h"

namespace vantrel {

Ptr<NamedObjectSet> ThemeIndex::ofFormat(std::wstring_view format) const {
    return com::implementation<NamedObjectSet>(formats_->find(format));
}

Ptr<ITheme> ThemeIndex::find(std::wstring_view format, std::wstring_view name) const {
    const Ptr<NamedObjectSet> themes = ofFormat(format);
    return themes ? themes->find<ITheme>(name) : nullptr;
}

void ThemeIndex::add(const Bstr& format, const Bstr& name, const Ptr<ITheme>& added, Withdrawal& withdrawal) {
    if (!ofFormat(format)) formats_->set(format, make<NamedObjectSet>());
    const Ptr<NamedObjectSet> themes = ofFormat(format);
    themes->set(name, added);
    withdrawal.add([this, format, name, added, themes] {
        // A theme that has since replaced this one under the name stays.
        themes->eraseIfHolds(name, added);
        if (themes->empty()) formats_->eraseIfHolds(format, themes);
    });
}

bool WizardIndex::Candidate::operator<(const Candidate& other) const noexcept {
    // Identity breaks ties; without it the set would take two wizards of equal priority for one
    // and drop the second.
    return priority != other.priority ? priority > other.priority : lessByComIdentity()(object, other.object);
}

void WizardIndex::add(const Ptr<IWizard>& added, Withdrawal& withdrawal) {
    const std::wstring name = get(added, &IWizard::get_name).str();
    const Candidate candidate{get(added, &IWizard::get_priority), added};
    const auto [place, isFirst] = byName_.try_emplace(name, Rivals{.active = candidate});
    Rivals& rivals = place->second;
    if (!isFirst) {
        // On equal priority the earlier one stays active. If 9 joins an active 5, then 5 is
        // shadowed, and it returns when 9 is removed.
        const bool wins = candidate.priority > rivals.active.priority;
        rivals.shadowed.insert(wins ? std::exchange(rivals.active, candidate) : candidate);
    }
    active_->set(name, rivals.active.object);
    withdrawal.add([this, name, candidate] { remove(name, candidate); });
}

void WizardIndex::remove(const std::wstring& name, const Candidate& removed) {
    Rivals& rivals = byName_.at(name);
    if (rivals.active.object != removed.object) {
        rivals.shadowed.erase(removed);
    } else if (rivals.shadowed.empty()) {
        byName_.erase(name);
        active_->erase(name);
    } else {
        // The set is ordered best first, so its first entry is the successor.
        rivals.active = rivals.shadowed.extract(rivals.shadowed.begin()).value();
        active_->set(name, rivals.active.object);
    }
}

}  // namespace vantrel
