#include "vantrel/documents/id_index.h"

#include "vantrel/documents/dom.h"
#include "vantrel/foundation/conversions.h"

namespace vantrel {
namespace {

const xml::SystemAttribute& idName = xml::qor::id;
const xml::SystemAttribute& gidName = xml::qor::gid;
constexpr std::uint32_t temporaryBit = 0x8000'0000;

// A counter stops on its last value without giving it, so that "used up" can be saved and read again.
constexpr std::uint32_t lastId = 0x7FFF'FFFF;
constexpr std::uint16_t lastGID = 0xFFFF;

template <class Counter>
Counter take(Counter& counter, Counter last) {
    require(counter < last, HRESULT_FROM_WIN32(ERROR_ARITHMETIC_OVERFLOW));
    return counter++;
}

template <class Counter>
void movePast(Counter& counter, Counter value, Counter last) {
    if (value >= counter) counter = value < last ? value + 1 : last;
}

// 0 when the attribute is missing or unreadable.
template <class Name>
std::uint32_t hexAttribute(const xml::Element& element, const Name& name) {
    const std::optional<std::wstring> text = element.optionalAttribute(name);
    return text ? parseHex(*text) : 0;
}

}  // namespace

void IdIndex::indexIds(const xml::Element& meta) {
    require(meta && byId_.empty() && byGID_.empty(), E_UNEXPECTED);
    readCounters(meta);
    // Only once every stored id is known can the new ones follow them.
    for (const xml::Element& element : registerStoredIds(meta)) assignNewId(element, false);
    registerStoredGIDs();
    storeCounters(meta);
    meta.setAttribute(L"subsiteGID", formatHex4(subsiteGID_));
}

void IdIndex::readCounters(const xml::Element& meta) {
    const std::uint32_t storedId = hexAttribute(meta, L"maxid");
    maxId_ = storedId == 0 || storedId > lastId ? 1 : storedId;
    maxGID_ = std::max<std::uint16_t>(hexAttribute(meta, L"maxgid"), 1);
    subsiteGID_ = meta.hasAttribute(L"subsiteGID") ? hexAttribute(meta, L"subsiteGID") : 1;
}

void IdIndex::storeCounters(const xml::Element& meta) const {
    meta.setAttribute(L"maxid", formatHex8(maxId_));
    meta.setAttribute(L"maxgid", formatHex4(maxGID_));
}

// One walk over every element: a selection of those with an id and another of those without would cost more.
std::vector<xml::Element> IdIndex::registerStoredIds(const xml::Element& meta) {
    const xml::Element root = meta.parentElement();
    std::vector<xml::Element> elements = xml::Node(dom_).select(L"/descendant::*");
    byId_.reserve(elements.size());
    std::vector<xml::Element> unnumbered;
    for (std::size_t index = 0; index < elements.size(); ++index) {
        xml::Element& element = elements[index];
        const std::optional<Bstr> stored = element.namespacedAttribute(idName);
        const std::uint32_t id = stored ? parseHex(stored->view()) : 0;
        if (id & temporaryBit && element != root && element != meta) {
            // Its descendants come next in the walk, and go with it.
            index += element.select(L".//*").size();
            element.detach();
        } else if (id != 0 && id <= lastId && byId_.try_emplace(id, std::move(element)).second) {
            movePast(maxId_, id, lastId);
        } else {
            if (stored) element.removeAttribute(idName);
            unnumbered.push_back(std::move(element));
        }
    }
    return unnumbered;
}

void IdIndex::registerStoredGIDs() {
    for (const xml::Element& element : xml::Node(dom_).select(L"//*[@qor:gid]")) {
        const std::uint32_t gid = hexAttribute(element, gidName);
        if (!byGID_.try_emplace(gid, element).second) {
            element.removeAttribute(gidName);
        } else if (HIWORD(gid) == subsiteGID_) {
            movePast(maxGID_, LOWORD(gid), lastGID);
        }
    }
}

std::uint32_t IdIndex::takeId(bool temporary) {
    return temporary ? take(nextTempId_, lastId) | temporaryBit : take(maxId_, lastId);
}

void IdIndex::label(const xml::Element& element, const xml::SystemAttribute& attribute, std::uint32_t value,
                    Elements& elements) {
    setAttributeInNamespace(dom_, element, attribute.qualifiedName, ns::system, formatHex8(value));
    elements.insert_or_assign(value, element);
}

void IdIndex::assignNewId(const xml::Element& element, bool temporary) {
    label(element, idName, takeId(temporary), byId_);
}

void IdIndex::renumber(const xml::Element& top) {
    const auto renew = [&](const xml::Element& element) {
        const std::uint32_t id = takeId(false);
        element.removeAttribute(idName);
        label(element, idName, id, byId_);
    };
    renew(top);
    for (const xml::Element& element : top.select(L".//*")) renew(element);
}

std::wstring IdIndex::gidOf(const xml::Element& element) {
    if (std::optional<std::wstring> stored = element.optionalAttribute(gidName)) return *stored;
    const std::uint32_t gid = std::uint32_t{subsiteGID_} << 16 | take(maxGID_, lastGID);
    label(element, gidName, gid, byGID_);
    return formatHex8(gid);
}

void IdIndex::remapGIDs(const xml::Element& top) {
    const auto remap = [&](const xml::Element& element) {
        if (const auto gid = element.optionalAttribute(gidName)) {
            byGID_.insert_or_assign(parseHex(*gid), element);
        }
    };
    remap(top);
    for (const xml::Element& element : top.select(L".//*")) remap(element);
}

void IdIndex::forgetTemporary(const xml::Element& element) {
    const std::uint32_t id = hexAttribute(element, idName);
    if (!(id & temporaryBit)) return;
    // A copy of an element carries its id without being registered under it.
    if (const auto found = byId_.find(id); found != byId_.end() && found->second == element)
        byId_.erase(found);
}

xml::Element IdIndex::find(const Elements& elements, std::wstring_view key) {
    const auto found = elements.find(parseHex(key));
    return found == elements.end() ? nullptr : found->second;
}

}  // namespace vantrel
