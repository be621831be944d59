/*
 * Moves assets from a queue into tables by name. `loadQueue` turns the queue into `AssetFile`
 * objects, swaps in those that were already read ahead, and hands them to threads. At each frame
 * start `deliverAll` uploads the picture rows decoded so far, stores the finished files and
 * reports progress. The threads write to the `AssetFile` objects alone, while the tables are
 * filled from `deliver`, so lookups need no lock. Files read ahead wait in a process-wide list
 * until a load or `loadTextureNow` claims them.
 */
#include "engine/assets/AssetManager.h"

#include "engine/assets/AssetFile.h"
#include "engine/audio/SoundManager.h"
#include "engine/data/Error.h"
#include "engine/display/BitmapFont.h"
#include "engine/display/TextureAtlas.h"
#include "engine/display/TexturePage.h"
#include "engine/runtime/Runtime.h"

#include <algorithm>
#include <fmt/format.h>
#include <malloc.h>
#include <set>
#include <thread>

namespace engine {

namespace {

constexpr std::size_t MAX_WORKERS = 6;
// Nothing can be uploaded before the window has opened, so a picture read ahead lies in memory until then. Kept small,
// since every picture of the title is read ahead at once and their sum would raise the title's peak memory.
constexpr std::size_t READ_AHEAD_BYTES_A_PICTURE = std::size_t(2) << 20;
// The strips of a picture read ahead are freed on the way to the GPU all at once, and would stay with the process.
constexpr std::size_t TRIM_AFTER_BYTES = std::size_t(4) << 20;
constexpr auto UPLOAD_TIME_A_FRAME = std::chrono::milliseconds(14);
constexpr auto UPLOAD_POLL_TIME = std::chrono::microseconds(500);

template <class T>
const T* lookUp(const std::map<std::string, T, std::less<>>& table, std::string_view name) {
    const auto found = table.find(name);
    return found == table.end() ? nullptr : &found->second;
}

template <class T>
T* lookUpObject(const std::map<std::string, Ref<T>, std::less<>>& table, std::string_view name) {
    const Ref<T>* found = lookUp(table, name);
    return found ? found->get() : nullptr;
}

// Passes a found pointer through unchanged, so that each `get` function is its lookup plus an
// error for null.
template <class T>
T* required(T* asset, std::string_view kind, std::string_view name) {
    if (!asset) {
        throw Error(fmt::format("The {} \"{}\" is not among the loaded assets", kind, name));
    }
    return asset;
}

using Queue = std::vector<std::pair<std::string, AssetOptions>>;

/// The files of a queue, a picture and its frame list being one file.
std::vector<std::shared_ptr<AssetFile>> filesOf(const std::filesystem::path& root, Queue queue) {
    // The names are gathered in a pass of their own because a frame list may be queued before or
    // after its picture.
    std::set<std::string> queued;
    std::set<std::string> frameLists;
    for (const auto& [path, options] : queue) {
        queued.insert(path);
        if (path.ends_with(".png")) {
            frameLists.insert(AssetFile::frameListOf(path));
        }
    }
    std::vector<std::shared_ptr<AssetFile>> files;
    for (auto& [path, options] : queue) {
        // With "a.png" and "a_data.xml" queued, the second is skipped here and the first becomes
        // an atlas that reads both. Options given with the frame list are dropped; those of the
        // picture count.
        if (!frameLists.contains(path)) {
            const bool hasFrameList = queued.contains(AssetFile::frameListOf(path));
            files.push_back(std::make_shared<AssetFile>(root, path, std::move(options), hasFrameList));
        }
    }
    return files;
}

/// Works through files on threads of its own.
struct Workers {
    std::vector<std::shared_ptr<AssetFile>> files;
    std::atomic<std::size_t> nextFile = 0;
    /// Last, so that the threads end before the files go.
    std::vector<std::jthread> threads;

    void work(bool lazily, const std::stop_token& worker = {}) {
        // Each increment hands out an index once, so threads share the list without a lock.
        // Indices past the end are harmless and end the loop. A stop request is noticed here
        // between two files.
        for (std::size_t index = nextFile++; index < files.size() && !worker.stop_requested(); index = nextFile++) {
            files[index]->loadUnlessTaken(lazily, worker);
        }
    }

    void start(std::size_t count, bool lazily) {
        // `hardware_concurrency` may return 0 when the number is unknown, hence at least 1. With 8
        // cores, 3 files get 3 threads and 20 files get 6; with 4 cores, 20 files get 4.
        const std::size_t cores = std::max(1U, std::thread::hardware_concurrency());
        while (threads.size() < std::min({MAX_WORKERS, cores, count})) {
            threads.emplace_back([this, lazily](const std::stop_token& worker) { work(lazily, worker); });
        }
    }
};

/// The files read ahead, and those of them that no load has asked for yet, which only the main thread touches.
struct ReadAhead {
    std::vector<std::unique_ptr<Workers>> batches;
    std::vector<std::shared_ptr<AssetFile>> unclaimed;
};

ReadAhead& readAheadFiles() {
    static ReadAhead early;
    return early;
}

std::shared_ptr<AssetFile> takeReadAhead(const AssetFile& wanted) {
    std::vector<std::shared_ptr<AssetFile>>& unclaimed = readAheadFiles().unclaimed;
    const auto found = std::ranges::find_if(unclaimed, [&](const std::shared_ptr<AssetFile>& file) {
        // The kind must match too: a picture read ahead without its frame list is a `Texture` and
        // cannot stand in for an atlas, which also needs the document.
        return file->root == wanted.root && file->path == wanted.path && file->kind == wanted.kind;
    });
    if (found == unclaimed.end()) {
        return nullptr;
    }
    std::shared_ptr<AssetFile> file = std::move(*found);
    // A file can be claimed once. Asking for the same path again later reads it from the disk
    // anew.
    unclaimed.erase(found);
    return file;
}

} // namespace

/// The files of one `loadQueue` and the threads that work through them.
struct AssetManager::Load {
    // Plain pointers into `workers.files`, which keeps every file of the load alive until the load
    // itself goes.
    std::vector<AssetFile*> undelivered;
    Callback<void(double)> onProgress;
    Callback<void(const std::string&)> onFailure;
    Workers workers;

    /// Keeps pace with the workers for most of a frame, since they wait for it.
    void uploadPictures() {
        const auto deadline = std::chrono::steady_clock::now() + UPLOAD_TIME_A_FRAME;
        for (;;) {
            // Stays false when no opened picture is still decoding, and then the frame is not held
            // up. Files that have no page yet, such as sounds, do not count.
            bool decoding = false;
            for (const std::shared_ptr<AssetFile>& file : workers.files) {
                if (file->hasPage) {
                    decoding |= !file->isDone;
                    const std::size_t uploaded = file->page->uploadNewRows();
                    // Before the next page takes memory of its own.
                    if (file->aheadBytes > 0 && uploaded >= TRIM_AFTER_BYTES) {
                        malloc_trim(0);
                    }
                }
            }
            // Checked after a full pass, so each frame uploads at least once, however late it is.
            if (!decoding || std::chrono::steady_clock::now() >= deadline) {
                return;
            }
            std::this_thread::sleep_for(UPLOAD_POLL_TIME);
        }
    }
};

AssetManager::AssetManager(double scaleFactor) : mScaleFactor(scaleFactor) {}

AssetManager::~AssetManager() = default;

void AssetManager::enqueue(std::string path, AssetOptions options) {
    mQueue.emplace_back(std::move(path), std::move(options));
}

void AssetManager::loadQueue(Callback<void(double)> onProgress, Callback<void(const std::string&)> onFailure) {
    const RuntimeOptions& settings = runtime().options();
    const auto load = std::make_shared<Load>();
    load->onProgress = std::move(onProgress);
    load->onFailure = std::move(onFailure);
    // The exchange leaves `mQueue` empty, so whatever is enqueued from here on belongs to the next
    // load.
    for (std::shared_ptr<AssetFile>& file : filesOf(settings.resourceDirectory, std::exchange(mQueue, {}))) {
        if (std::shared_ptr<AssetFile> early = takeReadAhead(*file)) {
            // Files are read ahead with default options, so the name and scale of this request
            // have to be put in before `store` uses them.
            early->setOptions(std::move(file->options));
            file = std::move(early);
        }
        // The pointer is taken before the next line moves the shared pointer away.
        load->undelivered.push_back(file.get());
        load->workers.files.push_back(std::move(file));
    }
    if (settings.deterministicLoading) {
        // Works through the files in queue order on the calling thread. Even then nothing is
        // stored or reported before `deliverAll` runs.
        load->workers.work(settings.lazyDecoding);
    } else {
        load->workers.start(load->workers.files.size(), settings.lazyDecoding);
    }
    mLoads.push_back(load);
    runtime().frameStarted.add({this, &AssetManager::deliverAll});
}

void AssetManager::readAhead(const std::filesystem::path& root, const std::vector<std::string>& paths) {
    Queue queue;
    for (const std::string& path : paths) {
        queue.emplace_back(path, AssetOptions{});
    }
    ReadAhead& early = readAheadFiles();
    // The batch stays in the process-wide list, because destroying it would stop and join its
    // threads.
    Workers& batch = *early.batches.emplace_back(std::make_unique<Workers>());
    batch.files = filesOf(root, std::move(queue));
    for (const std::shared_ptr<AssetFile>& file : batch.files) {
        // A plain field that the workers read, so it has to be written before `start` creates
        // them.
        file->aheadBytes = READ_AHEAD_BYTES_A_PICTURE;
        early.unclaimed.push_back(file);
    }
    batch.start(batch.files.size(), false);
}

Ref<Texture> AssetManager::loadTextureNow(const std::string& path, double scale) {
    auto file = std::make_shared<AssetFile>(runtime().options().resourceDirectory, path, AssetOptions{}, false);
    if (std::shared_ptr<AssetFile> early = takeReadAhead(*file)) {
        file = std::move(early);
    }
    // Reads the file on this thread if nobody has begun it. If a read-ahead thread has, this
    // returns at once and the loop below waits for that thread.
    file->loadUnlessTaken(false, {});
    while (!file->isDone) {
        // A picture larger than its read-ahead waits for its upload.
        if (file->hasPage) {
            file->page->uploadNewRows();
        }
        std::this_thread::sleep_for(UPLOAD_POLL_TIME);
    }
    // `error` is an ordinary string written by the loading thread, and may be looked at only once
    // `isDone` has been seen.
    if (!file->error.empty()) {
        throw Error(file->error);
    }
    return make<Texture>(file->page, scale, file->options.name);
}

std::vector<std::string> AssetManager::queuedPaths() const {
    std::vector<std::string> paths;
    for (const auto& [path, options] : mQueue) {
        paths.push_back(path);
    }
    return paths;
}

void AssetManager::deliverAll() {
    // Goes through a copy, since `deliver` erases from `mLoads` and a callback may start another
    // load, which appends to it. The copy also keeps a load alive until its delivery has returned.
    for (const std::shared_ptr<Load>& load : std::vector(mLoads)) {
        deliver(load);
    }
}

void AssetManager::deliver(const std::shared_ptr<Load>& load) {
    std::vector<AssetFile*>& waiting = load->undelivered;
    const std::size_t waitingBefore = waiting.size();
    try {
        load->uploadPictures();
        // A copy again, because delivered files are erased from `waiting` inside the loop.
        for (AssetFile* file : std::vector(waiting)) {
            if (file->isDone) {
                store(*file);
                std::erase(waiting, file);
            }
        }
    } catch (const std::exception& error) {
        // The load is dropped before anyone is told, so `isLoading` no longer counts it inside
        // `onFailure` and the next frame does not deliver it again. Assets stored before the
        // failure stay in the tables.
        std::erase(mLoads, load);
        if (!load->onFailure) {
            throw;
        }
        load->onFailure(error.what());
        return;
    }
    // An empty queue gets here in its first frame, which also keeps the division below from ever
    // seeing 0 files.
    if (waiting.empty()) {
        std::erase(mLoads, load);
        load->onProgress(1);
    } else if (waiting.size() < waitingBefore) {
        // With 1 of 4 files still waiting this reports 1 - 1/4 = 0.75. Frames that deliver nothing
        // report nothing.
        load->onProgress(1 - double(waiting.size()) / double(load->workers.files.size()));
    }
}

// Runs once for each finished file and throws what the loading thread could only write down. A
// name already in its table is overwritten. Each kind has its own table, so a sound and a picture
// may share a name.
void AssetManager::store(AssetFile& file) {
    if (!file.error.empty()) {
        throw Error(file.error);
    }
    const std::string& name = file.options.name;
    const double scale = file.options.scale > 0 ? file.options.scale : mScaleFactor;
    using Kind = AssetFile::Kind;
    switch (file.kind) {
    case Kind::Texture: mTextures[name] = make<Texture>(file.page, scale, name); break;
    case Kind::Atlas: mAtlases[name] = make<TextureAtlas>(file.page, scale, *file.document); break;
    case Kind::Font: mFonts[name] = make<BitmapFont>(file.page, scale, *file.document); break;
    case Kind::Sound: mSounds[name] = make<Sound>(file.sound); break;
    case Kind::Xml: mDocuments[name] = std::make_shared<XmlDocument>(*file.document); break;
    // Moves the bytes out, so the file is empty afterwards and must not be stored a second time.
    case Kind::Raw: mBytes[name] = std::move(file.bytes); break;
    }
    if (mVerbose) {
        runtime().trace(fmt::format("Added asset \"{}\" from {}", name, file.path));
    }
}

Texture* AssetManager::getTexture(std::string_view name) const {
    return required(findTexture(name), "picture", name);
}

Texture* AssetManager::findTexture(std::string_view name) const {
    Texture* texture = lookUpObject(mTextures, name);
    // A loose picture wins over an atlas frame of the same name. Among atlases, the first in name
    // order that has the frame wins.
    for (auto atlas = mAtlases.begin(); !texture && atlas != mAtlases.end(); ++atlas) {
        texture = atlas->second->findTexture(name);
    }
    return texture;
}

TextureList AssetManager::getTextures(std::string_view prefix) const {
    TextureList textures;
    for (const auto& [name, texture] : mTextures) {
        if (name.starts_with(prefix)) {
            textures.push_back(texture);
        }
    }
    for (const auto& [name, atlas] : mAtlases) {
        const TextureList frames = atlas->getTextures(prefix);
        textures.insert(textures.end(), frames.begin(), frames.end());
    }
    // The list joins several sorted or separate groups, so it is sorted as a whole. Being stable,
    // the sort leaves a loose picture ahead of an atlas frame with an equal name; both stay in the
    // list.
    std::stable_sort(textures.begin(), textures.end(),
                     [](const Ref<Texture>& a, const Ref<Texture>& b) { return a->name() < b->name(); });
    return textures;
}

TextureAtlas* AssetManager::getTextureAtlas(std::string_view name) const {
    return required(findTextureAtlas(name), "atlas", name);
}

TextureAtlas* AssetManager::findTextureAtlas(std::string_view name) const {
    return lookUpObject(mAtlases, name);
}

BitmapFont* AssetManager::getFont(std::string_view name) const {
    return required(lookUpObject(mFonts, name), "font", name);
}

Sound* AssetManager::getSound(std::string_view name) const {
    return required(findSound(name), "sound", name);
}

Sound* AssetManager::findSound(std::string_view name) const {
    return lookUpObject(mSounds, name);
}

// The table holds shared pointers, hence the double dereference. The reference is good until the
// document is removed or another is loaded under its name.
const XmlDocument& AssetManager::getXml(std::string_view name) const {
    return **required(lookUp(mDocuments, name), "document", name);
}

const Bytes& AssetManager::getBytes(std::string_view name) const {
    return *required(lookUp(mBytes, name), "file", name);
}

template <class T>
void AssetManager::forget(Table<T>& table, std::string_view name) {
    // `erase` takes a real key here, unlike `find`, which accepts the view. It returns 0 for an
    // unknown name, and then nothing is traced.
    if (table.erase(std::string(name)) > 0 && mVerbose) {
        runtime().trace(fmt::format("Removed asset \"{}\"", name));
    }
}

void AssetManager::removeTexture(std::string_view name) {
    forget(mTextures, name);
}

void AssetManager::removeTextureAtlas(std::string_view name) {
    forget(mAtlases, name);
}

void AssetManager::removeSound(std::string_view name) {
    forget(mSounds, name);
}

void AssetManager::removeXml(std::string_view name) {
    forget(mDocuments, name);
}

void AssetManager::removeBytes(std::string_view name) {
    forget(mBytes, name);
}

Ref<SoundInstance> AssetManager::playSound(std::string_view name, double volume) {
    // The sound is passed along directly, so it need not have been added to the `SoundManager`
    // under this name.
    const Sound* sound = findSound(name);
    return sound ? sounds().playEffect(std::string(name), *sound, volume) : nullptr;
}

} // namespace engine
