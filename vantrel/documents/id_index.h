// The ids (qor:id) and site-wide ids (qor:gid) of a document's elements. An element stays registered when it
// leaves the tree or gets another id, unless it is a generated block that its tree has thrown away.
#pragma once

#include <cstdint>
#include <memory_resource>
#include <unordered_map>

#include "vantrel/foundation/xml.h"

namespace vantrel {

class IdIndex {
public:
    explicit IdIndex(Ptr<IXMLDOMDocument> dom) : dom_(std::move(dom)) {}

    // Takes in a tree that was just read: drops its temporary elements and mends missing or repeated ids.
    void indexIds(const xml::Element& meta);
    void storeCounters(const xml::Element& meta) const;

    void assignNewId(const xml::Element& element, bool temporary);
    // New permanent ids for the element and its descendants.
    void renumber(const xml::Element& top);
    // Gives the element a GID when it has none.
    std::wstring gidOf(const xml::Element& element);
    void remapGIDs(const xml::Element& top);
    // Takes the element out when it is registered under a temporary id, so that nothing holds it any longer.
    void forgetTemporary(const xml::Element& element);

    // Null when no element is registered under the hexadecimal text.
    xml::Element findById(std::wstring_view id) const { return find(byId_, id); }
    xml::Element findByGID(std::wstring_view gid) const { return find(byGID_, gid); }

    std::uint32_t maxId() const { return maxId_; }
    std::uint16_t maxGID() const { return maxGID_; }
    std::uint16_t subsiteGID() const { return subsiteGID_; }

private:
    using Elements = std::pmr::unordered_map<std::uint32_t, xml::Element>;

    static xml::Element find(const Elements& elements, std::wstring_view key);

    void readCounters(const xml::Element& meta);
    // Returns the elements left without an id, in document order.
    std::vector<xml::Element> registerStoredIds(const xml::Element& meta);
    void registerStoredGIDs();
    std::uint32_t takeId(bool temporary);
    void label(const xml::Element& element, const xml::SystemAttribute& attribute, std::uint32_t value,
               Elements& elements);

    Ptr<IXMLDOMDocument> dom_;
    // Entries of temporary ids come and go with the generated trees.
    std::pmr::unsynchronized_pool_resource memory_;
    Elements byId_{&memory_};
    Elements byGID_{&memory_};
    // Each counter is the next value to give.
    std::uint32_t maxId_ = 1;
    std::uint32_t nextTempId_ = 1;
    std::uint16_t maxGID_ = 1;
    std::uint16_t subsiteGID_ = 1;
};

}  // namespace vantrel
