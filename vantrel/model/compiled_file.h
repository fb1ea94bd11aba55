// The life that components and themes share: read from a file, compiled, compiled again when the file is
// newer, moved off the file's DOM, destroyed.
#pragma once

#include <memory>

#include "vantrel/foundation/xml.h"

namespace vantrel {

class CompiledContent;

enum class FileEvent { beforeUncompiled, compiled, outOfDate };

// The members of _IComponentEvents or of _IThemeEvents, which differ only in their names and senders.
template <class EventInterface, class File>
struct FileEvents {
    using Interface = EventInterface;
    using Member = com::EventMember<EventInterface, File*>;

    constexpr const Member& operator[](FileEvent event) const {
        return event == FileEvent::beforeUncompiled ? beforeUncompiled
               : event == FileEvent::compiled       ? compiled
                                                    : outOfDate;
    }

    Member beforeUncompiled;
    Member compiled;
    Member outOfDate;
};

inline constexpr FileEvents<_IComponentEvents, IComponent> componentEvents{
    .beforeUncompiled = ComponentEvents::onBeforeComponentUncompiled,
    .compiled = ComponentEvents::onComponentCompiled,
    .outOfDate = ComponentEvents::onComponentOutOfDate};
inline constexpr FileEvents<_IThemeEvents, ITheme> themeEvents{
    .beforeUncompiled = ThemeEvents::onBeforeThemeUncompiled,
    .compiled = ThemeEvents::onThemeLoaded,
    .outOfDate = ThemeEvents::onThemeOutOfDate};

// The host runs in the middle of nearly every step, and may call anything from there. While the content is
// being replaced, `update` leaves it alone, `load` and `releaseXMLDOM` are refused, and `destroy` takes
// effect at once and ends the work under way.
class CompiledFile {
public:
    // These three are E_UNEXPECTED unless the file is compiled.
    std::shared_ptr<CompiledContent> compiled() const;
    Ptr<IQorDocument> sourceDocument() const;
    Ptr<IModel> owningModel() const;

protected:
    explicit CompiledFile(std::wstring_view kind) : kind_(kind) {}
    ~CompiledFile() = default;

    bool isCompiled() const noexcept { return content_ != nullptr; }

    // A file that cannot be read is no failure: it leaves 0 in `wasRead`.
    void loadFile(const std::wstring& path, IModel* model, LONG* wasRead);
    void updateFile(bool realize);
    void releaseFileDom();
    void destroyFile();

private:
    virtual std::shared_ptr<CompiledContent> newContent() = 0;
    virtual void readElement(const xml::Element& element) = 0;
    virtual void resetHolders() = 0;
    virtual void announce(FileEvent event) = 0;

    void readDocument(const std::wstring& path, LONG* wasRead);
    void returnDocument();
    double lastModified() const;

    void compile();
    void build(const std::shared_ptr<CompiledContent>& content);
    void recompileIfStale();
    void reportRecompile(double modified);
    void uncompile();

    const std::wstring_view kind_;
    Ptr<IModel> model_;
    Ptr<IDocManager> manager_;
    Ptr<IQorDocument> document_;
    com::Connection documentChanges_;
    // Shared with the step that is working on it, which may outlast a `destroy`.
    std::shared_ptr<CompiledContent> content_;
    double lastCompiled_ = 0;
    bool busy_ = false;
    // The listeners have been told that the content is about to go.
    bool withdrawn_ = false;
    bool domReleased_ = false;
};

}  // namespace vantrel
