#pragma once

#include <map>
#include <set>

#include "vantrel/foundation/collections.h"
#include "vantrel/foundation/dispatch_maps.h"
#include "vantrel/foundation/xml.h"

namespace vantrel {

class CompiledFile;

// One row of a file's vocabulary. An element without a reader is a container, and may hold anything.
template <class Content>
struct Term {
    std::wstring_view namespaceURI;
    std::wstring_view baseName;
    void (Content::*read)(const xml::Element&) = nullptr;
};

// What one compile has made of a file, as far as component files and theme files agree.
class CompiledContent {
public:
    virtual ~CompiledContent() = default;

    virtual void readRoot(const xml::Element& root);
    // Makes every lazy object resolve itself.
    virtual void realize() = 0;
    // Lets go of the elements of the file; what must be kept is copied into the temporary document.
    virtual void releaseElements(const Ptr<IQorDocument>& temporary) = 0;
    // Destroys the objects that listen to others, and empties the collections that outlive a compile.
    // May be called again, also from within itself.
    virtual void discard() = 0;

    Ptr<IAccessory> findAccessory(std::wstring_view baseName) const;
    // What the paths in the file are relative to.
    std::wstring ownerPath() const { return directory + L'\\'; }

    std::wstring name;
    std::wstring title;
    std::wstring comment;
    std::wstring version;
    std::wstring owner;
    std::wstring kernelVersion;
    // As it was at the compile, since that is the key under which the model has filed everything.
    std::wstring namespaceURI;
    // Without a trailing backslash.
    std::wstring directory;
    bool exposed = true;
    std::set<std::wstring, std::less<>> types;

protected:
    explicit CompiledContent(const CompiledFile& file) : file_(file) {}

    static std::wstring attributeOr(const xml::Element& element, const Bstr& attribute,
                                    const wchar_t* fallback);

    void readType(const xml::Element& element);
    void readAccessory(const xml::Element& element);

    // Each replaces an earlier one of its name.
    void addPage(NamedObjectSet& pages, const xml::Element& element) const;
    void addCopySample(NamedObjectSet& samples, const xml::Element& element) const;
    void addCopyOperation(NamedObjectSet& operations, const xml::Element& element) const;
    // With a null format the group has its own.
    void addAccessoryGroup(ObjectList& groups, const xml::Element& element, const Bstr& forcedFormat) const;

    void realizeAccessories();
    void releaseAccessoryElements();
    void destroyAccessories();

    const CompiledFile& file_;

private:
    template <class Action>
    void forEachAccessory(Action action);

    std::map<std::wstring, Ptr<IAccessory>, std::less<>> accessories_;
};

// Calls a method on each item of a list or set.
template <class Collection, class Method, class... Arguments>
void callOnEach(const Ptr<Collection>& collection, Method method, const Arguments&... arguments) {
    for (const Ptr<IDispatch>& item : itemsOf(collection)) call(item, method, arguments...);
}

}  // namespace vantrel
