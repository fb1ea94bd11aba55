#include <climits>

#include "vantrel/documents/document.h"
#include "vantrel/documents/dom.h"
#include "vantrel/documents/file_replacement.h"
#include "vantrel/foundation/model_access.h"

namespace vantrel {
namespace {

bool hostWantsRetry(const Ptr<IQorDocument>& unsaved) {
    HostEvent event(getModel(), L"onCantSaveDocument");
    event.set(L"document", unsaved).set(L"retry", false).fire();
    const std::optional<Variant> retry = event.read(L"retry").tryConvert(VT_BOOL);
    return retry && retry->boolVal == VARIANT_TRUE;
}

// 0 is a document without a build number.
long nextBuild(long build) { return build == 0 || build == LONG_MAX ? build : build + 1; }

}  // namespace

HRESULT document::save(long* ok) {
    if (ok) *ok = 0;
    return act([&](State& state) {
        require(ok, E_POINTER);
        require(!inMemory_ && !state.path.empty() && state.meta, E_UNEXPECTED);
        if (state.belongsToSite()) com::check(buildAllTocs(Variant::null()));

        writeFile(state, *ok);
        if (!*ok) return;
        if (state.belongsToSite()) {
            com::invokeWithoutResult(state.subsites.descriptor, L"buildDocDesc", Ptr<IQorDocument>(this));
        }
        state.modified = false;
    });
}

// The lock and the generated trees are out of the way only for the write, however that ends.
void document::writeFile(State& state, long& written) {
    const com::Finally restoreLock([&, wasHeld = state.lock.held()] {
        if (wasHeld) relock(state);
    });
    FileHandle file = waitUntilWritable(state);
    com::Finally restoreTocs([&] { reattachTocs(state); });
    detachTocs(state);
    if (file) {
        state.ids.storeCounters(state.meta);
        const long build = nextBuild(state.build);
        if (state.build != 0) root().setAttribute(L"build", build);
        replaceFileContent(state.path, std::move(file), bytesOf(dom_));
        written = 1;
        state.build = build;
        fileTime_ = lastWriteTime(state.path);
    }
    restoreTocs.dismiss();
    reattachTocs(state);
}

// Null when the host gives up.
FileHandle document::waitUntilWritable(State& state) {
    // The host may try to save again while it is being asked.
    com::requireStack();
    do {
        // What the host has loaded meanwhile does not belong in this file.
        requireCurrent(state);
        if (state.lock.held()) state.lock.release();
        if (FileHandle file = openForWriting(state.path)) return file;
    } while (hostWantsRetry(this));
    return nullptr;
}

// A file that someone else has changed stays unlocked: to read it again would drop the unsaved edits.
void document::relock(State& state) {
    if (&state != state_.get() || !state.lock.take(state.path)) return;
    com::Finally giveUp([&] { state.lock.release(); });
    if (lastWriteTime(state.path) == fileTime_) giveUp.dismiss();
}

HRESULT document::acquiredFile(VARIANT_BOOL* out) {
    return ask(out, [&](State& state) {
        if (state.lock.held() || !state.lock.take(state.path)) return state.lock.held();
        if (lastWriteTime(state.path) == fileTime_) return true;

        // The caller is to see the new content before it gets the lock.
        *out = VARIANT_FALSE;
        const HRESULT reloaded = reload();
        unacquiredFile();
        com::check(reloaded);
        return false;
    });
}

HRESULT document::unacquiredFile() {
    return act([](State& state) { state.lock.release(); });
}

HRESULT document::get_locked(long* out) {
    return ask(
        out, [](State& state) { return state.fileReadOnly || state.lock.lost() || state.canNotBeModified; });
}

HRESULT document::put_canNotBeModified(VARIANT_BOOL on) {
    return setFlag(&State::canNotBeModified, on == VARIANT_TRUE);
}

}  // namespace vantrel
