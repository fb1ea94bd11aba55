// The model's components, or its themes: it owns them, hears their events and knows which are out of date.
#pragma once

#include <memory>

#include "vantrel/foundation/identity.h"
#include "vantrel/foundation/model_access.h"
#include "vantrel/model/compiled_file.h"
#include "vantrel/model/withdrawal.h"

namespace vantrel {

template <class File, class Construct, const auto& events>
class LoadedFiles {
public:
    // Runs after each compile.
    using Indexer = std::function<void(const Ptr<File>&, Withdrawal&)>;

    LoadedFiles(IModel& owner, std::wstring_view kind, Indexer indexer)
        : owner_(owner), kind_(kind), indexer_(std::move(indexer)) {}

    bool empty() const noexcept { return files_.empty(); }

    // A file that cannot be read is reported on the console and dropped.
    void load(const Ptr<File>& file, const Bstr& directory) {
        com::requireStack();
        using Interface = typename std::remove_cvref_t<decltype(events)>::Interface;
        files_[file].connection = com::listen<Interface>(
            file, &owner_, [this, source = file.get()](const com::EventOf<Interface>& event) {
                for (const FileEvent heard :
                     {FileEvent::beforeUncompiled, FileEvent::compiled, FileEvent::outOfDate}) {
                    event.on(events[heard], [&] { hear(heard, source); });
                }
            });
        // The host may destroy the model meanwhile, and then nobody else would destroy the file.
        const com::Finally destroyOrphan([&] {
            if (!files_.contains(file)) call(file, &Construct::destroy);
        });
        if (get(file, &Construct::load, directory, &owner_)) return;
        forget(file);
        // The warning is all the host gets, whether or not its console takes it.
        ignoreFailure([&] {
            consoleDump(&owner_, concat(L"WARNING. Can't create ", kind_, L" '", directory, L"' !"));
        });
    }

    // Does nothing for null.
    void destroy(const Ptr<File>& file) {
        if (!file) return;
        forget(file);
        call(file, &Construct::destroy);
    }

    // A failure leaves the others loaded.
    void destroyAll() {
        while (!empty()) destroy(Ptr(files_.begin()->first));
    }

    template <class Action>
    void forEach(Action action) const {
        std::vector<Ptr<File>> files;
        for (const auto& [file, entry] : files_) files.push_back(file);
        forEachOf(files, action);
    }

    void realizeAll() const { forEach(realize); }

    void releaseXMLDOM() const {
        forEach([](const Ptr<File>& file) { call(file, &Construct::releaseXMLDOM); });
    }

    // A file that goes out of date during the refresh waits for the next one.
    void refresh(bool thenRealize) {
        if (outOfDate_.empty()) return;
        IdentitySet<File> untried = std::exchange(outOfDate_, {});
        const std::vector<Ptr<File>> working(untried.begin(), untried.end());
        const com::Finally putBack(
            [&] { forEachOf(untried, [&](const Ptr<File>& file) { outOfDate_.insert(file); }); });
        forEachOf(working, [&](const Ptr<File>& file) {
            untried.erase(file);
            call(file, &File::update, false);
        });
        if (thenRealize) forEachOf(working, realize);
    }

    void forgetOutOfDate() noexcept { outOfDate_.clear(); }

private:
    struct Entry {
        com::Connection connection;
        // Null while nothing of the file is indexed.
        std::shared_ptr<Withdrawal> withdrawal;

        void withdraw() noexcept {
            if (const auto pending = std::exchange(withdrawal, nullptr)) pending->run();
        }
    };

    static void realize(const Ptr<File>& file) { call(file, &Construct::realizeAll); }

    // Any action may reach the host, which may destroy the files still to come.
    template <class Files, class Action>
    void forEachOf(const Files& files, Action action) const {
        for (const Ptr<File>& file : files) {
            if (files_.contains(file)) action(file);
        }
    }

    void hear(FileEvent event, const Ptr<File>& file) {
        if (event == FileEvent::beforeUncompiled) {
            files_.at(file).withdraw();
        } else if (event == FileEvent::compiled) {
            outOfDate_.erase(file);
            const auto withdrawal = std::make_shared<Withdrawal>();
            files_.at(file).withdrawal = withdrawal;
            indexer_(file, *withdrawal);
        } else if (event == FileEvent::outOfDate) {
            outOfDate_.insert(file);
        }
    }

    void forget(const Ptr<File>& file) {
        outOfDate_.erase(file);
        if (auto forgotten = files_.extract(file)) {
            forgotten.mapped().connection.disconnect();
            forgotten.mapped().withdraw();
        }
    }

    IModel& owner_;
    std::wstring_view kind_;
    Indexer indexer_;
    IdentityMap<File, Entry> files_;
    IdentitySet<File> outOfDate_;
};

using LoadedComponents = LoadedFiles<IComponent, IComponentConstruct, componentEvents>;
using LoadedThemes = LoadedFiles<ITheme, IThemeConstruct, themeEvents>;

}  // namespace vantrel
