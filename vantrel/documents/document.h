// One XML file held in memory, with the state that is kept beside its DOM. The members are defined by
// subject, in the document_*.cpp files.
#pragma once

#include <memory>

#include "vantrel/documents/accessories_cache.h"
#include "vantrel/documents/file_lock.h"
#include "vantrel/documents/id_index.h"
#include "vantrel/documents/preview_directories.h"
#include "vantrel/documents/site_list.h"
#include "vantrel/documents/subsites.h"
#include "vantrel/documents/zone_map.h"
#include "vantrel/foundation/qor_object.h"

namespace vantrel {

class TocManager;

class document final
    : public QorObject<document, L"document", IQorDocument, com::Events<_IQorDocumentEvents>> {
public:
    document();
    ~document() override { reset(); }

    // Properties
    STDMETHODIMP get_Object(IXMLDOMDocument** out) override;
    STDMETHODIMP get_docId(BSTR* out) override;
    STDMETHODIMP get_path(BSTR* out) override { return ask(out, &State::path); }
    STDMETHODIMP get_url(BSTR* out) override { return ask(out, &State::url); }
    STDMETHODIMP get_meta(IXMLDOMElement** out) override { return ask(out, &State::meta); }
    STDMETHODIMP get_build(long* out) override { return ask(out, &State::build); }
    STDMETHODIMP get_namespace(VARIANT* out) override { return ask(out, &State::namespaceURI); }
    STDMETHODIMP get_namespaceURI(VARIANT* out) override { return get_namespace(out); }
    STDMETHODIMP get_lastModified(double* out) override { return ask(out, &State::lastModified); }
    STDMETHODIMP put_lastModified(double date) override;
    STDMETHODIMP get_modified(long* out) override { return ask(out, &State::modified); }
    STDMETHODIMP put_modified(long on) override { return setFlag(&State::modified, on); }
    STDMETHODIMP get_isComponent(long* out) override { return ask(out, &State::isComponent); }
    STDMETHODIMP put_isComponent(long on) override { return setFlag(&State::isComponent, on); }
    STDMETHODIMP get_isTheme(long* out) override { return ask(out, &State::isTheme); }
    STDMETHODIMP put_isTheme(long on) override { return setFlag(&State::isTheme, on); }
    STDMETHODIMP get_album(IDispatch** out) override;

    // Ids and GIDs
    STDMETHODIMP buildNewIdRec(IXMLDOMElement* element) override;
    STDMETHODIMP nodeFromID(BSTR id, VARIANT_BOOL needBeInTree, IXMLDOMElement** out) override;
    STDMETHODIMP nodeFromGID(BSTR gid, VARIANT_BOOL needBeInTree, IXMLDOMElement** out) override;
    STDMETHODIMP getElementGID(IXMLDOMElement* element, BSTR* out) override;
    STDMETHODIMP remapGIDs(IXMLDOMElement* top) override;
    STDMETHODIMP get_maxId(long* out) override;
    STDMETHODIMP get_maxGID(long* out) override;
    STDMETHODIMP get_subsiteGID(BSTR* out) override;

    // Loading
    STDMETHODIMP load(BSTR url, long* ok) override;
    STDMETHODIMP reload() override;
    STDMETHODIMP reloadFromDOM(IXMLDOMDocument* source) override;
    STDMETHODIMP initFromDOMRoot(IXMLDOMDocument* source, BSTR url) override;

    // Saving and locking
    STDMETHODIMP save(long* ok) override;
    STDMETHODIMP acquiredFile(VARIANT_BOOL* out) override;
    STDMETHODIMP unacquiredFile() override;
    STDMETHODIMP lockFile(VARIANT_BOOL* out) override { return acquiredFile(out); }
    STDMETHODIMP unlockFile() override { return unacquiredFile(); }
    STDMETHODIMP get_locked(long* out) override;
    STDMETHODIMP get_canNotBeModified(VARIANT_BOOL* out) override {
        return ask(out, &State::canNotBeModified);
    }
    STDMETHODIMP put_canNotBeModified(VARIANT_BOOL on) override;

    // Namespaces and new nodes
    STDMETHODIMP getPrefix(BSTR uri, VARIANT* out) override;
    STDMETHODIMP getNamespace(BSTR prefix, VARIANT* out) override;
    STDMETHODIMP splitElementName(BSTR prefixedName, VARIANT defaultNamespace, IElementName** out) override;
    STDMETHODIMP useNamespace(BSTR uri, VARIANT_BOOL* out) override;
    STDMETHODIMP createNode(BSTR name, BSTR uri, VARIANT_BOOL useTempId, IXMLDOMElement** out) override;
    STDMETHODIMP getLastEvolution(BSTR uri, double* out) override;
    STDMETHODIMP setLastEvolution(BSTR uri, double date) override;
    STDMETHODIMP getAttributesChecksum(BSTR uri, VARIANT* out) override;
    STDMETHODIMP setAttributesChecksum(BSTR uri, VARIANT checksum) override;

    // Sites, zones and previews
    STDMETHODIMP getSites(IObjectList** out) override;
    STDMETHODIMP getFirstSite(IXMLDOMElement** out) override;
    STDMETHODIMP getSite(BSTR lang, IXMLDOMElement** out) override;
    STDMETHODIMP getFirstLang(BSTR* out) override;
    STDMETHODIMP getZones(IStringSet** out) override;
    STDMETHODIMP getLangs(IStringList** out) override;
    STDMETHODIMP getLangsForZone(BSTR zone, IStringList** out) override;
    STDMETHODIMP getFirstLangForZone(BSTR zone, BSTR* out) override;
    STDMETHODIMP markZonesChange() override;
    STDMETHODIMP get_previewPath(BSTR* out) override { return ask(out, &State::previewPath); }
    STDMETHODIMP put_previewPath(BSTR path) override;
    STDMETHODIMP getPreviewPath(BSTR root, BSTR zone, BSTR lang, BSTR* out) override;
    STDMETHODIMP updateZonesDirectories(BSTR root, VARIANT_BOOL* out) override;

    // Subsites
    STDMETHODIMP get_subsitesDescriptor(IDispatch** out) override;
    STDMETHODIMP put_subsitesDescriptor(IDispatch* descriptor) override;
    STDMETHODIMP get_subsitesLastModified(double* out) override;
    STDMETHODIMP put_subsitesLastModified(double date) override;
    STDMETHODIMP getGlobalLangs(IStringList** out) override;
    STDMETHODIMP get_globalSiteURL(VARIANT* out) override { return ask(out, &State::globalSiteURL); }
    STDMETHODIMP put_globalSiteURL(VARIANT url) override;

    // Accessories
    STDMETHODIMP getAccessoriesCache(BSTR format, IAccessoriesCache** out) override;
    STDMETHODIMP clearAccessories() override;
    STDMETHODIMP getCurrentThemeName(BSTR format, BSTR* out) override;
    STDMETHODIMP setCurrentThemeName(BSTR format, BSTR theme) override;
    STDMETHODIMP getAccessoryValues(BSTR format, IPropertiesMap** out) override;
    STDMETHODIMP getAccessoryValuesLastModified(BSTR format, double* out) override;
    STDMETHODIMP getAccessory(BSTR format, BSTR name, VARIANT* out) override;
    STDMETHODIMP setAccessory(BSTR format, BSTR name, BSTR value) override;

    // Tables of contents
    STDMETHODIMP buildTocLabel(ITocEntry* entry, IXMLDOMElement* element, BSTR* out) override;
    STDMETHODIMP getToc(BSTR name, BSTR lang, VARIANT_BOOL global, IXMLDOMElement** out) override;
    STDMETHODIMP getTocPivot(IXMLDOMElement* tocRoot, IXMLDOMElement* element, IXMLDOMElement** out) override;
    STDMETHODIMP getTocBlock(BSTR name, BSTR lang, BSTR sourceId, IXMLDOMElement** out) override;
    STDMETHODIMP getPivotInToc(BSTR name, BSTR lang, IXMLDOMElement* element, VARIANT_BOOL global,
                               IXMLDOMElement** out) override;
    STDMETHODIMP getPivotInFilteredToc(BSTR name, BSTR lang, BSTR media, IXMLDOMElement* element,
                                       IXMLDOMElement** out) override;
    STDMETHODIMP getSubsitesTree(BSTR lang, IXMLDOMElement** out) override;
    STDMETHODIMP getNewLocalToc(BSTR name, BSTR lang, IXMLDOMElement** out) override;
    STDMETHODIMP getNewGlobalToc(BSTR name, BSTR lang, IXMLDOMElement** out) override;
    STDMETHODIMP buildAllTocs(VARIANT media) override;
    STDMETHODIMP clearTocs() override;
    STDMETHODIMP get_maskMedias(VARIANT_BOOL* out) override;
    STDMETHODIMP put_maskMedias(VARIANT_BOOL on) override;
    STDMETHODIMP isHidden(IXMLDOMElement* element, VARIANT_BOOL* out) override;
    STDMETHODIMP isInMedia(IXMLDOMElement* element, BSTR media, VARIANT_BOOL* out) override;

private:
    // All that one load makes and the next one drops. A member holds it for as long as it runs, because the
    // host may load the document again from inside any call.
    struct State {
        explicit State(const Ptr<IXMLDOMDocument>& dom) : ids(dom) {}

        // Null after a read that failed, and then E_UNEXPECTED here.
        const xml::Element& requiredMeta() const;
        void readRoot(const xml::Element& root);
        void markFresh();
        void loadGlobalSiteURL(const xml::Element& meta);
        // The document is one of the subsites of a site, and its descriptor is there to be kept informed.
        bool belongsToSite() const { return globalSiteURL && subsites.descriptor; }

        std::wstring url;
        std::wstring path;
        std::wstring previewPath;
        std::optional<std::wstring> namespaceURI;
        std::optional<Bstr> globalSiteURL;
        xml::Element meta;
        long build = 0;
        double lastModified = 0;
        bool modified = false;
        bool isComponent = false;
        bool isTheme = false;
        bool fileReadOnly = false;
        bool canNotBeModified = false;
        Ptr<IDispatch> album;

        IdIndex ids;
        FileLock lock;
        SiteList sites;
        ZoneMap zones;
        PreviewDirectories previews;
        AccessoriesCaches accessories;
        Subsites subsites;
        std::shared_ptr<TocManager> tocManager;
    };

    // The whole of a member that needs a loaded document. The body takes the state.
    template <class Body>
    HRESULT act(Body&& body) noexcept {
        return guard([&] {
            const Ptr<document> alive = self();
            const std::shared_ptr<State> state = state_;
            require(state, E_UNEXPECTED);
            return body(*state);
        });
    }

    // The same with a result, for which a field of the state will do. Nothing runs without a place for it.
    template <class Out, class Body>
    HRESULT ask(Out* out, Body&& body) noexcept {
        return act([&](State& state) {
            require(out, E_POINTER);
            com::store(out, std::invoke(body, state));
        });
    }

    HRESULT setFlag(bool State::*flag, bool on) noexcept;
    // For after a call to the host: E_UNEXPECTED when it has loaded the document again.
    void requireCurrent(const State& state) const { require(&state == state_.get(), E_UNEXPECTED); }
    xml::Element root() const;
    void announceDate();

    // Unloads the document, even when it returns a failure. The DOM keeps its content.
    HRESULT reset() noexcept;
    std::shared_ptr<State> beginLoad(const std::wstring& url);
    void initFromDOM(State& state);

    void writeFile(State& state, long& written);
    FileHandle waitUntilWritable(State& state);
    void relock(State& state);

    void declareNamespace(const Bstr& prefix, const Bstr& uri);

    SiteList& currentSites(State& state);
    ZoneMap& currentZones(State& state);

    template <class Body>
    HRESULT withAccessories(BSTR format, Body&& body) noexcept;

    // As act() and ask(), with the TOC manager, which the first of them makes.
    template <class Body>
    HRESULT withTocs(Body&& body) noexcept;
    template <class Out, class Body>
    HRESULT askTocs(Out* out, Body&& body) noexcept;

    // These do nothing while the document has no TOC manager.
    void detachTocs(State& state);
    void reattachTocs(State& state);
    void reloadSubsiteFlags(State& state);
    void dropTocs(State& state) noexcept;

    const std::wstring docId_;
    const Ptr<IXMLDOMDocument> dom_;
    std::shared_ptr<State> state_;
    // Made from a template: no file stands behind the document until one is loaded.
    bool inMemory_ = false;
    // Of the file as it was last read or written.
    FileTime fileTime_ = 0;
};

}  // namespace vantrel
