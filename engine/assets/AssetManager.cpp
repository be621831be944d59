#include "engine/assets/AssetManager.h"

#include "engine/assets/AssetFile.h"
#include "engine/audio/SoundManager.h"
#include "engine/data/Error.h"
#include "engine/display/BitmapFont.h"
#include "engine/display/TextureAtlas.h"
#include "engine/display/TexturePage.h"
#include "engine/runtime/Runtime.h"

#include <algorithm>
#include <deque>
#include <fmt/format.h>
#include <set>
#include <thread>

namespace engine {

namespace {

constexpr std::size_t MAX_WORKERS = 6;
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

template <class T>
T* required(T* asset, std::string_view kind, std::string_view name) {
    if (!asset) {
        throw Error(fmt::format("The {} \"{}\" is not among the loaded assets", kind, name));
    }
    return asset;
}

} // namespace

/// The files of one `loadQueue` and the threads that work through them.
struct AssetManager::Load {
    std::deque<AssetFile> files;
    std::vector<AssetFile*> undelivered;
    Callback<void(double)> onProgress;
    Callback<void(const std::string&)> onFailure;
    std::atomic<std::size_t> nextFile = 0;
    std::vector<std::jthread> workers;

    void work(bool lazily, const std::stop_token& worker = {}) {
        for (std::size_t index = nextFile++; index < files.size() && !worker.stop_requested(); index = nextFile++) {
            files[index].load(lazily, worker);
        }
    }

    /// Keeps pace with the workers for most of a frame, since they wait for it.
    void uploadPictures() {
        const auto deadline = std::chrono::steady_clock::now() + UPLOAD_TIME_A_FRAME;
        for (;;) {
            bool decoding = false;
            for (AssetFile& file : files) {
                if (file.hasPage) {
                    decoding |= !file.isDone;
                    file.page->uploadNewRows();
                }
            }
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
    std::set<std::string> queued;
    std::set<std::string> frameLists;
    for (const auto& [path, options] : mQueue) {
        queued.insert(path);
        if (path.ends_with(".png")) {
            frameLists.insert(AssetFile::frameListOf(path));
        }
    }
    const RuntimeOptions& settings = runtime().options();
    const auto load = std::make_shared<Load>();
    load->onProgress = std::move(onProgress);
    load->onFailure = std::move(onFailure);
    for (auto& [path, options] : std::exchange(mQueue, {})) {
        if (!frameLists.contains(path)) {
            const bool hasFrameList = queued.contains(AssetFile::frameListOf(path));
            load->undelivered.push_back(
                &load->files.emplace_back(settings.resourceDirectory, path, std::move(options), hasFrameList));
        }
    }
    if (settings.deterministicLoading) {
        load->work(settings.lazyDecoding);
    } else {
        const std::size_t cores = std::max(1U, std::thread::hardware_concurrency());
        while (load->workers.size() < std::min({MAX_WORKERS, cores, load->files.size()})) {
            load->workers.emplace_back([shared = load.get(), lazily = settings.lazyDecoding](
                                           const std::stop_token& worker) { shared->work(lazily, worker); });
        }
    }
    mLoads.push_back(load);
    runtime().frameStarted.add({this, &AssetManager::deliverAll});
}

void AssetManager::deliverAll() {
    for (const std::shared_ptr<Load>& load : std::vector(mLoads)) {
        deliver(load);
    }
}

void AssetManager::deliver(const std::shared_ptr<Load>& load) {
    std::vector<AssetFile*>& waiting = load->undelivered;
    const std::size_t waitingBefore = waiting.size();
    try {
        load->uploadPictures();
        for (AssetFile* file : std::vector(waiting)) {
            if (file->isDone) {
                store(*file);
                std::erase(waiting, file);
            }
        }
    } catch (const std::exception& error) {
        std::erase(mLoads, load);
        if (!load->onFailure) {
            throw;
        }
        load->onFailure(error.what());
        return;
    }
    if (waiting.empty()) {
        std::erase(mLoads, load);
        load->onProgress(1);
    } else if (waiting.size() < waitingBefore) {
        load->onProgress(1 - double(waiting.size()) / double(load->files.size()));
    }
}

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

const XmlDocument& AssetManager::getXml(std::string_view name) const {
    return **required(lookUp(mDocuments, name), "document", name);
}

const Bytes& AssetManager::getBytes(std::string_view name) const {
    return *required(lookUp(mBytes, name), "file", name);
}

template <class T>
void AssetManager::forget(Table<T>& table, std::string_view name) {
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
    const Sound* sound = findSound(name);
    return sound ? sounds().playEffect(std::string(name), *sound, volume) : nullptr;
}

} // namespace engine
